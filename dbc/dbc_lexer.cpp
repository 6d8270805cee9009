#include "dbc_lexer.h"

#include <cctype>
#include <utility>

#include "core/keyword_index.h"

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

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// ASCII letters, digits and '_'.
constexpr bool asciiWordByte(int c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

struct AsciiWordBytes {
    bool word[128] = {};
};

constexpr AsciiWordBytes asciiWordBytes() {
    AsciiWordBytes bytes;
    for (int c = 0; c < 128; ++c) {
        bytes.word[c] = asciiWordByte(c);
    }
    return bytes;
}

constexpr AsciiWordBytes kAsciiWordBytes = asciiWordBytes();

// Letters and digits follow the process's character-type locale, as the
// C library classifies them. Every locale classifies the ASCII bytes alike,
// so only bytes from 0x80 on need the library call.
bool isWordByte(char c) {
    const auto b = static_cast<unsigned char>(c);
    return b < 0x80 ? kAsciiWordBytes.word[b] : std::isalnum(b) != 0;
}

// The room a string has without storage of its own (15 bytes in libstdc++).
const std::size_t kLocalCapacity = std::string().capacity();

// Replaces the token's text. The storage is reused when it fits the text
// exactly: the room every string has for a short text, or a heap buffer of
// the text's very size; that is what a new string of the text would have,
// and texts often move on into the records. Otherwise the token gets a new
// string of the text, and its old buffer is released.
void newStorage(std::string& text, const char* bytes, std::size_t length) {
    std::string(bytes, length).swap(text);
}

inline void setText(DbcToken& token, const char* bytes, std::size_t length) {
    std::string& text = token.text;
    const std::size_t capacity = text.capacity();
    if (length <= kLocalCapacity ? capacity == kLocalCapacity : capacity == length) {
        text.clear();
        if (length == 1) {
            text.push_back(bytes[0]);  // punctuation and one-digit numbers: inline
        } else {
            text.append(bytes, length);  // cheaper than assign(), which allows for aliasing
        }
    } else {
        newStorage(text, bytes, length);
    }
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

namespace {

// Skips blanks, line ends and comments from `p` on and returns where the next
// token starts, counting lines and columns in `ln` and `col`. A function of
// this file with a single caller, so the compiler inlines it into readToken
// and the counters stay in registers.
std::size_t skipBlanksAndComments(const char* data, std::size_t size, std::size_t p, std::uint64_t& ln,
                                  std::uint64_t& col) {
    while (p < size) {
        const char c = data[p];
        if (c == ' ' || c == '\t') {
            ++p;
            ++col;
        } else if (c == '\n') {
            ++p;
            ++ln;
            col = 1;
        } else if (c == '\r') {
            ++p;  // a carriage return occupies no column
        } else if (c == '/' && p + 1 < size && data[p + 1] == '/') {
            // Line comment: up to (not past) the line feed; the column stays.
            while (p < size && data[p] != '\n') {
                ++p;
            }
        } else if (c == '/' && p + 1 < size && data[p + 1] == '*') {
            p += 2;
            col += 2;
            while (p < size) {
                if (data[p] == '*' && p + 1 < size && data[p + 1] == '/') {
                    p += 2;
                    col += 2;
                    break;
                }
                if (data[p] == '\n') {
                    ++ln;
                    col = 1;
                } else {
                    ++col;
                }
                ++p;
            }
        } else {
            break;
        }
    }
    return p;
}

}  // namespace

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
        setText(token, "<EOF>", 5);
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
    setText(token, &c, 1);
    take();
}

// A string literal runs from its opening quote to the next quote that is not
// preceded by a backslash. Nothing inside is interpreted: the text is the
// bytes between the quotes. It may span lines.
void DbcLexer::readString(DbcToken& token) {
    const char* const data = source.data();
    const std::size_t size = source.size();
    const std::size_t start = pos + 1;  // after the opening quote
    std::size_t p = start;
    std::uint64_t ln = line;
    std::uint64_t col = column + 1;
    while (p < size && data[p] != '"') {
        if (data[p] == '\\' && p + 1 < size) {
            // The escaped byte is kept and never counts as a new line.
            p += 2;
            col += 2;
        } else if (data[p] == '\n') {
            ++p;
            ++ln;
            col = 1;
        } else {
            ++p;
            ++col;
        }
    }
    token.type = DbcTokenType::String;
    setText(token, data + start, p - start);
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
    setText(token, data + start, end - start);
    column += end - start;
    pos = end;
}

// Reads a number that starts at a sign followed by a digit, at a digit, or at
// a '.' followed by a digit. One '.' at most; an exponent only when digits
// follow the 'e' (after an optional sign). Any '.', 'e' or 'E' makes it a Float.
void DbcLexer::readNumber(DbcToken& token) {
    const char* const data = source.data();
    const std::size_t size = source.size();
    const auto digitAt = [data, size](std::size_t i) { return i < size && isDigit(data[i]); };
    const auto signAt = [data, size](std::size_t i) {
        return i < size && (data[i] == '+' || data[i] == '-');
    };
    const std::size_t start = pos;
    std::size_t end = pos;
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
    token.type = isFloat ? DbcTokenType::Float : DbcTokenType::Integer;
    setText(token, data + start, end - start);
    column += end - start;
    pos = end;
}
