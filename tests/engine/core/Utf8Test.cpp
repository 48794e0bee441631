/*
 * Checks the UTF-8 reader and the conversion of codes to UTF-16 units. Most texts go through a
 * helper that gathers the bytes and code of each character, so a table can compare both with the
 * expected lists. Broken input must lose no bytes: each faulty byte comes back alone, with the
 * replacement character as its code.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Utf8.h"

namespace {

// Parallel lists: entry i of both belongs to the same character.
struct Decoded {
    std::vector<std::string> bytes;
    std::vector<char32_t> codes;
};

Decoded decode(std::string_view text) {
    Decoded d;
    for (const eng::Utf8Char& c : eng::utf8Characters(text)) {
        d.bytes.emplace_back(c.bytes);
        d.codes.push_back(c.code);
    }
    return d;
}

constexpr char32_t kBad = eng::kReplacementChar;

TEST(Utf8, ReadsOneCharacterAtATimeWithItsBytes) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> bytes;
        std::vector<char32_t> codes;
    };
    // Some literals are split, as in "a\x80" "b", because a hex escape would otherwise swallow a
    // following letter or digit that is also a hex digit.
    const Case cases[] = {
        {"plain letters", "Ab.", {"A", "b", "."}, {'A', 'b', '.'}},
        {"two bytes", "Caf\xC3\xA9!", {"C", "a", "f", "\xC3\xA9", "!"}, {'C', 'a', 'f', 0xE9, '!'}},
        {"three bytes", "\xE2\x82\xAC" "1", {"\xE2\x82\xAC", "1"}, {0x20AC, '1'}},
        {"four bytes", "\xF0\x9F\x98\x80", {"\xF0\x9F\x98\x80"}, {0x1F600}},
        {"empty", "", {}, {}},
        // Broken sequences are read a byte at a time, and the reading goes on after them.
        {"a stray continuation byte", "a\x80" "b", {"a", "\x80", "b"}, {'a', kBad, 'b'}},
        {"cut off at the end", "a\xC3", {"a", "\xC3"}, {'a', kBad}},
        {"cut off by a plain letter", "\xE2\x82x", {"\xE2", "\x82", "x"}, {kBad, kBad, 'x'}},
        {"an over-long form", "\xC0\x80", {"\xC0", "\x80"}, {kBad, kBad}},
        {"a surrogate", "\xED\xA0\x80", {"\xED", "\xA0", "\x80"}, {kBad, kBad, kBad}},
        {"above the last code", "\xF4\x90\x80\x80", {"\xF4", "\x90", "\x80", "\x80"}, {kBad, kBad, kBad, kBad}},
        {"an invalid lead", "\xFF" "a", {"\xFF", "a"}, {kBad, 'a'}},
    };
    for (const Case& c : cases) {
        const Decoded d = decode(c.text);
        EXPECT_EQ(d.bytes, c.bytes) << c.what;
        EXPECT_EQ(d.codes, c.codes) << c.what;
        EXPECT_EQ(eng::utf8Length(c.text), c.codes.size()) << c.what;
    }
}

TEST(Utf8, NextStopsAtTheEndAndLeavesThePlaceThere) {
    const std::string text = "\xC3\xA9";
    std::size_t at = 0;
    eng::Utf8Char c;
    ASSERT_TRUE(eng::nextUtf8(text, at, c));
    EXPECT_EQ(at, 2u);
    EXPECT_FALSE(eng::nextUtf8(text, at, c));
    EXPECT_EQ(at, 2u);
    // A place beyond the text must end the reading just as the exact end does.
    at = 7;  // past the end
    EXPECT_FALSE(eng::nextUtf8(text, at, c));
}

TEST(Utf8, Utf16UnitsSplitCodesBeyondTheFirstPlaneIntoAPair) {
    char16_t u[2] = {};
    EXPECT_EQ(eng::utf16Units(0xE9, u), 1);
    EXPECT_EQ(u[0], 0xE9);
    EXPECT_EQ(eng::utf16Units(0xFFFF, u), 1);
    // 0x1F600 less 0x10000 is 0xF600. Its upper part 0x3D added to 0xD800 gives 0xD83D, and its
    // lower ten bits 0x200 added to 0xDC00 give 0xDE00.
    EXPECT_EQ(eng::utf16Units(0x1F600, u), 2);
    EXPECT_EQ(u[0], 0xD83D);
    EXPECT_EQ(u[1], 0xDE00);
    EXPECT_EQ(eng::utf16Units(0x10000, u), 2);
    EXPECT_EQ(u[0], 0xD800);
    EXPECT_EQ(u[1], 0xDC00);
}

}  // namespace
