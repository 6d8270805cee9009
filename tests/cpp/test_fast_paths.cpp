// The lexers take shortcuts on their hot paths: ASCII character classes
// without the C library, a compile-time keyword index, and tokens read into
// the storage of the current one. These tests hold each shortcut to the
// reference it stands in for.

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <string>
#include <vector>

#include "dbc/dbc_parser.h"
#include "ncf/ncf_parser.h"

namespace {

// ---------------------------------------------------------------------------
// Word bytes: ASCII classified inline, bytes from 0x80 on by the C library.

// The character-type locales to check: the C locale always, and whichever
// of the others this machine has.
std::vector<std::string> installedLocales() {
    std::vector<std::string> found;
    for (const char* name : {"C", "C.UTF-8", "en_US.UTF-8", "en_US.ISO-8859-1", "de_DE.ISO-8859-1",
                             "fr_FR.ISO-8859-15", "ru_RU.KOI8-R"}) {
        if (std::setlocale(LC_CTYPE, name) != nullptr) {
            found.push_back(name);
        }
    }
    std::setlocale(LC_CTYPE, "C");
    return found;
}

template <typename Lexer, typename Kind>
void expectWordBytesFollowTheCLibrary(const char* file, Kind identifier) {
    for (const std::string& locale : installedLocales()) {
        SCOPED_TRACE("locale " + locale);
        std::setlocale(LC_CTYPE, locale.c_str());
        for (int value = 0; value < 256; ++value) {
            SCOPED_TRACE("byte " + std::to_string(value));
            const char byte = static_cast<char>(value);
            const bool starts = std::isalpha(value) != 0 || byte == '_';
            const bool continues = std::isalnum(value) != 0 || byte == '_';

            Lexer alone(SourceText{file, std::string(1, byte)});
            const auto first = alone.nextToken();
            EXPECT_EQ(first.type == identifier && first.text == std::string(1, byte), starts);

            Lexer after(SourceText{file, std::string("q") + byte});
            const auto word = after.nextToken();
            EXPECT_EQ(word.type, identifier);
            EXPECT_EQ(word.text, continues ? std::string("q") + byte : std::string("q"));
        }
    }
    std::setlocale(LC_CTYPE, "C");
}

TEST(WordBytes, DbcLexerFollowsTheCLibraryInEveryInstalledLocale) {
    expectWordBytesFollowTheCLibrary<DbcLexer>("t.dbc", DbcTokenType::Identifier);
}

TEST(WordBytes, NcfLexerFollowsTheCLibraryInEveryInstalledLocale) {
    expectWordBytesFollowTheCLibrary<NcfLexer>("t.ncf", NcfTokenType::Identifier);
}

// ---------------------------------------------------------------------------
// Keywords: the lexers' index answers as their keyword table does.

// Every keyword, and words one edit away from each.
std::vector<std::string> keywordNeighbours(const std::vector<std::string>& keywords) {
    std::vector<std::string> words;
    for (const std::string& keyword : keywords) {
        words.push_back(keyword);
        words.push_back(keyword + "_");
        words.push_back(keyword + "X");
        words.push_back("x" + keyword);
        words.push_back(keyword.substr(0, keyword.size() - 1));
        words.push_back(keyword.substr(1));
        for (std::size_t i = 0; i < keyword.size(); ++i) {
            std::string changed = keyword;
            changed[i] = static_cast<char>(std::isupper(static_cast<unsigned char>(changed[i]))
                                               ? std::tolower(static_cast<unsigned char>(changed[i]))
                                               : std::toupper(static_cast<unsigned char>(changed[i])));
            words.push_back(changed);
            changed[i] = 'q';
            words.push_back(changed);
        }
    }
    return words;
}

template <typename Lexer, typename Kind>
void expectKeywordKindsFromTheTable(const char* file, Kind identifier) {
    const Lexer reference(SourceText{file, ""});
    std::vector<std::string> keywords;
    for (const auto& entry : reference.keywords) {
        keywords.push_back(entry.first);
    }
    for (const std::string& word : keywordNeighbours(keywords)) {
        if (word.empty() || std::isdigit(static_cast<unsigned char>(word[0]))) {
            continue;  // not a word
        }
        SCOPED_TRACE("word " + word);
        Lexer lexer(SourceText{file, word});
        const auto token = lexer.nextToken();
        const auto keyword = reference.keywords.find(word);
        EXPECT_EQ(token.type, keyword == reference.keywords.end() ? identifier : keyword->second);
        EXPECT_EQ(token.text, word);
    }
}

TEST(KeywordIndex, DbcLexerKindsAreTheKeywordTableLookups) {
    expectKeywordKindsFromTheTable<DbcLexer>("t.dbc", DbcTokenType::Identifier);
}

TEST(KeywordIndex, NcfLexerKindsAreTheKeywordTableLookups) {
    expectKeywordKindsFromTheTable<NcfLexer>("t.ncf", NcfTokenType::Identifier);
}

// readToken reuses the storage of the token it fills: a long text followed
// by shorter ones and the end leaves nothing of the longer text behind.
TEST(TokenStorage, ReadingIntoATokenGivesWhatNextTokenGives) {
    const std::string dbc = "\"a long string literal that needs the heap\" BO_ 1 x \"\" ;";
    DbcLexer fresh(SourceText{"t.dbc", dbc});
    DbcLexer reused(SourceText{"t.dbc", dbc});
    DbcToken token;
    for (int i = 0; i < 8; ++i) {
        const DbcToken expected = fresh.nextToken();
        reused.readToken(token);
        EXPECT_EQ(token.type, expected.type);
        EXPECT_EQ(token.text, expected.text);
        EXPECT_EQ(token.line, expected.line);
        EXPECT_EQ(token.column, expected.column);
    }
    const std::string ncf = "\"a long string literal that needs the heap\" node 0x1F x \"\" ;";
    NcfLexer freshNcf(SourceText{"t.ncf", ncf});
    NcfLexer reusedNcf(SourceText{"t.ncf", ncf});
    NcfToken ncfToken;
    for (int i = 0; i < 8; ++i) {
        const NcfToken expected = freshNcf.nextToken();
        reusedNcf.readToken(ncfToken);
        EXPECT_EQ(ncfToken.type, expected.type);
        EXPECT_EQ(ncfToken.text, expected.text);
        EXPECT_EQ(ncfToken.line, expected.line);
        EXPECT_EQ(ncfToken.column, expected.column);
    }
}

}  // namespace
