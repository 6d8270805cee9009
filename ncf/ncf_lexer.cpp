#include "ncf_lexer.h"

#include <cctype>
#include <utility>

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

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Letters, digits and hexadecimal digits follow the process's character-type
// locale, as the C library classifies them.
bool isWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isWordByte(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }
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

// Appends the Latin-1 bytes [begin, end) to `out` as UTF-8.
void appendLatin1AsUtf8(std::string& out, const char* begin, const char* end) {
    for (const char* p = begin; p != end; ++p) {
        const auto b = static_cast<unsigned char>(*p);
        if (b < 0x80) {
            out.push_back(static_cast<char>(b));
        } else {
            out.push_back(static_cast<char>(0xC0 | (b >> 6)));
            out.push_back(static_cast<char>(0x80 | (b & 0x3F)));
        }
    }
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

void NcfLexer::skipBlanksAndComments() {
    while (pos < source.size()) {
        const char c = source[pos];
        if (c == ' ' || c == '\t') {
            take();
        } else if (c == '\n') {
            ++pos;
            ++line;
            column = 1;
        } else if (c == '\r') {
            ++pos;  // a carriage return occupies no column
        } else if (c == '/' && at(pos + 1, '/')) {
            // Line comment: up to (not past) the line feed; the column stays.
            const std::size_t end = source.find('\n', pos);
            pos = end == std::string::npos ? source.size() : end;
        } else if (c == '/' && at(pos + 1, '*')) {
            take();
            take();
            while (pos < source.size()) {
                if (source[pos] == '*' && at(pos + 1, '/')) {
                    take();
                    take();
                    break;
                }
                if (source[pos] == '\n') {
                    ++pos;
                    ++line;
                    column = 1;
                } else {
                    take();
                }
            }
        } else {
            return;
        }
    }
}

NcfToken NcfLexer::nextToken() {
    skipBlanksAndComments();
    if (pos >= source.size()) {
        return NcfToken{NcfTokenType::EndOfFile, "<EOF>", line, column};
    }

    const char c = source[pos];
    if (c == '"') {
        return readString();
    }
    if ((c == '+' || c == '-') && digitAt(pos + 1)) {
        return readNumber();
    }
    if (c == '0' && (at(pos + 1, 'x') || at(pos + 1, 'X'))) {
        return readHexNumber();
    }
    if (isDigit(c) || (c == '.' && digitAt(pos + 1))) {
        return readNumber();
    }
    if (isWordStart(c)) {
        return readWord();
    }

    NcfToken token{NcfTokenType::Unknown, std::string(1, c), line, column};
    if (c == '+') {
        token.type = NcfTokenType::Plus;
    } else if (c == '-') {
        token.type = NcfTokenType::Minus;
    } else {
        token.type = punctuationKind(c);
    }
    take();
    return token;
}

// A string literal runs from its opening quote to the next quote that is not
// preceded by a backslash. Nothing inside is interpreted; the bytes between
// the quotes are taken as Latin-1 and handed on as UTF-8. It may span lines.
NcfToken NcfLexer::readString() {
    const std::uint64_t startLine = line;
    const std::uint64_t startColumn = column;
    take();  // opening quote
    const std::size_t start = pos;
    bool terminated = false;
    while (pos < source.size()) {
        const char c = source[pos];
        if (c == '\\') {
            if (pos + 1 < source.size()) {
                // The escaped byte is kept and never counts as a new line.
                pos += 2;
                column += 2;
            } else {
                take();
            }
        } else if (c == '"') {
            terminated = true;
            break;
        } else if (c == '\n') {
            ++pos;
            ++line;
            column = 1;
        } else {
            take();
        }
    }

    NcfToken token{NcfTokenType::String, std::string(), startLine, startColumn};
    token.text.reserve(pos - start);
    appendLatin1AsUtf8(token.text, source.data() + start, source.data() + pos);
    if (terminated) {
        take();  // closing quote
    } else {
        diagnostics.push_back(Diagnostic{Diagnostic::Severity::Error, filename, startLine,
                                         startColumn, "Unterminated string literal"});
    }
    return token;
}

NcfToken NcfLexer::readWord() {
    const std::uint64_t startColumn = column;
    const std::size_t start = pos;
    while (pos < source.size() && isWordByte(source[pos])) {
        take();
    }
    NcfToken token{NcfTokenType::Identifier, source.substr(start, pos - start), line, startColumn};
    const auto keyword = keywords.find(token.text);
    if (keyword != keywords.end()) {
        token.type = keyword->second;
    }
    return token;
}

// 0x or 0X and every hexadecimal digit after it; no sign, fraction or
// exponent. Without digits the token is just the prefix.
NcfToken NcfLexer::readHexNumber() {
    const std::uint64_t startColumn = column;
    const std::size_t start = pos;
    take();
    take();
    while (pos < source.size() && isHexDigit(source[pos])) {
        take();
    }
    return NcfToken{NcfTokenType::Integer, source.substr(start, pos - start), line, startColumn};
}

// Reads a decimal number that starts at a sign followed by a digit, at a
// digit, or at a '.' followed by a digit. One '.' at most; an exponent only
// when digits follow the 'e' (after an optional sign). Any '.', 'e' or 'E'
// makes it a Float.
NcfToken NcfLexer::readNumber() {
    const std::uint64_t startColumn = column;
    const std::size_t start = pos;
    bool isFloat = false;
    bool seenDot = false;
    if (source[pos] == '+' || source[pos] == '-') {
        take();
    }
    while (pos < source.size()) {
        const char c = source[pos];
        if (isDigit(c)) {
            take();
        } else if (c == '.' && !seenDot) {
            seenDot = true;
            isFloat = true;
            take();
        } else if ((c == 'e' || c == 'E') &&
                   (digitAt(pos + 1) ||
                    ((at(pos + 1, '+') || at(pos + 1, '-')) && digitAt(pos + 2)))) {
            isFloat = true;
            take();
            if (source[pos] == '+' || source[pos] == '-') {
                take();
            }
            while (pos < source.size() && isDigit(source[pos])) {
                take();
            }
        } else {
            break;
        }
    }
    return NcfToken{isFloat ? NcfTokenType::Float : NcfTokenType::Integer,
                    source.substr(start, pos - start), line, startColumn};
}
