/*
 * Decodes UTF-8 strictly, one character per call of nextUtf8, which the list and the count both
 * loop over, so they agree on malformed text too. The last function turns a code point into
 * UTF-16.
 */
#include "engine/core/Utf8.h"

namespace eng {

namespace {

bool continuation(unsigned char b) { return (b & 0xC0u) == 0x80u; }

}  // namespace

bool nextUtf8(std::string_view text, std::size_t& at, Utf8Char& out) {
    if (at >= text.size()) return false;
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t extra = 0;
    char32_t code = 0;
    char32_t least = 0;  // the smallest code the sequence length may carry (no over-long forms)
    if (lead < 0x80u) {
        code = lead;
    } else if ((lead & 0xE0u) == 0xC0u) {
        extra = 1, code = lead & 0x1Fu, least = 0x80;
    } else if ((lead & 0xF0u) == 0xE0u) {
        extra = 2, code = lead & 0x0Fu, least = 0x800;
    } else if ((lead & 0xF8u) == 0xF0u) {
        extra = 3, code = lead & 0x07u, least = 0x10000;
    } else {
        extra = std::string_view::npos;  // a continuation byte or an invalid lead
    }
    // The subtraction cannot wrap, since `at` is inside the text here.
    bool ok = extra != std::string_view::npos && extra < text.size() - at;
    for (std::size_t k = 1; ok && k <= extra; ++k) {
        const auto b = static_cast<unsigned char>(text[at + k]);
        if (!continuation(b)) ok = false;
        else code = (code << 6) | (b & 0x3Fu);
    }
    // The bytes C0 80 decode to 0, below the least value 0x80, and are refused.
    if (ok && (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))) ok = false;
    if (!ok) {
        // Taking one byte lets the next be tried as a start: E2 82 41 gives two replacement
        // characters, then "A".
        out = {text.substr(at, 1), kReplacementChar};
        ++at;
        return true;
    }
    out = {text.substr(at, extra + 1), code};
    at += extra + 1;
    return true;
}

std::vector<Utf8Char> utf8Characters(std::string_view text) {
    std::vector<Utf8Char> chars;
    std::size_t at = 0;
    Utf8Char c;
    while (nextUtf8(text, at, c)) chars.push_back(c);
    return chars;
}

std::size_t utf8Length(std::string_view text) {
    std::size_t n = 0, at = 0;
    Utf8Char c;
    while (nextUtf8(text, at, c)) ++n;
    return n;
}

int utf16Units(char32_t code, char16_t (&out)[2]) {
    if (code < 0x10000) {
        out[0] = static_cast<char16_t>(code);
        return 1;
    }
    // U+1F600 leaves 0xF600, which splits into D83D and DE00.
    const char32_t v = code - 0x10000;
    out[0] = static_cast<char16_t>(0xD800 + (v >> 10));
    out[1] = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
    return 2;
}

}  // namespace eng
