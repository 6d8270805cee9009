#pragma once

#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

// Byte-level scanning shared by the DBC and NCF lexers: the two formats skip
// blanks and comments alike, form words from the same bytes, and hand token
// texts over the same way. Inline, because the lexers call these for nearly
// every byte.

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }

constexpr bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }

// Letters and digits follow the process's character-type locale, as the C
// library classifies them. Every locale classifies the ASCII bytes alike, so
// only bytes from 0x80 on need the library call.
inline bool isWordStart(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x80 ? isAsciiLetter(c) || c == '_' : std::isalpha(b) != 0;
}

struct AsciiWordBytes {
    bool word[128] = {};
};

constexpr AsciiWordBytes asciiWordBytes() {
    AsciiWordBytes bytes;
    for (int c = 0; c < 128; ++c) {
        bytes.word[c] = isAsciiLetter(static_cast<char>(c)) || isDigit(static_cast<char>(c)) || c == '_';
    }
    return bytes;
}

inline constexpr AsciiWordBytes kAsciiWordBytes = asciiWordBytes();

inline bool isWordByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x80 ? kAsciiWordBytes.word[b] : std::isalnum(b) != 0;
}

// Skips blanks, line ends and comments from `p` on and returns where the next
// token starts, counting lines and columns in `line` and `column`:
// - a blank or tab is one column; a line feed starts the next line at column
//   1; a carriage return occupies no column;
// - a line comment runs up to (not past) its line feed, without counting
//   columns;
// - a block comment ends after "*/" or at the end of the text, without any
//   finding.
// The caller keeps the counters in locals, so that they stay in registers.
inline std::size_t skipBlanksAndComments(const char* data, std::size_t size, std::size_t p,
                                         std::uint64_t& line, std::uint64_t& column) {
    while (p < size) {
        const char c = data[p];
        if (c == ' ' || c == '\t') {
            ++p;
            ++column;
        } else if (c == '\n') {
            ++p;
            ++line;
            column = 1;
        } else if (c == '\r') {
            ++p;
        } else if (c == '/' && p + 1 < size && data[p + 1] == '/') {
            while (p < size && data[p] != '\n') {
                ++p;
            }
        } else if (c == '/' && p + 1 < size && data[p + 1] == '*') {
            p += 2;
            column += 2;
            while (p < size) {
                if (data[p] == '*' && p + 1 < size && data[p + 1] == '/') {
                    p += 2;
                    column += 2;
                    break;
                }
                if (data[p] == '\n') {
                    ++line;
                    column = 1;
                } else {
                    ++column;
                }
                ++p;
            }
        } else {
            break;
        }
    }
    return p;
}

// Where a decimal number that starts at `start` ends, and whether it is a
// floating-point number. The number starts at a sign followed by a digit, at
// a digit, or at a '.' followed by a digit: an optional sign, then digits
// with at most one '.', and exponents ('e' or 'E', an optional sign, digits)
// only where digits follow; any '.', 'e' or 'E' taken makes it floating.
struct NumberExtent {
    std::size_t end;
    bool isFloat;
};

inline NumberExtent scanDecimalNumber(const char* data, std::size_t size, std::size_t start) {
    const auto digitAt = [data, size](std::size_t i) { return i < size && isDigit(data[i]); };
    const auto signAt = [data, size](std::size_t i) {
        return i < size && (data[i] == '+' || data[i] == '-');
    };
    std::size_t end = start;
    bool isFloat = false;
    bool seenDot = false;
    if (signAt(end)) {
        ++end;
    }
    // Runs of digits, each ended by the first '.', a qualifying exponent
    // start (then its sign; its digits are the next run) or the end.
    for (;;) {
        while (digitAt(end)) {
            ++end;
        }
        if (end < size && data[end] == '.' && !seenDot) {
            seenDot = true;
            isFloat = true;
            ++end;
        } else if (end < size && (data[end] == 'e' || data[end] == 'E') &&
                   (digitAt(end + 1) || (signAt(end + 1) && digitAt(end + 2)))) {
            isFloat = true;
            end += signAt(end + 1) ? 2 : 1;
        } else {
            break;
        }
    }
    return NumberExtent{end, isFloat};
}

// Where the contents of a string literal end: `start` is the byte after the
// opening quote; the result is the index of the closing quote, or the size
// of the text when the literal is not closed. Nothing inside is
// interpreted: a backslash keeps the byte after it, which neither ends the
// literal nor counts as a new line; other line feeds do, so a literal may
// span lines. `line` and `column` follow the bytes read.
inline std::size_t scanStringLiteral(const char* data, std::size_t size, std::size_t start,
                                     std::uint64_t& line, std::uint64_t& column) {
    std::size_t p = start;
    while (p < size && data[p] != '"') {
        if (data[p] == '\\' && p + 1 < size) {
            p += 2;
            column += 2;
        } else if (data[p] == '\n') {
            ++p;
            ++line;
            column = 1;
        } else {
            ++p;
            ++column;
        }
    }
    return p;
}

// Replaces a token's text. The storage is reused when it fits the text
// exactly: the room every string has for a short text, or a heap buffer of
// the text's very size; that is what a new string of the text would have,
// and texts often move on into the records. Otherwise the token gets a new
// string of the text, and its old buffer is released.
inline const std::size_t kLocalTextCapacity = std::string().capacity();  // 15 in libstdc++

inline void setTokenText(std::string& text, const char* bytes, std::size_t length) {
    const std::size_t capacity = text.capacity();
    if (length <= kLocalTextCapacity ? capacity == kLocalTextCapacity : capacity == length) {
        text.clear();
        if (length == 1) {
            text.push_back(bytes[0]);  // punctuation and one-digit numbers: inline
        } else {
            text.append(bytes, length);  // cheaper than assign(), which allows for aliasing
        }
    } else {
        std::string(bytes, length).swap(text);
    }
}
