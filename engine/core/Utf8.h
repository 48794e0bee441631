#pragma once
// UTF-8 text one character at a time: typing a text letter by letter, or
// reading the character codes of a name, must not split a character's bytes.
#include <cstddef>
#include <string_view>
#include <vector>

namespace eng {

// One character of a UTF-8 text: its bytes within the text and its code point.
struct Utf8Char {
    std::string_view bytes;
    char32_t code = 0;
};

inline constexpr char32_t kReplacementChar = 0xFFFD;

// Reads the character that starts at byte `at` and moves `at` past it; false at
// the end of the text. A byte that does not start a well-formed sequence (a stray
// continuation byte, a cut-off or over-long sequence, a surrogate, a code above
// U+10FFFF) is read alone as U+FFFD, so the reading always moves on.
bool nextUtf8(std::string_view text, std::size_t& at, Utf8Char& out);

// The characters of the text in order.
std::vector<Utf8Char> utf8Characters(std::string_view text);
// How many characters the text holds.
std::size_t utf8Length(std::string_view text);

// The UTF-16 code units of a code point: one, or a surrogate pair. Returns how many were written.
int utf16Units(char32_t code, char16_t (&out)[2]);

}  // namespace eng
