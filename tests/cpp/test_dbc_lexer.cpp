/*
 * Checks DbcLexer token by token, using a table of inputs that each list every expected token as
 * kind, text, line and column, up to the end-of-text token. Single tests then cover keyword
 * numbering, an unterminated string, repeated end of text and reading from a path. lexAll from
 * test_support drains a lexer into TokenView values, which the tests compare with ==.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "dbc/dbc_lexer.h"
#include "test_support.h"

namespace {

using T = DbcTokenType;

using Tok = TokenView<T>;

// Taking the lexer lets a test read lexer.diagnostics after lexing; the text overload below uses a
// throwaway lexer named t.dbc.
std::vector<Tok> lex(DbcLexer& lexer) { return lexAll(lexer); }

std::vector<Tok> lex(const std::string& text) {
    DbcLexer lexer(SourceText{"t.dbc", text});
    return lexAll(lexer);
}

struct LexCase {
    const char* name;
    std::string input;
    std::vector<Tok> tokens;  // the end-of-text token included
};

class DbcLexerTokens : public testing::TestWithParam<LexCase> {};

TEST_P(DbcLexerTokens, ProducesKindsTextsAndPositions) {
    EXPECT_EQ(lex(GetParam().input), GetParam().tokens);
}

// Positions are a 1-based line and byte column, and end of text sits one past the last byte, e.g.
// the 37-byte keyword line ends at 1:38. A sign joins a number only when a digit follows at once,
// so 1-2 gives 1 and -2 while -.5 gives Minus then .5. Each byte that starts no token becomes a
// one-byte Unknown, including all three bytes of a UTF-8 byte order mark. CR takes no column, a
// tab takes one, and a line feed escaped inside a string does not start a new line.
const std::vector<LexCase> kLexCases = {
    {"empty", "", {{T::EndOfFile, "<EOF>", 1, 1}}},
    {"blanks_and_comments_only",
     " \t// note\n/* a\nb */  ",
     {{T::EndOfFile, "<EOF>", 3, 7}}},
    {"keywords_match_whole_words_case_sensitively",
     "VERSION Version version BU_X BU_1 BU_",
     {{T::KwVersion, "VERSION", 1, 1},
      {T::Identifier, "Version", 1, 9},
      {T::Identifier, "version", 1, 17},
      {T::Identifier, "BU_X", 1, 25},
      {T::Identifier, "BU_1", 1, 30},
      {T::KwBu, "BU_", 1, 35},
      {T::EndOfFile, "<EOF>", 1, 38}}},
    {"signed_numbers",
     "-5 +5 - 5 +",
     {{T::Integer, "-5", 1, 1},
      {T::Integer, "+5", 1, 4},
      {T::Minus, "-", 1, 7},
      {T::Integer, "5", 1, 9},
      {T::Plus, "+", 1, 11},
      {T::EndOfFile, "<EOF>", 1, 12}}},
    {"minus_before_dot_number",
     "-.5",
     {{T::Minus, "-", 1, 1}, {T::Float, ".5", 1, 2}, {T::EndOfFile, "<EOF>", 1, 4}}},
    {"signal_layout",
     "0|8@1- [-40|215]",
     {{T::Integer, "0", 1, 1},
      {T::Pipe, "|", 1, 2},
      {T::Integer, "8", 1, 3},
      {T::At, "@", 1, 4},
      {T::Integer, "1", 1, 5},
      {T::Minus, "-", 1, 6},
      {T::LeftBracket, "[", 1, 8},
      {T::Integer, "-40", 1, 9},
      {T::Pipe, "|", 1, 12},
      {T::Integer, "215", 1, 13},
      {T::RightBracket, "]", 1, 16},
      {T::EndOfFile, "<EOF>", 1, 17}}},
    {"range_without_blanks_joins_the_sign",
     "1-2 1 - 2",
     {{T::Integer, "1", 1, 1},
      {T::Integer, "-2", 1, 2},
      {T::Integer, "1", 1, 5},
      {T::Minus, "-", 1, 7},
      {T::Integer, "2", 1, 9},
      {T::EndOfFile, "<EOF>", 1, 10}}},
    {"number_forms",
     "12 5. .5 1.2.3 1e5 1E+5 1e-5 1e5.5 1e5e5",
     {{T::Integer, "12", 1, 1},
      {T::Float, "5.", 1, 4},
      {T::Float, ".5", 1, 7},
      {T::Float, "1.2", 1, 10},
      {T::Float, ".3", 1, 13},
      {T::Float, "1e5", 1, 16},
      {T::Float, "1E+5", 1, 20},
      {T::Float, "1e-5", 1, 25},
      {T::Float, "1e5.5", 1, 30},
      {T::Float, "1e5e5", 1, 36},
      {T::EndOfFile, "<EOF>", 1, 41}}},
    {"exponent_needs_digits",
     "1e 1e+",
     {{T::Integer, "1", 1, 1},
      {T::Identifier, "e", 1, 2},
      {T::Integer, "1", 1, 4},
      {T::Identifier, "e", 1, 5},
      {T::Plus, "+", 1, 6},
      {T::EndOfFile, "<EOF>", 1, 7}}},
    {"no_hexadecimal_numbers",
     "12abc 0x1F",
     {{T::Integer, "12", 1, 1},
      {T::Identifier, "abc", 1, 3},
      {T::Integer, "0", 1, 7},
      {T::Identifier, "x1F", 1, 8},
      {T::EndOfFile, "<EOF>", 1, 11}}},
    {"punctuation",
     "():;,@[]|",
     {{T::LeftParen, "(", 1, 1},
      {T::RightParen, ")", 1, 2},
      {T::Colon, ":", 1, 3},
      {T::Semicolon, ";", 1, 4},
      {T::Comma, ",", 1, 5},
      {T::At, "@", 1, 6},
      {T::LeftBracket, "[", 1, 7},
      {T::RightBracket, "]", 1, 8},
      {T::Pipe, "|", 1, 9},
      {T::EndOfFile, "<EOF>", 1, 10}}},
    {"bytes_that_start_no_token",
     std::string(". = { } ' * # \v \f \0 /", 21),
     {{T::Unknown, ".", 1, 1},
      {T::Unknown, "=", 1, 3},
      {T::Unknown, "{", 1, 5},
      {T::Unknown, "}", 1, 7},
      {T::Unknown, "'", 1, 9},
      {T::Unknown, "*", 1, 11},
      {T::Unknown, "#", 1, 13},
      {T::Unknown, "\v", 1, 15},
      {T::Unknown, "\f", 1, 17},
      {T::Unknown, std::string(1, '\0'), 1, 19},
      {T::Unknown, "/", 1, 21},
      {T::EndOfFile, "<EOF>", 1, 22}}},
    {"byte_order_mark_is_not_skipped",
     "\xEF\xBB\xBFVERSION",
     {{T::Unknown, "\xEF", 1, 1},
      {T::Unknown, "\xBB", 1, 2},
      {T::Unknown, "\xBF", 1, 3},
      {T::KwVersion, "VERSION", 1, 4},
      {T::EndOfFile, "<EOF>", 1, 11}}},
    {"string_keeps_escapes_raw",
     "\"a\\\"b\" x",
     {{T::String, "a\\\"b", 1, 1}, {T::Identifier, "x", 1, 8}, {T::EndOfFile, "<EOF>", 1, 9}}},
    {"string_spanning_lines",
     "\"a\nb\" x",
     {{T::String, "a\nb", 1, 1}, {T::Identifier, "x", 2, 4}, {T::EndOfFile, "<EOF>", 2, 5}}},
    {"escaped_line_feed_is_not_a_new_line",
     "\"a\\\nb\" x",
     {{T::String, "a\\\nb", 1, 1}, {T::Identifier, "x", 1, 8}, {T::EndOfFile, "<EOF>", 1, 9}}},
    {"carriage_return_occupies_no_column",
     "a\r\nb\rc",
     {{T::Identifier, "a", 1, 1},
      {T::Identifier, "b", 2, 1},
      {T::Identifier, "c", 2, 2},
      {T::EndOfFile, "<EOF>", 2, 3}}},
    {"tab_is_one_column",
     "\tx",
     {{T::Identifier, "x", 1, 2}, {T::EndOfFile, "<EOF>", 1, 3}}},
    {"line_comment_at_end_of_text",
     "x  // tail",
     {{T::Identifier, "x", 1, 1}, {T::EndOfFile, "<EOF>", 1, 4}}},
    {"line_comment_then_next_line",
     "x // a\ny",
     {{T::Identifier, "x", 1, 1}, {T::Identifier, "y", 2, 1}, {T::EndOfFile, "<EOF>", 2, 2}}},
    {"unclosed_block_comment",
     "x /* never * closed *",
     {{T::Identifier, "x", 1, 1}, {T::EndOfFile, "<EOF>", 1, 22}}},
    {"block_comment_with_stars",
     "/** a **/y",
     {{T::Identifier, "y", 1, 10}, {T::EndOfFile, "<EOF>", 1, 11}}},
    {"slash_as_last_byte",
     "x/",
     {{T::Identifier, "x", 1, 1}, {T::Unknown, "/", 1, 2}, {T::EndOfFile, "<EOF>", 1, 3}}},
    {"words_with_digits_and_underscores",
     "_a1 B_2c",
     {{T::Identifier, "_a1", 1, 1}, {T::Identifier, "B_2c", 1, 5}, {T::EndOfFile, "<EOF>", 1, 9}}},
};

// The case name becomes the test name suffix, so each name must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DbcLexerTokens,
                         testing::ValuesIn(kLexCases),
                         [](const testing::TestParamInfo<LexCase>& info) {
                             return std::string(info.param.name);
                         });

// The keyword token kinds are consecutive enum values in this list's order, starting at the value
// 17 that VERSION must have; reordering either the enum or the lexer's table shows up here.
TEST(DbcLexer, KeywordsAreNumberedInTableOrder) {
    const char* words[] = {
        "VERSION",     "BU_",         "BO_",          "SG_",         "SIG_VALTYPE_",
        "BO_TX_BU_",   "VAL_TABLE_",  "NS_",          "BS_",         "EV_",
        "ENVVAR_DATA_", "VAL_",       "CM_",          "BA_DEF_",     "BA_DEF_REL_",
        "BA_DEF_DEF_", "BA_DEF_DEF_REL_", "BA_",      "BA_REL_",     "SIG_GROUP_",
        "CAT_DEF_",    "CAT_",        "SGTYPE_",      "INT",         "HEX",
        "FLOAT",       "STRING",      "ENUM",         "SG_MUL_VAL_", "BU_SG_REL_",
        "BU_EV_REL_",  "BU_BO_REL_",
    };
    int expected = 17;
    for (const char* word : words) {
        DbcLexer lexer(SourceText{"t.dbc", word});
        const DbcToken token = lexer.nextToken();
        EXPECT_EQ(static_cast<int>(token.type), expected) << word;
        EXPECT_EQ(token.text, word);
        ++expected;
    }
    // The table holds exactly the 32 keywords checked above, so a keyword added to the lexer
    // without extending this list fails here.
    EXPECT_EQ(DbcLexer(SourceText{"t.dbc", ""}).keywords.size(), 32u);
}

// The string token starts at the opening quote at 1:3 and runs to the end of text, keeping the
// line feed and the trailing backslash. The lexer records exactly one error, placed at the
// string's start.
TEST(DbcLexer, UnterminatedStringTakesTheRestAndIsRecordedOnce) {
    DbcLexer lexer(SourceText{"car.dbc", "x \"abc\nd\\"});
    const std::vector<Tok> tokens = lex(lexer);
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[1], (Tok{T::String, "abc\nd\\", 1, 3}));
    EXPECT_EQ(tokens[2].type, T::EndOfFile);
    ASSERT_EQ(lexer.diagnostics.size(), 1u);
    const Diagnostic& d = lexer.diagnostics[0];
    EXPECT_EQ(d.severity, Diagnostic::Severity::Error);
    EXPECT_EQ(d.file, "car.dbc");
    EXPECT_EQ(d.line, 1u);
    EXPECT_EQ(d.column, 3u);
    EXPECT_EQ(d.message, "Unterminated string literal");
}

// After the last token, every further call returns an identical EOF token, here at 2:1 because the
// text ends with a line feed.
TEST(DbcLexer, EndOfTextIsReturnedAgainAndAgain) {
    DbcLexer lexer(SourceText{"t.dbc", "a\n"});
    lexer.nextToken();
    for (int i = 0; i < 3; ++i) {
        const DbcToken token = lexer.nextToken();
        EXPECT_EQ(token.type, T::EndOfFile);
        EXPECT_EQ(token.text, "<EOF>");
        EXPECT_EQ(token.line, 2u);
        EXPECT_EQ(token.column, 1u);
    }
}

// The path constructor reads the file itself and keeps the path as filename.
TEST(DbcLexer, ReadsTheNamedFile) {
    TempFile file("BO_ 1 M: 8 N\n");
    DbcLexer lexer(file.path());
    EXPECT_EQ(lexer.filename, file.path());
    EXPECT_EQ(lexer.nextToken().type, T::KwBo);
}

// The open failure reaches the caller as a std::runtime_error, both for a missing file and for a
// directory.
TEST(DbcLexer, UnreadablePathThrows) {
    EXPECT_THROW(DbcLexer("/nonexistent.dbc"), std::runtime_error);
    EXPECT_THROW(DbcLexer("/tmp"), std::runtime_error);
}

}  // namespace
