#include "ncf_lexer.h"

#include <cctype>
#include <utility>

#include "core/keyword_index.h"
#include "core/lexer_scan.h"

namespace {

// Keyword table in insertion order; each keyword's kind is 18 plus its index.
constexpr const char* kKeywords[] = {
    "node_capability_file", "LIN_language_version", "node",
    "general",              "LIN_protocol_version", "supplier",
    "function",             "variant",              "bitrate",
    "automatic",            "min",                  "max",
    "select",               "kbps",                 "sends_wake_up_signal",
    "yes",                  "no",                   "volt_range",
    "temp_range",           "conformance",          "diagnostic",
    "NAD",                  "to",                   "diagnostic_class",
    "P2_min",               "ST_min",               "N_As_timeout",
    "N_Cr_timeout",         "support_sid",          "max_message_length",
    "ms",                   "frames",               "publish",
    "subscribe",            "length",               "min_period",
    "max_period",           "event_triggered_frame", "signals",
    "size",                 "init_value",           "offset",
    "encoding",             "logical_value",        "physical_value",
    "bcd_value",            "ascii_value",          "status_management",
    "response_error",       "fault_state_signals",  "free_text",
};
constexpr std::int32_t kFirstKeyword = static_cast<std::int32_t>(NcfTokenType::KwNodeCapabilityFile);
static_assert(sizeof kKeywords / sizeof kKeywords[0] ==
                  static_cast<std::size_t>(NcfTokenType::KwFreeText) - kFirstKeyword + 1,
              "one keyword per keyword token kind");

constexpr KeywordIndex<sizeof kKeywords / sizeof kKeywords[0], 24> kKeywordIndex(kKeywords);
static_assert(kKeywordIndex.isComplete(), "every keyword is at most 24 bytes long");

// The kind of the keyword spelled by the word, or Identifier: what the
// lexer's keyword table answers, since the index holds the same words.
NcfTokenType wordKind(const char* word, std::size_t length) {
    const int keyword = kKeywordIndex.find(word, length);
    return keyword < 0 ? NcfTokenType::Identifier : static_cast<NcfTokenType>(kFirstKeyword + keyword);
}

bool isHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

NcfTokenType punctuationKind(char c) {
    switch (c) {
        case '(': return NcfTokenType::LeftParen;
        case ')': return NcfTokenType::RightParen;
        case ',': return NcfTokenType::Comma;
        case ':': return NcfTokenType::Colon;
        case ';': return NcfTokenType::Semicolon;
        case '=': return NcfTokenType::Equals;
        case '[': return NcfTokenType::LeftBracket;
        case ']': return NcfTokenType::RightBracket;
        case '{': return NcfTokenType::LeftBrace;
        case '}': return NcfTokenType::RightBrace;
        default: return NcfTokenType::Unknown;
    }
}

// Appends the Latin-1 bytes [begin, end) to `out` as UTF-8: runs of ASCII
// bytes unchanged, every other byte as two bytes.
void appendLatin1AsUtf8(std::string& out, const char* begin, const char* end) {
    const char* run = begin;
    for (const char* p = begin; p != end; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if (b >= 0x80) {
            out.append(run, p);
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
            run = p + 1;
        }
    }
    out.append(run, end);
}

}  // namespace

std::string latin1ToUtf8(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    appendLatin1AsUtf8(result, text.data(), text.data() + text.size());
    return result;
}

NcfLexer::NcfLexer(const std::string& path) : NcfLexer(readSourceFile(path)) {}

NcfLexer::NcfLexer(SourceText text) : source(std::move(text.bytes)), filename(std::move(text.name)) {
    // A UTF-8 byte-order mark is skipped; the first token is still at column 1.
    if (source.size() > 2 && source.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        pos = 3;
    }
    keywords.reserve(sizeof kKeywords / sizeof kKeywords[0]);
    std::int32_t kind = kFirstKeyword;
    for (const char* word : kKeywords) {
        keywords.emplace(word, static_cast<NcfTokenType>(kind++));
    }
}

// The scanners below keep the position in locals and store it back once:
// writes through `this` would otherwise be repeated for every byte, as the
// compiler must assume that the text's bytes may alias the members.

NcfToken NcfLexer::nextToken() {
    NcfToken token;
    readToken(token);
    return token;
}

void NcfLexer::readToken(NcfToken& token) {
    std::uint64_t ln = line;
    std::uint64_t col = column;
    pos = skipBlanksAndComments(source.data(), source.size(), pos, ln, col);
    line = ln;
    column = col;
    token.line = ln;
    token.column = col;
    if (pos >= source.size()) {
        token.type = NcfTokenType::EndOfFile;
        setTokenText(token.text, "<EOF>", 5);
        return;
    }

    const char c = source[pos];
    if (isWordStart(c)) {
        readWord(token);
    } else if (c == '0' && (at(pos + 1, 'x') || at(pos + 1, 'X'))) {
        readHexNumber(token);
    } else if (isDigit(c) || ((c == '+' || c == '-' || c == '.') && digitAt(pos + 1))) {
        readNumber(token);
    } else if (c == '"') {
        readString(token);
    } else {
        if (c == '+') {
            token.type = NcfTokenType::Plus;
        } else if (c == '-') {
            token.type = NcfTokenType::Minus;
        } else {
            token.type = punctuationKind(c);
        }
        setTokenText(token.text, &c, 1);
        ++pos;
        ++column;
    }
}

// A string literal runs from its opening quote to the next quote that is not
// preceded by a backslash. Nothing inside is interpreted; the bytes between
// the quotes are taken as Latin-1 and handed on as UTF-8. It may span lines.
void NcfLexer::readString(NcfToken& token) {
    const char* const data = source.data();
    const std::size_t size = source.size();
    token.type = NcfTokenType::String;
    // The converted text is built in a string's own room, or in storage of
    // its own, never in a larger buffer left by an earlier token.
    if (token.text.capacity() == kLocalTextCapacity) {
        token.text.clear();
    } else {
        std::string().swap(token.text);
    }
    const std::size_t start = pos + 1;  // after the opening quote
    std::uint64_t ln = line;
    std::uint64_t col = column + 1;
    std::size_t p = scanStringLiteral(data, size, start, ln, col);
    token.text.reserve(p - start);
    appendLatin1AsUtf8(token.text, data + start, data + p);
    if (p < size) {
        ++p;  // closing quote
        ++col;
    } else {
        diagnostics.push_back(Diagnostic{Diagnostic::Severity::Error, filename, token.line,
                                         token.column, "Unterminated string literal"});
    }
    pos = p;
    line = ln;
    column = col;
}

// The keyword table is consulted through its compile-time index.
void NcfLexer::readWord(NcfToken& token) {
    const char* const data = source.data();
    const std::size_t start = pos;
    std::size_t end = pos + 1;
    while (end < source.size() && isWordByte(data[end])) {
        ++end;
    }
    token.type = wordKind(data + start, end - start);
    setTokenText(token.text, data + start, end - start);
    column += end - start;
    pos = end;
}

// 0x or 0X and every hexadecimal digit after it; no sign, fraction or
// exponent. Without digits the token is just the prefix.
void NcfLexer::readHexNumber(NcfToken& token) {
    const char* const data = source.data();
    const std::size_t start = pos;
    std::size_t end = pos + 2;
    while (end < source.size() && isHexDigit(data[end])) {
        ++end;
    }
    token.type = NcfTokenType::Integer;
    setTokenText(token.text, data + start, end - start);
    column += end - start;
    pos = end;
}

// Reads a decimal number that starts at a sign followed by a digit, at a
// digit, or at a '.' followed by a digit. One '.' at most; an exponent only
// when digits follow the 'e' (after an optional sign). Any '.', 'e' or 'E'
// makes it a Float.
void NcfLexer::readNumber(NcfToken& token) {
    const NumberExtent number = scanDecimalNumber(source.data(), source.size(), pos);
    token.type = number.isFloat ? NcfTokenType::Float : NcfTokenType::Integer;
    setTokenText(token.text, source.data() + pos, number.end - pos);
    column += number.end - pos;
    pos = number.end;
}
