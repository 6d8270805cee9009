// DbcParser: construction, number conversions, the top-level loop with its
// recovery, the header statements (VERSION, NS_, BS_, BU_) and the rule trace.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "test_dbc_parser.h"

namespace {

using namespace dbc_test;

// ---------------------------------------------------------------------------
// Number conversions

struct ConversionCase {
    // Becomes the test instance name through the lambda at the end of the instantiation, so each
    // name must be unique and a valid identifier.
    const char* name;
    char conversion;  // 'i' toInt64, 'u' toUInt64, 'd' toDouble
    // Passed to the conversion as is and never lexed, so it may hold text that no token could,
    // such as the empty string.
    std::string text;
    std::string value;  // the result as text
    bool finding;       // "Numeric value out of range or invalid: " + text
};

// Each conversion case builds its own parser, so findings from one case never reach another.
class DbcParserConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(DbcParserConversion, GivesTheValueOrAFindingAndZero) {
    const ConversionCase& c = GetParam();
    // The finding stands at the current token: BU_ at 2:3.
    DbcParser parser(SourceText{kName, "\n  BU_"});
    std::string value;
    // Integer results print through std::to_string. Any other letter takes the double path, which
    // num prints in the form the expected texts show: -2.5e-3 becomes -0.0025 and 1e5 becomes
    // 1e+05.
    switch (c.conversion) {
        // Reads the longest leading integer, so "1.5" gives 1 and "+7" gives 7. Text with no
        // digits, or text outside the int64 range by even one such as 9223372036854775808, gives 0
        // with one finding.
        case 'i': value = std::to_string(parser.toInt64(c.text)); break;
        // A leading minus wraps, so "-1" gives 18446744073709551615 with no finding, while a
        // magnitude past 18446744073709551615, signed or not, gives 0 and a finding.
        case 'u': value = std::to_string(parser.toUInt64(c.text)); break;
        // Overflow and underflow, including the subnormal 1e-310, give 0 with a finding.
        // 2.2250738585072014e-308, the smallest normal double, passes unchanged, and "1e5.5" stops
        // at the second dot.
        default: value = num(parser.toDouble(c.text)); break;
    }
    EXPECT_EQ(value, c.value);
    // Diagnostics are reduced to line, column and message so they compare with the expected
    // Finding list; the file field is not checked here.
    std::vector<Finding> findings;
    for (const Diagnostic& d : parser.getDiagnostics()) {
        findings.push_back(Finding{d.line, d.column, d.message});
    }
    std::vector<Finding> expected;
    // At most one finding is expected, and its text is the fixed prefix followed by the input
    // exactly as given.
    if (c.finding) {
        expected.push_back(Finding{2, 3, "Numeric value out of range or invalid: " + c.text});
    }
    EXPECT_EQ(findings, expected);
    EXPECT_EQ(parser.current.text, "BU_");  // conversions consume nothing
}

// Cases cover the bounds of each type: both int64 ends pass and one past either end fails, and for
// doubles the finding marks range loss in both directions.
INSTANTIATE_TEST_SUITE_P(
    Cases, DbcParserConversion,
    testing::Values(
        ConversionCase{"int_plain", 'i', "42", "42", false},
        ConversionCase{"int_signs", 'i', "-17", "-17", false},
        ConversionCase{"int_plus_sign", 'i', "+7", "7", false},
        ConversionCase{"int_longest_prefix", 'i', "1.5", "1", false},
        ConversionCase{"int_largest", 'i', "9223372036854775807", "9223372036854775807", false},
        ConversionCase{"int_smallest", 'i', "-9223372036854775808", "-9223372036854775808",
                       false},
        ConversionCase{"int_too_large", 'i', "9223372036854775808", "0", true},
        ConversionCase{"int_too_small", 'i', "-9223372036854775809", "0", true},
        ConversionCase{"int_no_digits", 'i', "x1", "0", true},
        ConversionCase{"int_empty", 'i', "", "0", true},
        ConversionCase{"uint_plain", 'u', "2147483648", "2147483648", false},
        ConversionCase{"uint_minus_one_wraps", 'u', "-1", "18446744073709551615", false},
        ConversionCase{"uint_largest", 'u', "18446744073709551615", "18446744073709551615",
                       false},
        ConversionCase{"uint_too_large", 'u', "18446744073709551616", "0", true},
        ConversionCase{"uint_twenty_nines", 'u', "99999999999999999999", "0", true},
        ConversionCase{"uint_negative_too_large", 'u', "-18446744073709551616", "0", true},
        ConversionCase{"uint_no_digits", 'u', "-", "0", true},
        ConversionCase{"double_plain", 'd', "0.125", "0.125", false},
        ConversionCase{"double_forms", 'd', "-2.5e-3", "-0.0025", false},
        ConversionCase{"double_leading_dot", 'd', ".5", "0.5", false},
        ConversionCase{"double_trailing_dot", 'd', "5.", "5", false},
        ConversionCase{"double_longest_prefix", 'd', "1e5.5", "1e+05", false},
        ConversionCase{"double_overflow", 'd', "1e400", "0", true},
        ConversionCase{"double_negative_overflow", 'd', "-1e400", "0", true},
        ConversionCase{"double_underflow_to_zero", 'd', "1e-400", "0", true},
        ConversionCase{"double_underflow_subnormal", 'd', "1e-310", "0", true},
        ConversionCase{"double_smallest_normal", 'd', "2.2250738585072014e-308",
                       "2.2250738585072014e-308", false},
        ConversionCase{"double_no_digits", 'd', "e5", "0", true}),
    [](const testing::TestParamInfo<ConversionCase>& info) { return info.param.name; });

// ---------------------------------------------------------------------------
// Top level and header statements

class DbcParserTopLevel : public testing::TestWithParam<ParseCase> {};

// Runs the statement-level cases through a whole parse. Their findings show the recovery rule:
// after one unexpected token, tokens are skipped with no further findings until a keyword such as
// VERSION, NS_, BS_ or BU_. BA_DEF_REL_, BA_DEF_DEF_REL_, BA_REL_ and SG_MUL_VAL_ are passed over.
TEST_P(DbcParserTopLevel, GivesRecordsAndFindings) { checkCase(GetParam()); }

// NS_ takes keywords and names alike until BS_, BO_ or BU_, so a following VAL_TABLE_ line gives
// VAL_TABLE_ and T to the list, and the number 1 at 2:14 is then reported. BS_ with only a
// baudrate reports the missing ':' and ',' both at the BU_ that follows and keeps 0 for the rest.
// -1 and 4294967297 keep their low 32 bits, 4294967295 and 1. Lexer findings, such as the
// unterminated string at 2:9, come after the parser's.
INSTANTIATE_TEST_SUITE_P(
    Cases, DbcParserTopLevel,
    testing::Values(
        ParseCase{"empty", "", "", {}},
        ParseCase{"blanks_and_comments_only", "  // a\n/* b\n */\t\r\n", "", {}},
        ParseCase{"semicolons_only", ";\n;;", "", {}},
        ParseCase{"version", "VERSION \"1.0 beta\"", "version '1.0 beta'\n", {}},
        ParseCase{"version_followed_by_a_number",
                  "VERSION 12\nBU_: A",
                  "nodes ['A']\n",
                  {{1, 9, "Expected version string after VERSION"},
                   {1, 9, "Unexpected token at top-level: 12"}}},
        ParseCase{"new_symbols_end_at_bs",
                  "VERSION \"1.0\"\nNS_ : CM_ BA_ BS_:",
                  "version '1.0'\nnew_symbols ['CM_', 'BA_']\n",
                  {}},
        ParseCase{"new_symbols_take_keywords_and_identifiers",
                  "NS_ :\n\tNS_DESC_\n\tCM_\n\tBA_DEF_REL_\n\tBU_SG_REL_\n\tSG_MUL_VAL_\n"
                  "\tNS_\nBU_:",
                  "new_symbols ['NS_DESC_', 'CM_', 'BA_DEF_REL_', 'BU_SG_REL_', "
                  "'SG_MUL_VAL_', 'NS_']\n",
                  {}},
        ParseCase{"new_symbols_end_at_bo", "NS_ : A BO_ 1 M: 1 N",
                  "new_symbols ['A']\nmessage 1 'M' size=1 transmitter='N'\n", {}},
        ParseCase{"new_symbols_swallow_a_statement_without_end_keyword",
                  "NS_ : A\nVAL_TABLE_ T 1 \"one\" ;\nBU_: N",
                  "new_symbols ['A', 'VAL_TABLE_', 'T']\nnodes ['N']\n",
                  {{2, 14, "Unexpected token at top-level: 1"}}},
        ParseCase{"new_symbols_without_colon",
                  "NS_ A B",
                  "new_symbols ['A', 'B']\n",
                  {{1, 5, "Expected ':' after NS_ (got 'A')"}}},
        ParseCase{"bit_timing_full", "BS_: 500000:12,34", "bit_timing 500000 12 34\n", {}},
        ParseCase{"bit_timing_empty", "BS_:\nBU_: A", "nodes ['A']\n", {}},
        ParseCase{"bit_timing_baudrate_only",
                  "BS_: 500\nBU_: A",
                  "bit_timing 500 0 0\nnodes ['A']\n",
                  {{2, 1, "Expected ':' after baudrate (got 'BU_')"},
                   {2, 1, "Expected ',' after btr1 (got 'BU_')"}}},
        ParseCase{"bit_timing_without_btr1", "BS_: 500: ,7", "bit_timing 500 0 7\n", {}},
        ParseCase{"bit_timing_without_colon",
                  "BS_ 1:2,3",
                  "bit_timing 1 2 3\n",
                  {{1, 5, "Expected ':' after BS_ (got '1')"}}},
        ParseCase{"bit_timing_keeps_low_32_bits",
                  "BS_: -1:-2,4294967297",
                  "bit_timing 4294967295 -2 1\n",
                  {}},
        ParseCase{"bit_timing_baudrate_out_of_range",
                  "BS_: 99999999999999999999:1,2",
                  "bit_timing 0 1 2\n",
                  {{1, 6, "Numeric value out of range or invalid: 99999999999999999999"}}},
        ParseCase{"nodes", "BU_: ECU Dash\tGateway\n", "nodes ['ECU', 'Dash', 'Gateway']\n", {}},
        ParseCase{"nodes_end_at_a_keyword",
                  "BU_: N1 N2 INT N3\nBU_: N4",
                  "nodes ['N1', 'N2', 'N4']\n",
                  {{1, 12, "Unexpected token at top-level: INT"}}},
        ParseCase{"nodes_without_colon",
                  "BU_ N1 N2",
                  "nodes ['N1', 'N2']\n",
                  {{1, 5, "Expected ':' after BU_ (got 'N1')"}}},
        ParseCase{"signal_lines_outside_a_message",
                  " SG_ A : 0|8@1+ (1,0) [0|0] \"\" X\n SG_ B : 8|8@1+ (1,0) [0|0] \"\" X\nBU_: N",
                  "nodes ['N']\n",
                  {{1, 2, "Unexpected token at top-level: SG_"}}},
        ParseCase{"recovery_passes_over_statements_outside_the_sync_set",
                  "= BA_DEF_REL_ BU_SG_REL_ \"R\" STRING;\n"
                  "BA_DEF_DEF_REL_ \"R\" \"x\";\n"
                  "BA_REL_ \"R\" BU_SG_REL_ N SG_ 1 S \"y\";\n"
                  "SG_MUL_VAL_ 1 S M 0-0;\n"
                  "BU_: N",
                  "nodes ['N']\n",
                  {{1, 1, "Unexpected token at top-level: ="}}},
        ParseCase{"recovery_stops_at_each_sync_keyword",
                  "x VERSION \"v\" y NS_ : z BS_: w BU_: A",
                  "version 'v'\nnew_symbols ['z']\nnodes ['A']\n",
                  {{1, 1, "Unexpected token at top-level: x"},
                   {1, 15, "Unexpected token at top-level: y"},
                   {1, 30, "Unexpected token at top-level: w"}}},
        ParseCase{"unknown_bytes_and_punctuation",
                  "{ } ( ) : , @ | [ ] + - . / #",
                  "",
                  {{1, 1, "Unexpected token at top-level: {"}}},
        ParseCase{"lexer_findings_come_after_the_parsers",
                  "x\nVERSION \"1.0",
                  "version '1.0'\n",
                  {{1, 1, "Unexpected token at top-level: x"},
                   {2, 9, "Unterminated string literal"}}}),
    caseName);

// Keywords that start no statement are unexpected at the top level like any
// other token; recovery then resumes at the next statement keyword.
class DbcParserNotAStatement : public testing::TestWithParam<const char*> {};

// Each keyword is followed by a number, a string and ';'. The single finding at 1:1 and the intact
// node list show that recovery skips all three without a finding and stops at BU_.
TEST_P(DbcParserNotAStatement, IsReportedAndSkipped) {
    const std::string keyword = GetParam();
    const Parsed parsed = parseText(keyword + " 1 \"x\" ;\nBU_: N");
    EXPECT_EQ(describe(parsed.file), "nodes ['N']\n");
    EXPECT_EQ(parsed.findings,
              std::vector<Finding>{(Finding{1, 1, "Unexpected token at top-level: " + keyword})});
}

// SG_ belongs inside a message, the type names belong to BA_DEF_, and the relation kinds belong to
// the relation statements; none of them opens a statement at the top level.
INSTANTIATE_TEST_SUITE_P(Keywords, DbcParserNotAStatement,
                         testing::Values("SG_", "ENVVAR_DATA_", "CAT_DEF_", "CAT_", "SGTYPE_",
                                         "INT", "HEX", "FLOAT", "STRING", "ENUM", "BU_SG_REL_",
                                         "BU_EV_REL_", "BU_BO_REL_"));

// Building from a path reads the file in the constructor; that path becomes the result's filename
// and the file of each diagnostic.
TEST(DbcParser, ReadsTheNamedFileAndUsesItsPathInFindings) {
    TempFile file("BU_: A\nVERSION 1\n");
    DbcParser parser(file.path());
    const DbcFile result = parser.parse();
    EXPECT_EQ(result.filename, file.path());
    // VERSION 1 gives two findings: the missing version string comes first, then the 1 itself at
    // the top level.
    ASSERT_EQ(parser.getDiagnostics().size(), 2u);
    EXPECT_EQ(parser.getDiagnostics()[0].file, file.path());
    EXPECT_EQ(parser.getDiagnostics()[0].message, "Expected version string after VERSION");
    EXPECT_EQ(describe(result), "nodes ['A']\n");
}

// The constructor throws before any parse, so no parser object exists when the file cannot be
// read.
TEST(DbcParser, UnreadablePathThrowsCannotOpen) {
    try {
        DbcParser parser("/nonexistent/folder/file.dbc");
        // Reached only if the constructor returns; the message checked below is "Cannot open file
        // " followed by the path as given.
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Cannot open file /nonexistent/folder/file.dbc");
    }
}

// The constructor already holds the first token, so rules can look at current before parse is
// called. Line and column are 1-based, giving 2:3 after a newline and two blanks.
TEST(DbcParser, ConstructionReadsTheFirstToken) {
    DbcParser parser(SourceText{kName, "\n  BU_:"});
    EXPECT_EQ(parser.current.type, DbcTokenType::KwBu);
    EXPECT_EQ(parser.current.line, 2u);
    EXPECT_EQ(parser.current.column, 3u);
    EXPECT_EQ(parser.filename, kName);
    EXPECT_TRUE(parser.getDiagnostics().empty());
    EXPECT_FALSE(parser.trace);
}

// The parser is not rewound: a second parse starts at the end of the text,
// drops the first parse's findings and repeats the lexer's.
TEST(DbcParser, SecondParseReturnsAnEmptyFileWithTheLexerFindingsOnly) {
    // The opening quote never closes, so the lexer makes the rest of the text one string token,
    // which the top level reports with its whole text.
    DbcParser parser(SourceText{kName, "\"open BU_: A"});
    const DbcFile first = parser.parse();
    ASSERT_EQ(parser.getDiagnostics().size(), 2u);
    EXPECT_EQ(parser.getDiagnostics()[0].message, "Unexpected token at top-level: open BU_: A");
    EXPECT_EQ(parser.getDiagnostics()[1].message, "Unterminated string literal");

    const DbcFile second = parser.parse();
    EXPECT_EQ(second.filename, kName);
    EXPECT_EQ(describe(second), "");
    ASSERT_EQ(parser.getDiagnostics().size(), 1u);
    EXPECT_EQ(parser.getDiagnostics()[0].message, "Unterminated string literal");
    // The position is that of the opening quote, 1:1, not where the second parse starts.
    EXPECT_EQ(parser.getDiagnostics()[0].line, 1u);
    EXPECT_EQ(parser.getDiagnostics()[0].column, 1u);
}

// ---------------------------------------------------------------------------
// Rule trace

struct TraceCase {
    const char* name;
    std::string input;
    // Expected standard output, compared byte for byte, so every space, quote and newline counts.
    std::string trace;
};

class DbcParserTrace : public testing::TestWithParam<TraceCase> {};

// The second argument to parseText turns tracing on, and the returned trace holds the text the
// parse produced.
TEST_P(DbcParserTrace, IsWrittenByteForByte) {
    EXPECT_EQ(parseText(GetParam().input, true).trace, GetParam().trace);
}

// Each top-level dispatch writes one line with the token text and its line:column. A rule adds
// ENTER at its keyword and EXIT at the first token after it, indented two spaces per nesting
// level, so parseSignal's lines sit inside parseMessage's. Tokens skipped in recovery, here Y and
// ';', write nothing. String tokens appear without their quotes but with backslashes as written.
INSTANTIATE_TEST_SUITE_P(
    Cases, DbcParserTrace,
    testing::Values(
        TraceCase{"empty_file_writes_nothing", " // only a comment\n", ""},
        TraceCase{"version",
                  "VERSION \"1.0\"\n",
                  "[TRACE] Top-level: VERSION at 1:1 ('VERSION')\n"
                  "[TRACE] ENTER parseVersion at 1:1 ('VERSION')\n"
                  "[TRACE] EXIT at 2:1 ('<EOF>')\n"},
        TraceCase{"semicolons_get_a_top_level_line_each",
                  ";\n ;",
                  "[TRACE] Top-level: ; at 1:1 (';')\n"
                  "[TRACE] Top-level: ; at 2:2 (';')\n"},
        TraceCase{"signals_nest_inside_their_message",
                  "BO_ 5 M: 1 N\n SG_ A : 0|8@1+ (1,0) [0|0] \"\" R\n;",
                  "[TRACE] Top-level: BO_ at 1:1 ('BO_')\n"
                  "[TRACE] ENTER parseMessage at 1:1 ('BO_')\n"
                  "  [TRACE] ENTER parseSignal at 2:2 ('SG_')\n"
                  "  [TRACE] EXIT at 3:1 (';')\n"
                  "[TRACE] EXIT at 3:1 (';')\n"
                  "[TRACE] Top-level: ; at 3:1 (';')\n"},
        TraceCase{"skipped_tokens_are_not_traced",
                  "X Y ;\nBU_: A",
                  "[TRACE] Top-level: X at 1:1 ('X')\n"
                  "[TRACE] Top-level: BU_ at 2:1 ('BU_')\n"
                  "[TRACE] ENTER parseNodes at 2:1 ('BU_')\n"
                  "[TRACE] EXIT at 2:7 ('<EOF>')\n"},
        TraceCase{"token_text_stands_raw",
                  "VERSION \"a\" \"it's \\\"q\\\"\"",
                  "[TRACE] Top-level: VERSION at 1:1 ('VERSION')\n"
                  "[TRACE] ENTER parseVersion at 1:1 ('VERSION')\n"
                  "[TRACE] EXIT at 1:13 ('it's \\\"q\\\"')\n"
                  "[TRACE] Top-level: it's \\\"q\\\" at 1:13 ('it's \\\"q\\\"')\n"}),
    [](const testing::TestParamInfo<TraceCase>& info) { return info.param.name; });

// Every statement rule traces under its own name, entered at its keyword.
struct RuleNameCase {
    std::string statement;  // one line, starting with its keyword
    // The method name that must follow ENTER; BA_DEF_DEF_ and BA_DEF_DEF_REL_ both expect
    // parseAttributeDefault.
    const char* rule;
};

class DbcParserRuleName : public testing::TestWithParam<RuleNameCase> {};

TEST_P(DbcParserRuleName, EntersAtTheKeywordAndExitsAtTheNextToken) {
    const RuleNameCase& c = GetParam();
    // The keyword is the text before the first blank, such as BA_DEF_REL_, and must match the
    // token at 1:1.
    const std::string keyword = c.statement.substr(0, c.statement.find(' '));
    // The trailing newline puts the end of text at 2:1, which is where every EXIT line is
    // expected.
    const Parsed parsed = parseText(c.statement + "\n", true);
    EXPECT_EQ(parsed.trace, "[TRACE] Top-level: " + keyword + " at 1:1 ('" + keyword + "')\n" +
                                "[TRACE] ENTER " + c.rule + " at 1:1 ('" + keyword + "')\n" +
                                "[TRACE] EXIT at 2:1 ('<EOF>')\n");
    // Each sample statement is complete, so none may produce a finding.
    EXPECT_EQ(parsed.findings, std::vector<Finding>{});
}

INSTANTIATE_TEST_SUITE_P(
    Rules, DbcParserRuleName,
    testing::Values(
        RuleNameCase{"VERSION \"1\"", "parseVersion"},
        RuleNameCase{"NS_ : A", "parseNewSymbols"},
        RuleNameCase{"BS_ : 1:2,3", "parseBitTiming"},
        RuleNameCase{"BU_ : A", "parseNodes"},
        RuleNameCase{"BO_ 1 M: 8 N", "parseMessage"},
        RuleNameCase{"VAL_TABLE_ T 1 \"a\";", "parseValueTable"},
        RuleNameCase{"VAL_ 1 S 1 \"a\";", "parseObjectValueTable"},
        RuleNameCase{"EV_ V: 0 [0|1] \"\" 0 1 D N;", "parseEnvironmentVariable"},
        RuleNameCase{"SIG_GROUP_ 1 G 1 : S;", "parseSignalGroup"},
        RuleNameCase{"SIG_VALTYPE_ 1 S : 1;", "parseSignalExtendedValueType"},
        RuleNameCase{"BO_TX_BU_ 1 : A;", "parseMessageTransmitter"},
        RuleNameCase{"SG_MUL_VAL_ 1 S M 1-1;", "parseSignalMultiplexValue"},
        RuleNameCase{"CM_ \"c\";", "parseComment"},
        RuleNameCase{"BA_DEF_ \"A\" STRING;", "parseAttributeDefinition"},
        RuleNameCase{"BA_DEF_REL_ BU_SG_REL_ \"A\" STRING;", "parseRelationAttributeDefinition"},
        RuleNameCase{"BA_DEF_DEF_ \"A\" 1;", "parseAttributeDefault"},
        RuleNameCase{"BA_DEF_DEF_REL_ \"A\" 1;", "parseAttributeDefault"},
        RuleNameCase{"BA_ \"A\" 1;", "parseAttributeValue"},
        RuleNameCase{"BA_REL_ \"A\" BU_BO_REL_ N BO_ 1 2;", "parseRelationAttributeValue"}),
    [](const testing::TestParamInfo<RuleNameCase>& info) {
        // The index prefix keeps names unique where two cases share a rule: cases 15 and 16 give
        // 15_parseAttributeDefault and 16_parseAttributeDefault.
        return std::to_string(info.index) + "_" + info.param.rule;
    });

// Calls the rule methods directly, without parse, to observe the depth counter between rules.
TEST(DbcParserTrace, DepthIsCountedWithTracingOffAndLaterLinesAreNotIndented) {
    DbcParser parser(SourceText{kName, "BO_ 1 M: 1 N\n SG_ A : 0|8@1+ (1,0) [0|0] \"\" R\nBU_: X"});
    // Output after this point is read back through out.text(); nothing is expected until tracing
    // is on.
    CapturedStdout out;
    // Stop inside the file: parse the message with tracing off, then the
    // nodes with tracing on, through the rules directly.
    DbcFile file;
    // With tracing off nothing is written, yet the rule still consumes the message and its SG_
    // line, leaving BU_ at 3:1 as current.
    parser.parseMessage(file);
    // Depth still rises and falls in step with the rules while tracing is off, so it is back at 0
    // here.
    EXPECT_EQ(parser.trace_depth, 0);
    EXPECT_EQ(out.text(), "");
    parser.setTrace(true);
    // The ENTER line has no indent, since depth was back at 0 after the untraced message.
    parser.parseNodes(file);
    EXPECT_EQ(out.text(),
              "[TRACE] ENTER parseNodes at 3:1 ('BU_')\n"
              "[TRACE] EXIT at 3:7 ('<EOF>')\n");
}

}  // namespace
