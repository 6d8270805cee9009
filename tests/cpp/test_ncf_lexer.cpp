/*
 * Checks the NCF lexer token by token. Each table row lexes a text to the end and compares the
 * kind, text, line and column of every token, the end-of-text token included. Separate tests
 * cover: the numbering of keyword kinds in table order; the byte-wise conversion of string bytes
 * to UTF-8; the single diagnostic for an unterminated string; the repeated end-of-text token; and
 * reading a named file, which skips its byte-order mark and throws on unreadable paths. Both lex
 * helpers call lexAll from the test support.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ncf/ncf_lexer.h"
#include "test_support.h"

namespace {

using T = NcfTokenType;

using Tok = TokenView<T>;

// Takes an existing lexer by reference, so a test can still read its diagnostics or position after
// lexing.
std::vector<Tok> lex(NcfLexer& lexer) { return lexAll(lexer); }

// Builds a throwaway lexer over the text under the fixed name t.ncf, so any diagnostics it records
// are lost with it.
std::vector<Tok> lex(const std::string& text) {
    NcfLexer lexer(SourceText{"t.ncf", text});
    return lexAll(lexer);
}

// One table row; name becomes the gtest parameter name, so each must be unique and made only of
// letters, digits and underscores.
struct LexCase {
    const char* name;
    std::string input;
    std::vector<Tok> tokens;  // the end-of-text token included
};

class NcfLexerTokens : public testing::TestWithParam<LexCase> {};

// Compares the whole token vector at once, so an extra, missing or shifted token fails the row
// just like a wrong kind.
TEST_P(NcfLexerTokens, ProducesKindsTextsAndPositions) {
    EXPECT_EQ(lex(GetParam().input), GetParam().tokens);
}

// Lines and columns are 1-based and count bytes. A sign joins a number only when a digit follows
// it directly: in "-5 +5 - 5 --5 +", "- 5" gives Minus at 7 then Integer at 9, and "--5" gives
// Minus at 11 then "-5" at 12. A hexadecimal prefix takes no sign, so "-0x10" splits into "-0" and
// the identifier "x10". A bare "0x" is still an Integer token, and in "0xG1" the "G1" becomes a
// separate identifier.
const std::vector<LexCase> kLexCases = {
    {"empty", "", {{T::EndOfFile, "<EOF>", 1, 1}}},
    {"blanks_and_comments_only",
     " \t// note\n/* a\nb */  ",
     {{T::EndOfFile, "<EOF>", 3, 7}}},
    // Byte-order mark: skipped only as the first three bytes of the text.
    {"byte_order_mark_alone", "\xEF\xBB\xBF", {{T::EndOfFile, "<EOF>", 1, 1}}},
    {"byte_order_mark_then_token_at_column_1",
     "\xEF\xBB\xBFnode x",
     {{T::KwNode, "node", 1, 1}, {T::Identifier, "x", 1, 6}, {T::EndOfFile, "<EOF>", 1, 7}}},
    {"two_bytes_of_a_mark_are_not_skipped",
     "\xEF\xBB",
     {{T::Unknown, "\xEF", 1, 1}, {T::Unknown, "\xBB", 1, 2}, {T::EndOfFile, "<EOF>", 1, 3}}},
    {"mark_after_the_start_is_not_skipped",
     "\xEF\xBB\xBF\xEF\xBB\xBF",
     {{T::Unknown, "\xEF", 1, 1},
      {T::Unknown, "\xBB", 1, 2},
      {T::Unknown, "\xBF", 1, 3},
      {T::EndOfFile, "<EOF>", 1, 4}}},
    {"keywords_match_whole_words_case_sensitively",
     "node Node NODE node_x P2_min",
     {{T::KwNode, "node", 1, 1},
      {T::Identifier, "Node", 1, 6},
      {T::Identifier, "NODE", 1, 11},
      {T::Identifier, "node_x", 1, 16},
      {T::KwP2Min, "P2_min", 1, 23},
      {T::EndOfFile, "<EOF>", 1, 29}}},
    {"hexadecimal_numbers",
     "0x1F 0X1f 0x 0xG1",
     {{T::Integer, "0x1F", 1, 1},
      {T::Integer, "0X1f", 1, 6},
      {T::Integer, "0x", 1, 11},
      {T::Integer, "0x", 1, 14},
      {T::Identifier, "G1", 1, 16},
      {T::EndOfFile, "<EOF>", 1, 18}}},
    {"hexadecimal_numbers_take_no_sign_fraction_or_exponent",
     "-0x10 0x1.5 0x1e5",
     {{T::Integer, "-0", 1, 1},
      {T::Identifier, "x10", 1, 3},
      {T::Integer, "0x1", 1, 7},
      {T::Float, ".5", 1, 10},
      {T::Integer, "0x1e5", 1, 13},
      {T::EndOfFile, "<EOF>", 1, 18}}},
    {"signed_numbers",
     "-5 +5 - 5 --5 +",
     {{T::Integer, "-5", 1, 1},
      {T::Integer, "+5", 1, 4},
      {T::Minus, "-", 1, 7},
      {T::Integer, "5", 1, 9},
      {T::Minus, "-", 1, 11},
      {T::Integer, "-5", 1, 12},
      {T::Plus, "+", 1, 15},
      {T::EndOfFile, "<EOF>", 1, 16}}},
    {"decimal_number_forms",
     "12 0 07 5. .5 1.2.3 1e5 1E+5 1e-5 1e5.5",
     {{T::Integer, "12", 1, 1},
      {T::Integer, "0", 1, 4},
      {T::Integer, "07", 1, 6},
      {T::Float, "5.", 1, 9},
      {T::Float, ".5", 1, 12},
      {T::Float, "1.2", 1, 15},
      {T::Float, ".3", 1, 18},
      {T::Float, "1e5", 1, 21},
      {T::Float, "1E+5", 1, 25},
      {T::Float, "1e-5", 1, 30},
      {T::Float, "1e5.5", 1, 35},
      {T::EndOfFile, "<EOF>", 1, 40}}},
    {"exponent_needs_digits",
     "1e 1e+ 12abc",
     {{T::Integer, "1", 1, 1},
      {T::Identifier, "e", 1, 2},
      {T::Integer, "1", 1, 4},
      {T::Identifier, "e", 1, 5},
      {T::Plus, "+", 1, 6},
      {T::Integer, "12", 1, 8},
      {T::Identifier, "abc", 1, 10},
      {T::EndOfFile, "<EOF>", 1, 13}}},
    {"punctuation",
     "():;,=[]{}",
     {{T::LeftParen, "(", 1, 1},
      {T::RightParen, ")", 1, 2},
      {T::Colon, ":", 1, 3},
      {T::Semicolon, ";", 1, 4},
      {T::Comma, ",", 1, 5},
      {T::Equals, "=", 1, 6},
      {T::LeftBracket, "[", 1, 7},
      {T::RightBracket, "]", 1, 8},
      {T::LeftBrace, "{", 1, 9},
      {T::RightBrace, "}", 1, 10},
      {T::EndOfFile, "<EOF>", 1, 11}}},
    {"bytes_that_start_no_token",
     std::string(". | @ ' \v \f \0 \xE9 /", 17),
     {{T::Unknown, ".", 1, 1},
      {T::Unknown, "|", 1, 3},
      {T::Unknown, "@", 1, 5},
      {T::Unknown, "'", 1, 7},
      {T::Unknown, "\v", 1, 9},
      {T::Unknown, "\f", 1, 11},
      {T::Unknown, std::string(1, '\0'), 1, 13},
      {T::Unknown, "\xE9", 1, 15},
      {T::Unknown, "/", 1, 17},
      {T::EndOfFile, "<EOF>", 1, 18}}},
    {"string_keeps_escapes_raw",
     "\"a\\\"b\" x",
     {{T::String, "a\\\"b", 1, 1}, {T::Identifier, "x", 1, 8}, {T::EndOfFile, "<EOF>", 1, 9}}},
    {"string_converts_latin1_to_utf8",
     "\"caf\xE9\" \"\xC3\xA9\"",
     {{T::String, "caf\xC3\xA9", 1, 1},
      {T::String, "\xC3\x83\xC2\xA9", 1, 8},
      {T::EndOfFile, "<EOF>", 1, 12}}},
    {"string_after_byte_order_mark_is_still_converted",
     "\xEF\xBB\xBF\"\xC3\xA9\"",
     {{T::String, "\xC3\x83\xC2\xA9", 1, 1}, {T::EndOfFile, "<EOF>", 1, 5}}},
    {"string_spanning_lines",
     "\"a\nb\" x",
     {{T::String, "a\nb", 1, 1}, {T::Identifier, "x", 2, 4}, {T::EndOfFile, "<EOF>", 2, 5}}},
    {"escaped_line_feed_is_not_a_new_line",
     "\"a\\\nb\" x",
     {{T::String, "a\\\nb", 1, 1}, {T::Identifier, "x", 1, 8}, {T::EndOfFile, "<EOF>", 1, 9}}},
    {"carriage_return_inside_a_string_takes_a_column",
     "\"a\rb\" x",
     {{T::String, "a\rb", 1, 1}, {T::Identifier, "x", 1, 7}, {T::EndOfFile, "<EOF>", 1, 8}}},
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
    {"block_comment_over_lines",
     "/* a\n**/y",
     {{T::Identifier, "y", 2, 4}, {T::EndOfFile, "<EOF>", 2, 5}}},
    {"slash_as_last_byte",
     "x/",
     {{T::Identifier, "x", 1, 1}, {T::Unknown, "/", 1, 2}, {T::EndOfFile, "<EOF>", 1, 3}}},
    {"item_of_a_signal",
     "init_value = {0, 0xFF};",
     {{T::KwInitValue, "init_value", 1, 1},
      {T::Equals, "=", 1, 12},
      {T::LeftBrace, "{", 1, 14},
      {T::Integer, "0", 1, 15},
      {T::Comma, ",", 1, 16},
      {T::Integer, "0xFF", 1, 18},
      {T::RightBrace, "}", 1, 22},
      {T::Semicolon, ";", 1, 23},
      {T::EndOfFile, "<EOF>", 1, 24}}},
};

// The name generator returns the row's own name, so a failing case is reported by that name rather
// than by its index.
INSTANTIATE_TEST_SUITE_P(Cases, NcfLexerTokens,
                         testing::ValuesIn(kLexCases),
                         [](const testing::TestParamInfo<LexCase>& info) {
                             return std::string(info.param.name);
                         });

// Each keyword, lexed alone as the whole text, must come back with its own text and a kind
// numbered in this list's order.
TEST(NcfLexer, KeywordsAreNumberedInTableOrder) {
    const char* words[] = {
        "node_capability_file", "LIN_language_version", "node", "general",
        "LIN_protocol_version", "supplier", "function", "variant", "bitrate", "automatic",
        "min", "max", "select", "kbps", "sends_wake_up_signal", "yes", "no", "volt_range",
        "temp_range", "conformance", "diagnostic", "NAD", "to", "diagnostic_class", "P2_min",
        "ST_min", "N_As_timeout", "N_Cr_timeout", "support_sid", "max_message_length", "ms",
        "frames", "publish", "subscribe", "length", "min_period", "max_period",
        "event_triggered_frame", "signals", "size", "init_value", "offset", "encoding",
        "logical_value", "physical_value", "bcd_value", "ascii_value", "status_management",
        "response_error", "fault_state_signals", "free_text",
    };
    // 18 is the numeric value expected for the first keyword kind; the loop raises it by one per
    // word.
    int expected = 18;
    for (const char* word : words) {
        NcfLexer lexer(SourceText{"t.ncf", word});
        const NcfToken token = lexer.nextToken();
        EXPECT_EQ(static_cast<int>(token.type), expected) << word;
        EXPECT_EQ(token.text, word);
        ++expected;
    }
    // After the loop, expected is one past the last word. Together with the count of 51, this
    // means the list runs up to KwFreeText without gaps and matches the lexer's keyword table
    // entry for entry.
    EXPECT_EQ(expected, static_cast<int>(T::KwFreeText) + 1);
    EXPECT_EQ(NcfLexer(SourceText{"t.ncf", ""}).keywords.size(), 51u);
}

struct Latin1Case {
    std::string input;
    std::string expected;
};

// The cases cover empty input, bytes up to 0x7F (among them an embedded NUL, which is built with
// an explicit length so it is not cut off), high bytes that each turn into two bytes, and input
// that is already UTF-8, which is converted again byte by byte.
TEST(NcfLexer, Latin1ToUtf8ConvertsEveryHighByteToTwoBytes) {
    const Latin1Case cases[] = {
        {"", ""},
        {"plain \x7F", "plain \x7F"},
        {std::string("a\0b", 3), std::string("a\0b", 3)},
        {"\xE9", "\xC3\xA9"},
        {"\x80\xBF\xC0\xFF", "\xC2\x80\xC2\xBF\xC3\x80\xC3\xBF"},
        {"\xC3\xA9", "\xC3\x83\xC2\xA9"},  // UTF-8 input is taken byte by byte
    };
    for (const Latin1Case& c : cases) {
        EXPECT_EQ(latin1ToUtf8(c.input), c.expected) << c.input;
    }
}

// The string opening at 1:3 runs to the end of the text, keeping the trailing backslash and
// converting the high byte. Because the newline inside it counts, end of text lands at 2:3.
TEST(NcfLexer, UnterminatedStringTakesTheRestAndIsRecordedOnce) {
    NcfLexer lexer(SourceText{"car.ncf", "x \"ab\xE9\nd\\"});
    const std::vector<Tok> tokens = lex(lexer);
    ASSERT_EQ(tokens.size(), 3u);
    EXPECT_EQ(tokens[1], (Tok{T::String, "ab\xC3\xA9\nd\\", 1, 3}));
    EXPECT_EQ(tokens[2], (Tok{T::EndOfFile, "<EOF>", 2, 3}));
    // One more call past the end checks that the unterminated-string error is not recorded a
    // second time.
    lexer.nextToken();
    ASSERT_EQ(lexer.diagnostics.size(), 1u);
    const Diagnostic& d = lexer.diagnostics[0];
    EXPECT_EQ(d.severity, Diagnostic::Severity::Error);
    EXPECT_EQ(d.file, "car.ncf");
    EXPECT_EQ(d.line, 1u);
    EXPECT_EQ(d.column, 3u);
    EXPECT_EQ(d.message, "Unterminated string literal");
}

// After the last token, every further call returns end of text at the same place: 2:1, after the
// trailing newline.
TEST(NcfLexer, EndOfTextIsReturnedAgainAndAgain) {
    NcfLexer lexer(SourceText{"t.ncf", "a\n"});
    lexer.nextToken();
    for (int i = 0; i < 3; ++i) {
        const NcfToken token = lexer.nextToken();
        EXPECT_EQ(token.type, T::EndOfFile);
        EXPECT_EQ(token.text, "<EOF>");
        EXPECT_EQ(token.line, 2u);
        EXPECT_EQ(token.column, 1u);
    }
}

// The lexer built from a path already has pos at 3, past the mark, yet the first token still
// reports column 1.
TEST(NcfLexer, ReadsTheNamedFileAndSkipsItsByteOrderMark) {
    TempFile file("\xEF\xBB\xBFnode_capability_file;\n");
    NcfLexer lexer(file.path());
    EXPECT_EQ(lexer.filename, file.path());
    EXPECT_EQ(lexer.pos, 3u);
    EXPECT_EQ(lex(lexer), (std::vector<Tok>{{T::KwNodeCapabilityFile, "node_capability_file", 1, 1},
                                            {T::Semicolon, ";", 1, 21},
                                            {T::EndOfFile, "<EOF>", 2, 1}}));
}

// A path that does not name a readable file throws instead of giving an empty
// text: a missing file, a directory (it opens, but reading it fails), and a
// path with a NUL byte (the system would open a shorter path).
TEST(NcfLexer, UnreadablePathThrowsCannotOpenFile) {
    // The empty path must also throw. The last path is built with an explicit length, so the NUL
    // and the byte after it stay part of the string.
    const std::string paths[] = {"/nonexistent/file.ncf", "/tmp", "", std::string("/tmp\0x", 6)};
    for (const std::string& path : paths) {
        try {
            NcfLexer lexer(path);
            ADD_FAILURE() << "no exception for " << path;
        } catch (const std::runtime_error& e) {
            // what() ends at a NUL byte of the path.
            EXPECT_STREQ(e.what(), ("Cannot open file " + path).c_str());
        }
    }
}

}  // namespace
