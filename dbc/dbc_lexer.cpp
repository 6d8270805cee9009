#include "dbc_lexer.h"

#include <cctype>
#include <utility>

#include "core/keyword_index.h"
#include "core/lexer_scan.h"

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

constexpr KeywordIndex<sizeof kKeywords / sizeof kKeywords[0], 15> kKeywordIndex(kKeywords);
static_assert(kKeywordIndex.isComplete(), "every keyword is at most 15 bytes long");

// The kind of the keyword spelled by the word, or Identifier: what the
// lexer's keyword table answers, since the index holds the same words.
DbcTokenType wordKind(const char* word, std::size_t length) {
    const int keyword = kKeywordIndex.find(word, length);
    return keyword < 0 ? DbcTokenType::Identifier : static_cast<DbcTokenType>(kFirstKeyword + keyword);
}

// What a byte can start, for the dispatch of readToken: the kinds of the
// single-byte tokens, and markers for the bytes that start longer ones.
enum class Start : std::uint8_t { Single, Word, Digit, SignOrDot, Quote, High };

struct StartTable {
    Start start[256] = {};
    DbcTokenType single[256] = {};
};

constexpr StartTable startTable() {
    StartTable table;
    for (int c = 0; c < 256; ++c) {
        table.single[c] = DbcTokenType::Unknown;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_') {
            table.start[c] = Start::Word;
        } else if (c >= '0' && c <= '9') {
            table.start[c] = Start::Digit;
        } else if (c == '+' || c == '-' || c == '.') {
            table.start[c] = Start::SignOrDot;
        } else if (c == '"') {
            table.start[c] = Start::Quote;
        } else if (c >= 0x80) {
            table.start[c] = Start::High;  // a letter or not, by the locale
        }
    }
    table.single[static_cast<unsigned char>('(')] = DbcTokenType::LeftParen;
    table.single[static_cast<unsigned char>(')')] = DbcTokenType::RightParen;
    table.single[static_cast<unsigned char>(',')] = DbcTokenType::Comma;
    table.single[static_cast<unsigned char>(':')] = DbcTokenType::Colon;
    table.single[static_cast<unsigned char>(';')] = DbcTokenType::Semicolon;
    table.single[static_cast<unsigned char>('@')] = DbcTokenType::At;
    table.single[static_cast<unsigned char>('[')] = DbcTokenType::LeftBracket;
    table.single[static_cast<unsigned char>(']')] = DbcTokenType::RightBracket;
    table.single[static_cast<unsigned char>('|')] = DbcTokenType::Pipe;
    table.single[static_cast<unsigned char>('+')] = DbcTokenType::Plus;
    table.single[static_cast<unsigned char>('-')] = DbcTokenType::Minus;
    return table;
}

constexpr StartTable kStartTable = startTable();

}  // namespace

DbcLexer::DbcLexer(const std::string& path) : DbcLexer(readSourceFile(path)) {}

DbcLexer::DbcLexer(SourceText text) : source(std::move(text.bytes)), filename(std::move(text.name)) {
    keywords.reserve(sizeof kKeywords / sizeof kKeywords[0]);
    std::int32_t kind = kFirstKeyword;
    for (const char* word : kKeywords) {
        keywords.emplace(word, static_cast<DbcTokenType>(kind++));
    }
}

// The scanners below keep the position in locals and store it back once:
// writes through `this` would otherwise be repeated for every byte, as the
// compiler must assume that the text's bytes may alias the members.

DbcToken DbcLexer::nextToken() {
    DbcToken token;
    readToken(token);
    return token;
}

void DbcLexer::readToken(DbcToken& token) {
    std::uint64_t ln = line;
    std::uint64_t col = column;
    pos = skipBlanksAndComments(source.data(), source.size(), pos, ln, col);
    line = ln;
    column = col;
    token.line = ln;
    token.column = col;
    if (pos >= source.size()) {
        token.type = DbcTokenType::EndOfFile;
        setTokenText(token.text, "<EOF>", 5);
        return;
    }

    const char c = source[pos];
    const auto b = static_cast<unsigned char>(c);
    switch (kStartTable.start[b]) {
        case Start::Word: readWord(token); return;
        case Start::High:
            if (std::isalpha(b) != 0) {
                readWord(token);
                return;
            }
            break;
        case Start::Digit: readNumber(token); return;
        case Start::SignOrDot:
            if (digitAt(pos + 1)) {
                readNumber(token);
                return;
            }
            break;
        case Start::Quote: readString(token); return;
        case Start::Single: break;
    }
    // Punctuation, a sign or '.' without a digit after it, or any other byte.
    token.type = kStartTable.single[b];
    setTokenText(token.text, &c, 1);
    take();
}

// A string literal runs from its opening quote to the next quote that is not
// preceded by a backslash. Nothing inside is interpreted: the text is the
// bytes between the quotes. It may span lines.
void DbcLexer::readString(DbcToken& token) {
    const char* const data = source.data();
    const std::size_t size = source.size();
    const std::size_t start = pos + 1;  // after the opening quote
    std::uint64_t ln = line;
    std::uint64_t col = column + 1;
    std::size_t p = scanStringLiteral(data, size, start, ln, col);
    token.type = DbcTokenType::String;
    setTokenText(token.text, data + start, p - start);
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

void DbcLexer::readWord(DbcToken& token) {
    const char* const data = source.data();
    const std::size_t size = source.size();
    const std::size_t start = pos;
    std::size_t end = pos + 1;
    while (end < size && isWordByte(data[end])) {
        ++end;
    }
    token.type = wordKind(data + start, end - start);
    setTokenText(token.text, data + start, end - start);
    column += end - start;
    pos = end;
}

// Reads a number that starts at a sign followed by a digit, at a digit, or at
// a '.' followed by a digit. One '.' at most; an exponent only when digits
// follow the 'e' (after an optional sign). Any '.', 'e' or 'E' makes it a Float.
void DbcLexer::readNumber(DbcToken& token) {
    const NumberExtent number = scanDecimalNumber(source.data(), source.size(), pos);
    token.type = number.isFloat ? DbcTokenType::Float : DbcTokenType::Integer;
    setTokenText(token.text, source.data() + pos, number.end - pos);
    column += number.end - pos;
    pos = number.end;
}
