// The readers take shortcuts on their hot paths: exact conversions of short
// numbers, ASCII character classes without the C library, and a compile-time
// keyword index. These tests hold each shortcut to the reference it stands
// in for, over thousands of generated cases.

#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/c_locale_number.h"
#include "core/short_number.h"
#include "dbc/dbc_parser.h"
#include "ncf/ncf_parser.h"

namespace {

// Texts that sit on the edges of the fast paths, and beyond them.
const std::vector<std::string> kEdgeTexts = {
    "0", "-0", "+0", "00", "0.0", "-0.0", "0e5", "-0e-5", "0e99999", "1", "-1", "+5", "12abc",
    "1.5abc", "1e5.5", "1e5e5", "1.2.3", "", "+", "-", ".", "e5", "1e", "1e+", " 5", "5 ", "0x1A",
    "0x", "inf", "-nan", "1_000",
    // the 2^53 edge of an exact mantissa
    "9007199254740992", "9007199254740993", "-9007199254740993", "900719925474099.3",
    "9007199254740993e-16", "0.9007199254740993",
    // the 10^22 edge of an exact power of ten, and the exponent width
    "1e22", "1e23", "1e-22", "1e-23", "123.456e20", "123.456e-20", "1e0022", "1e00022", "5e-0324",
    // significant digits
    "1234567890123456789", "12345678901234567890", "0.1234567890123456789",
    "0.00000000000000000000001", "100000000000000000000000", "1.000000000000000000",
    // integer ranges
    "123456789012345678", "-123456789012345678", "999999999999999999", "1000000000000000000",
    "9223372036854775807", "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
    "18446744073709551615", "18446744073709551616", "-18446744073709551615", "99999999999999999999",
    // subnormals, overflow and underflow
    "4.9e-324", "2.2250738585072014e-308", "1e-400", "1e400", "-1e400", "1.7976931348623157e308",
    // what DBC and NCF files hold
    "0.1", "0.01", "0.001", "0.00390625", "0.0001220703125", "3.0517578125E-005", "1E-006",
    "0.100000001490116", "-273.15", "6553.5", "8191.875", "-40", "2147483647", "4294967295",
};

// Random number-like texts: sign, digits, fraction, exponent, sometimes a
// tail; the digit counts straddle every limit of the fast paths.
std::vector<std::string> generatedTexts(std::size_t count) {
    std::mt19937_64 random(20240517);
    const auto chance = [&random](int percent) {
        return std::uniform_int_distribution<int>(0, 99)(random) < percent;
    };
    const auto digits = [&random](int most) {
        std::string text(std::uniform_int_distribution<int>(0, most)(random), '0');
        for (char& c : text) {
            c = static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(random));
        }
        return text;
    };
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < count; ++i) {
        std::string text;
        if (chance(30)) {
            text += chance(70) ? '-' : '+';
        }
        if (chance(20)) {
            text += std::string(std::uniform_int_distribution<int>(1, 25)(random), '0');
        }
        text += digits(chance(50) ? 8 : 22);
        if (chance(50)) {
            text += '.';
            text += digits(chance(50) ? 6 : 22);
        }
        if (chance(30)) {
            text += chance(50) ? 'e' : 'E';
            if (chance(50)) {
                text += chance(50) ? '-' : '+';
            }
            text += digits(chance(80) ? 2 : 6);
        }
        if (chance(5)) {
            text += chance(50) ? "x" : ".5";
        }
        texts.push_back(text);
    }
    return texts;
}

std::vector<std::string> allTexts() {
    std::vector<std::string> texts = kEdgeTexts;
    const std::vector<std::string> generated = generatedTexts(20000);
    texts.insert(texts.end(), generated.begin(), generated.end());
    return texts;
}

std::uint64_t bitsOf(double value) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// What a conversion through the C library gives: the value, and whether the
// readers report the text ("Numeric value out of range or invalid").
template <typename Value, typename Convert>
std::pair<Value, bool> reference(const std::string& text, Convert convert) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const Value value = convert(begin, &end);
    if (end == begin || errno == ERANGE) {
        return {Value{}, true};
    }
    return {value, false};
}

TEST(ShortNumbers, FastPathsGiveTheCLibraryResultOrStepAside) {
    std::size_t fastDoubles = 0;
    std::size_t fastIntegers = 0;
    for (const std::string& text : allTexts()) {
        SCOPED_TRACE("text: '" + text + "'");
        double d = 0.0;
        if (shortDecimalToDouble(text.data(), text.size(), d)) {
            ++fastDoubles;
            char* end = nullptr;
            errno = 0;
            const double expected = strtodC(text.c_str(), &end);
            EXPECT_EQ(errno, 0);
            EXPECT_EQ(end, text.c_str() + text.size());
            EXPECT_EQ(bitsOf(d), bitsOf(expected));
        }
        std::int64_t i = 0;
        if (shortDecimalToInt64(text.data(), text.size(), i)) {
            ++fastIntegers;
            const auto expected = reference<long long>(
                text, [](const char* s, char** end) { return std::strtoll(s, end, 10); });
            EXPECT_FALSE(expected.second);
            EXPECT_EQ(i, expected.first);
        }
        std::uint64_t u = 0;
        if (shortDecimalToUInt64(text.data(), text.size(), u)) {
            const auto expected = reference<unsigned long long>(
                text, [](const char* s, char** end) { return std::strtoull(s, end, 10); });
            EXPECT_FALSE(expected.second);
            EXPECT_EQ(u, expected.first);
        }
    }
    // The paths are taken for a good share of the texts, not just skipped.
    EXPECT_GT(fastDoubles, 5000u);
    EXPECT_GT(fastIntegers, 1000u);
}

TEST(ShortNumbers, DbcConversionsMatchTheCLibraryWithTheirFindings) {
    DbcParser parser(SourceText{"t.dbc", ""});
    for (const std::string& text : allTexts()) {
        SCOPED_TRACE("text: '" + text + "'");
        const auto d = reference<double>(text, strtodC);
        const auto i = reference<long long>(
            text, [](const char* s, char** end) { return std::strtoll(s, end, 10); });
        const auto u = reference<unsigned long long>(
            text, [](const char* s, char** end) { return std::strtoull(s, end, 10); });
        parser.diagnostics.clear();
        EXPECT_EQ(bitsOf(parser.toDouble(text)), bitsOf(d.first));
        EXPECT_EQ(parser.toInt64(text), i.first);
        EXPECT_EQ(parser.toUInt64(text), u.first);
        const std::size_t expectedFindings = d.second + i.second + u.second;
        ASSERT_EQ(parser.diagnostics.size(), expectedFindings);
        for (const Diagnostic& finding : parser.diagnostics) {
            EXPECT_EQ(finding.message, "Numeric value out of range or invalid: " + text);
        }
    }
}

// The NCF reader reads a number token; texts that are one number token of
// the NCF lexer go through expectNumber and meet strtod there.
TEST(ShortNumbers, NcfNumbersMatchTheCLibraryWithTheirFindings) {
    std::size_t checked = 0;
    for (const std::string& text : allTexts()) {
        NcfParser parser(SourceText{"t.ncf", text});
        if ((parser.current.type != NcfTokenType::Integer && parser.current.type != NcfTokenType::Float) ||
            parser.current.text != text || text.compare(0, 2, "0x") == 0) {
            continue;  // not one decimal number token
        }
        SCOPED_TRACE("text: '" + text + "'");
        ++checked;
        const auto expected = reference<double>(text, strtodC);
        EXPECT_EQ(bitsOf(parser.expectNumber()), bitsOf(expected.first));
        EXPECT_EQ(parser.diagnostics.size(), expected.second ? 1u : 0u);
    }
    EXPECT_GT(checked, 10000u);
}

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
