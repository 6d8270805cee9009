#include "dbc_lexer.h"

#include <cctype>
#include <utility>

namespace {

// Keyword table in insertion order; each keyword's kind is 17 plus its index.
constexpr const char* kKeywords[] = {
    "VERSION",    "BU_",          "BO_",        "SG_",        "SIG_VALTYPE_",   "BO_TX_BU_",
    "VAL_TABLE_", "NS_",          "BS_",        "EV_",        "ENVVAR_DATA_",   "VAL_",
    "CM_",        "BA_DEF_",      "BA_DEF_REL_", "BA_DEF_DEF_", "BA_DEF_DEF_REL_", "BA_",
    "BA_REL_",    "SIG_GROUP_",   "CAT_DEF_",   "CAT_",       "SGTYPE_",        "INT",
    "HEX",        "FLOAT",        "STRING",     "ENUM",       "SG_MUL_VAL_",    "BU_SG_REL_",
    "BU_EV_REL_", "BU_BO_REL_",
};
constexpr std::int32_t kFirstKeyword = static_cast<std::int32_t>(DbcTokenType::KwVersion);
static_assert(sizeof kKeywords / sizeof kKeywords[0] ==
                  static_cast<std::size_t>(DbcTokenType::KwBuBoRel) - kFirstKeyword + 1,
              "one keyword per keyword token kind");

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Letters and digits follow the process's character-type locale, as the
// C library classifies them.
bool isWordStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool isWordByte(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

DbcTokenType punctuationKind(char c) {
    switch (c) {
        case '(': return DbcTokenType::LeftParen;
        case ')': return DbcTokenType::RightParen;
        case ',': return DbcTokenType::Comma;
        case ':': return DbcTokenType::Colon;
        case ';': return DbcTokenType::Semicolon;
        case '@': return DbcTokenType::At;
        case '[': return DbcTokenType::LeftBracket;
        case ']': return DbcTokenType::RightBracket;
        case '|': return DbcTokenType::Pipe;
        default: return DbcTokenType::Unknown;
    }
}

}  // namespace

DbcLexer::DbcLexer(const std::string& path) : DbcLexer(readSourceFile(path)) {}

DbcLexer::DbcLexer(SourceText text) : source(std::move(text.bytes)), filename(std::move(text.name)) {
    keywords.reserve(sizeof kKeywords / sizeof kKeywords[0]);
    std::int32_t kind = kFirstKeyword;
    for (const char* word : kKeywords) {
        keywords.emplace(word, static_cast<DbcTokenType>(kind++));
    }
}

void DbcLexer::skipBlanksAndComments() {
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
            while (pos < source.size() && source[pos] != '\n') {
                ++pos;
            }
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

DbcToken DbcLexer::nextToken() {
    skipBlanksAndComments();
    if (pos >= source.size()) {
        return DbcToken{DbcTokenType::EndOfFile, "<EOF>", line, column};
    }

    const char c = source[pos];
    if (c == '"') {
        return readString();
    }
    if ((c == '+' || c == '-') && digitAt(pos + 1)) {
        return readNumber();
    }
    if (isDigit(c) || (c == '.' && digitAt(pos + 1))) {
        return readNumber();
    }
    if (isWordStart(c)) {
        return readWord();
    }

    DbcToken token{DbcTokenType::Unknown, std::string(1, c), line, column};
    if (c == '+') {
        token.type = DbcTokenType::Plus;
    } else if (c == '-') {
        token.type = DbcTokenType::Minus;
    } else {
        token.type = punctuationKind(c);
    }
    take();
    return token;
}

// A string literal runs from its opening quote to the next quote that is not
// preceded by a backslash. Nothing inside is interpreted: the text is the
// bytes between the quotes. It may span lines.
DbcToken DbcLexer::readString() {
    const std::uint64_t startLine = line;
    const std::uint64_t startColumn = column;
    take();  // opening quote
    const std::size_t start = pos;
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
            DbcToken token{DbcTokenType::String, source.substr(start, pos - start), startLine,
                           startColumn};
            take();
            return token;
        } else if (c == '\n') {
            ++pos;
            ++line;
            column = 1;
        } else {
            take();
        }
    }
    diagnostics.push_back(Diagnostic{Diagnostic::Severity::Error, filename, startLine, startColumn,
                                     "Unterminated string literal"});
    return DbcToken{DbcTokenType::String, source.substr(start), startLine, startColumn};
}

DbcToken DbcLexer::readWord() {
    const std::uint64_t startColumn = column;
    const std::size_t start = pos;
    while (pos < source.size() && isWordByte(source[pos])) {
        take();
    }
    DbcToken token{DbcTokenType::Identifier, source.substr(start, pos - start), line, startColumn};
    const auto keyword = keywords.find(token.text);
    if (keyword != keywords.end()) {
        token.type = keyword->second;
    }
    return token;
}

// Reads a number that starts at a sign followed by a digit, at a digit, or at
// a '.' followed by a digit. One '.' at most; an exponent only when digits
// follow the 'e' (after an optional sign). Any '.', 'e' or 'E' makes it a Float.
DbcToken DbcLexer::readNumber() {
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
    return DbcToken{isFloat ? DbcTokenType::Float : DbcTokenType::Integer,
                    source.substr(start, pos - start), line, startColumn};
}
