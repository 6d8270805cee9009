// DbcParser: messages with their signals, value tables, environment
// variables, signal groups, signal value types, transmitters and SG_MUL_VAL_.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_dbc_parser.h"

namespace {

using namespace dbc_test;

// The nine expectations in the order the parser meets them on a signal line: the colon after the
// name, '|' between start and size, '@' before the byte order, the parentheses and comma around
// factor and offset, then '[', '|', ']' around minimum and maximum. "Expected '|'" appears twice
// because both pairs use that separator.
const std::string kSignalCutFindings[] = {
    "Expected ':' after signal name", "Expected '|'", "Expected '@'",
    "Expected '('",                   "Expected ','", "Expected ')'",
    "Expected '['",                   "Expected '|'", "Expected ']'",
};

// The nine expectations of a signal line from the colon to ']', all failing
// at one token.
std::vector<Finding> nineAt(std::uint64_t line, std::uint64_t column, const std::string& got) {
    // Every message gets the same line, column and token. The cut cases below show that the parser
    // reports each remaining expectation at the one token it stopped on and does not step past it.
    std::vector<Finding> findings;
    for (const std::string& message : kSignalCutFindings) {
        findings.push_back(Finding{line, column, message + " (got '" + got + "')"});
    }
    return findings;
}

// Takes the vector by value and returns it, so a case initializer can append one more finding to
// nineAt's result in a single expression.
std::vector<Finding> plus(std::vector<Finding> findings, const Finding& last) {
    findings.push_back(last);
    return findings;
}

// Each ParseCase holds a name, an input text, the expected record dump and the expected findings.
// checkCase compares both the records and the findings against the parser's output.
class DbcParserMessage : public testing::TestWithParam<ParseCase> {};

// One test body serves every case; the cases differ only in their data.
TEST_P(DbcParserMessage, GivesRecordsAndFindings) { checkCase(GetParam()); }

// Columns are 1-based. In "BO_ 100 Msg 8 Node", the '8' sits at column 13, which is where the
// missing colon is reported. In the low-32-bits case, 4294967297 (2^32+1) becomes id 1, 4294967295
// becomes size -1 and 4294967304 (2^32+8) becomes size 8. A word that is not an indicator, such as
// "mM", stops the signal at column 8 and is taken as its receiver, so every later field keeps its
// default. The colon at column 11 is then left to the top level. A lone ';' ends the message, so a
// following SG_ belongs to no message and is reported at the top level.
INSTANTIATE_TEST_SUITE_P(
    Cases, DbcParserMessage,
    testing::Values(
        ParseCase{"messages_with_signals",
                  "BO_ 100 Engine: 8 ECU\n"
                  " SG_ Speed : 0|16@1+ (0.1,-5) [0|6553.5] \"km/h\" Dash, Gateway\n"
                  " SG_ Mode M : 16|2@0- (1,0) [-2|1] \"\" Dash\n"
                  " SG_ Val m1 : 18|4@1+ (2,0.5) [0|15] \"\" Vector__XXX\n"
                  "\n"
                  "BO_ 2147483649 Ext: 0 Vector__XXX\n",
                  "message 100 'Engine' size=8 transmitter='ECU'\n"
                  "  signal 'Speed' mux='' start=0 size=16 order=1 sign=+ factor=0.1 offset=-5 "
                  "min=0 max=6553.5 unit='km/h' receivers=['Dash', 'Gateway']\n"
                  "  signal 'Mode' mux='M' start=16 size=2 order=0 sign=- factor=1 offset=0 "
                  "min=-2 max=1 unit='' receivers=['Dash']\n"
                  "  signal 'Val' mux='m1' start=18 size=4 order=1 sign=+ factor=2 offset=0.5 "
                  "min=0 max=15 unit='' receivers=['Vector__XXX']\n"
                  "message 2147483649 'Ext' size=0 transmitter='Vector__XXX'\n",
                  {}},
        ParseCase{"message_without_colon",
                  "BO_ 100 Msg 8 Node",
                  "message 100 'Msg' size=8 transmitter='Node'\n",
                  {{1, 13, "Expected ':' after message name (got '8')"}}},
        ParseCase{"semicolon_after_a_message_is_skipped",
                  "BO_ 1 A: 2 N;\nBO_ 2 B: 3 N",
                  "message 1 'A' size=2 transmitter='N'\nmessage 2 'B' size=3 transmitter='N'\n",
                  {}},
        ParseCase{"signal_line_after_another_statement_belongs_to_no_message",
                  "BO_ 1 A: 2 N\n;\n SG_ S : 0|8@1+ (1,0) [0|0] \"\" R\nBU_: X",
                  "nodes ['X']\nmessage 1 'A' size=2 transmitter='N'\n",
                  {{3, 2, "Unexpected token at top-level: SG_"}}},
        ParseCase{"signal_named_M_without_sign",
                  "BO_ 1 A: 1 N\n SG_ M : 0|8@1 (1,0) [0|0] \"\" R",
                  "message 1 'A' size=1 transmitter='N'\n"
                  "  signal 'M' mux='' start=0 size=8 order=1 sign=+ factor=1 offset=0 min=0 "
                  "max=0 unit='' receivers=['R']\n",
                  {}},
        ParseCase{"empty_parentheses",
                  "BO_ 1 A: 1 N\n SG_ S : 0|8@1+ () [1|2] \"\" R",
                  "message 1 'A' size=1 transmitter='N'\n"
                  "  signal 'S' mux='' start=0 size=8 order=1 sign=+ factor=1 offset=0 min=1 "
                  "max=2 unit='' receivers=['R']\n",
                  {{2, 18, "Expected ',' (got ')')"}}},
        ParseCase{"receivers_separated_by_commas",
                  "BO_ 1 A: 1 N\n SG_ S : 0|8@1+ (1,0) [0|0] \"\" R1, R2,,R3 R4",
                  "message 1 'A' size=1 transmitter='N'\n"
                  "  signal 'S' mux='' start=0 size=8 order=1 sign=+ factor=1 offset=0 min=0 "
                  "max=0 unit='' receivers=['R1', 'R2', 'R3']\n",
                  {{2, 43, "Unexpected token at top-level: R4"}}},
        ParseCase{"receiver_list_starting_with_a_comma",
                  "BO_ 1 A: 1 N\n SG_ S : 0|8@1+ (1,0) [0|0] \"\" ,R",
                  "message 1 'A' size=1 transmitter='N'\n"
                  "  signal 'S' mux='' start=0 size=8 order=1 sign=+ factor=1 offset=0 min=0 "
                  "max=0 unit='' receivers=[]\n",
                  {{2, 32, "Unexpected token at top-level: ,"}}},
        ParseCase{"word_after_the_name_that_is_no_indicator",
                  "BO_ 1 M: 8 N\n SG_ S mM : 0|8@1+ (1,0) [0|0] \"\" R",
                  "message 1 'M' size=8 transmitter='N'\n"
                  "  signal 'S' mux='' start=0 size=0 order=0 sign=+ factor=1 offset=0 min=0 "
                  "max=0 unit='' receivers=['mM']\n",
                  plus(nineAt(2, 8, "mM"), {2, 11, "Unexpected token at top-level: :"})},
        ParseCase{"message_id_out_of_range",
                  "BO_ 99999999999999999999 Big: 8 N",
                  "message 0 'Big' size=8 transmitter='N'\n",
                  {{1, 5, "Numeric value out of range or invalid: 99999999999999999999"}}},
        ParseCase{"numbers_keep_their_low_32_bits",
                  "BO_ 4294967297 A: 4294967295 N\n"
                  " SG_ S : -3|4294967304@-1+ (1e2,-0.25) [-1e-3|.5] \"\" R",
                  "message 1 'A' size=-1 transmitter='N'\n"
                  "  signal 'S' mux='' start=-3 size=8 order=-1 sign=+ factor=100 offset=-0.25 "
                  "min=-0.001 max=0.5 unit='' receivers=['R']\n",
                  {}},
        ParseCase{"signal_number_out_of_range",
                  "BO_ 1 A: 1 N\n SG_ S : 0|8@1+ (1e999,0) [0|0] \"\" R",
                  "message 1 'A' size=1 transmitter='N'\n"
                  "  signal 'S' mux='' start=0 size=8 order=1 sign=+ factor=0 offset=0 min=0 "
                  "max=0 unit='' receivers=['R']\n",
                  {{2, 18, "Numeric value out of range or invalid: 1e999"}}},
        ParseCase{"message_cut_after_its_name",
                  "BO_ 1 A",
                  "message 1 'A' size=0 transmitter=''\n",
                  {{1, 8, "Expected ':' after message name (got '<EOF>')"}}},
        ParseCase{"signal_line_cut_after_its_name",
                  "BO_ 1 A: 1 N\n SG_ S",
                  "message 1 'A' size=1 transmitter='N'\n"
                  "  signal 'S' mux='' start=0 size=0 order=0 sign=+ factor=1 offset=0 min=0 "
                  "max=0 unit='' receivers=[]\n",
                  nineAt(2, 7, "<EOF>")}),
    caseName);

// The word after a signal's name decides its multiplexer indicator.
struct IndicatorCase {
    // Used as the generated test name, so it must be unique and a valid identifier.
    const char* name;
    // A space inside this text lets the lexer see two tokens, as in "m 5".
    std::string written;    // between the signal name and the colon
    std::string indicator;  // multiplexer_indicator
    // An empty text means the whole line must parse with no findings at all.
    std::string first;      // first finding, or empty for none
    // The word after the name starts at column 8 of " SG_ S ...". A token after a space and a
    // one-letter word, as in "m 2.5", starts at column 10.
    std::uint64_t column;   // column of the first finding on line 2
};

// Parameterized on IndicatorCase rather than ParseCase, because only the indicator and the first
// finding are checked.
class DbcParserIndicator : public testing::TestWithParam<IndicatorCase> {};

// Builds a one-message, one-signal text with c.written between the signal name and the colon. The
// rest of the line is fixed and valid, so any finding comes from the indicator.
TEST_P(DbcParserIndicator, IsTakenOnlyInItsForms) {
    const IndicatorCase& c = GetParam();
    const Parsed parsed =
        parseText("BO_ 1 A: 1 N\n SG_ S " + c.written + " : 0|8@1+ (1,0) [0|0] \"\" R\n");
    // These are ASSERTs rather than EXPECTs so that the indexing below never reaches past an empty
    // vector. A failed indicator still leaves one signal, as the "mM" case shows.
    ASSERT_EQ(parsed.file.messages.size(), 1u);
    ASSERT_EQ(parsed.file.messages[0].signals.size(), 1u);
    EXPECT_EQ(parsed.file.messages[0].signals[0].multiplexer_indicator, c.indicator);
    // With no finding expected, the whole list must be empty, not just its head.
    if (c.first.empty()) {
        EXPECT_EQ(parsed.findings, std::vector<Finding>{});
    } else {
        // Only the first finding is compared. The later expectations that fail on the same stray
        // token are left to the ParseCase suites.
        ASSERT_FALSE(parsed.findings.empty());
        EXPECT_EQ(parsed.findings[0], (Finding{2, c.column, c.first}));
    }
}

// "m" followed by a separate integer joins into one indicator, so "m 5" becomes "m5". "m" followed
// by a float keeps just "m" and the float fails the colon check. "M" never takes a number, whether
// separate ("M 5") or attached ("M1"). Only the forms m, m<digits>, m<digits>M and M are accepted;
// any other word, such as "m1MM", yields an empty indicator.
INSTANTIATE_TEST_SUITE_P(
    Forms, DbcParserIndicator,
    testing::Values(
        IndicatorCase{"multiplexer", "M", "M", "", 0},
        IndicatorCase{"m_alone", "m", "m", "", 0},
        IndicatorCase{"m_then_integer", "m 5", "m5", "", 0},
        IndicatorCase{"m_digits", "m0", "m0", "", 0},
        IndicatorCase{"m_many_digits", "m12", "m12", "", 0},
        IndicatorCase{"m_digits_M", "m3M", "m3M", "", 0},
        IndicatorCase{"m_then_float", "m 2.5", "m",
                      "Expected ':' after signal name (got '2.5')", 10},
        IndicatorCase{"M_then_integer", "M 5", "M",
                      "Expected ':' after signal name (got '5')", 10},
        IndicatorCase{"mM", "mM", "", "Expected ':' after signal name (got 'mM')", 8},
        IndicatorCase{"Mx", "Mx", "", "Expected ':' after signal name (got 'Mx')", 8},
        IndicatorCase{"m1x", "m1x", "", "Expected ':' after signal name (got 'm1x')", 8},
        IndicatorCase{"m1MM", "m1MM", "", "Expected ':' after signal name (got 'm1MM')", 8},
        IndicatorCase{"capital_M_digits", "M1", "",
                      "Expected ':' after signal name (got 'M1')", 8}),
    [](const testing::TestParamInfo<IndicatorCase>& info) { return info.param.name; });

// Covers VAL_TABLE_ and VAL_; both produce value_table records in one list.
class DbcParserValueTable : public testing::TestWithParam<ParseCase> {};

TEST_P(DbcParserValueTable, GivesRecordsAndFindings) { checkCase(GetParam()); }

// A VAL_ table tied to a signal is named "<id> <signal>", using the converted id. So 0100 gives
// 100, 4294967396 (2^32+100) also gives 100, and -1 gives 4294967295. A description with no value
// before it ends the table: the missing ';' and the stray token are both reported at that token's
// column. A number right after the id leaves the name empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, DbcParserValueTable,
    testing::Values(
        ParseCase{"value_table",
                  "VAL_TABLE_ Gear 0 \"P\" 1 \"R\" 2.5 \"half\" -1 \"neg\" ;",
                  "value_table 'Gear' {0='P', 1='R', 2.5='half', -1='neg'}\n",
                  {}},
        ParseCase{"value_without_description",
                  "VAL_TABLE_ T 1 2 \"two\";",
                  "value_table 'T' {1='', 2='two'}\n",
                  {}},
        ParseCase{"description_without_value",
                  "VAL_TABLE_ T 1 \"one\" \"stray\" ;",
                  "value_table 'T' {1='one'}\n",
                  {{1, 22, "Expected ';' after VAL_TABLE_ (got 'stray')"},
                   {1, 22, "Unexpected token at top-level: stray"}}},
        ParseCase{"value_table_cut_off",
                  "VAL_TABLE_ T",
                  "value_table 'T' {}\n",
                  {{1, 13, "Expected ';' after VAL_TABLE_ (got '<EOF>')"}}},
        ParseCase{"signal_table_named_by_id_and_signal",
                  "VAL_ 100 Speed 0 \"stop\" 1 \"go\" ;",
                  "value_table '100 Speed' {0='stop', 1='go'}\n",
                  {}},
        ParseCase{"signal_table_id_is_converted_before_naming",
                  "VAL_ 0100 Speed 1 \"a\";\nVAL_ 4294967396 Speed 2 \"b\";\nVAL_ -1 S 3 \"c\";",
                  "value_table '100 Speed' {1='a'}\n"
                  "value_table '100 Speed' {2='b'}\n"
                  "value_table '4294967295 S' {3='c'}\n",
                  {}},
        ParseCase{"signal_table_id_out_of_range",
                  "VAL_ 99999999999999999999 S 1 \"a\";",
                  "value_table '0 S' {1='a'}\n",
                  {{1, 6, "Numeric value out of range or invalid: 99999999999999999999"}}},
        ParseCase{"id_followed_by_a_number",
                  "VAL_ 100 1 \"a\" ;",
                  "value_table '' {1='a'}\n",
                  {}},
        ParseCase{"environment_variable_table",
                  "VAL_ EnvVar1 0 \"off\" 1 \"on\";",
                  "value_table 'EnvVar1' {0='off', 1='on'}\n",
                  {}},
        ParseCase{"object_table_description_without_value",
                  "VAL_ \"x\" ;",
                  "value_table '' {}\n",
                  {{1, 6, "Expected ';' after VAL_ (got 'x')"},
                   {1, 6, "Unexpected token at top-level: x"}}},
        ParseCase{"tables_of_both_kinds_keep_file_order",
                  "VAL_TABLE_ A 1 \"a\";\nVAL_ 5 S 2 \"b\";\nVAL_TABLE_ B 3 \"c\";",
                  "value_table 'A' {1='a'}\nvalue_table '5 S' {2='b'}\nvalue_table 'B' {3='c'}\n",
                  {}}),
    caseName);

// Statements that stand apart from BO_: environment variables, signal groups, signal value types,
// extra transmitters and multiplex value ranges.
class DbcParserMessageExtras : public testing::TestWithParam<ParseCase> {};

TEST_P(DbcParserMessageExtras, GivesRecordsAndFindings) { checkCase(GetParam()); }

// In EV_, one number after the unit is the initial value and a second is the id. With both
// present, the next word is taken as the access type and is not a node; any number after it is
// skipped. A comma in a SIG_GROUP_ list ends the list, and the comma is then reported twice at one
// column. SG_MUL_VAL_ is read up to its ';' and adds no record. Only one range is read, so ", 4-5"
// is left over, and the BU_ line after it still parses.
INSTANTIATE_TEST_SUITE_P(
    Cases, DbcParserMessageExtras,
    testing::Values(
        ParseCase{"environment_variable",
                  "EV_ EngineTemp: 0 [-40|215] \"degC\" 20 7 DUMMY_NODE_VECTOR0 ECU, Dash;",
                  "environment_variable 'EngineTemp' type=0 min=-40 max=215 unit='degC' "
                  "initial=20 id=7 access=['ECU', 'Dash']\n",
                  {}},
        ParseCase{"environment_variable_lone_number_is_the_initial_value",
                  "EV_ V: 1 [0|1.5] \"\" 5;",
                  "environment_variable 'V' type=1 min=0 max=1.5 unit='' initial=5 id=0 "
                  "access=[]\n",
                  {}},
        ParseCase{"environment_variable_first_node_taken_as_access_type",
                  "EV_ V: 0 [0|1] \"\" 1 2 N1 N2;",
                  "environment_variable 'V' type=0 min=0 max=1 unit='' initial=1 id=2 "
                  "access=['N2']\n",
                  {}},
        ParseCase{"environment_variable_number_after_access_type_is_dropped",
                  "EV_ V: 0 [0|1] \"\" 0 3 ACCESS 8000 N1;",
                  "environment_variable 'V' type=0 min=0 max=1 unit='' initial=0 id=3 "
                  "access=['N1']\n",
                  {}},
        ParseCase{"environment_variable_without_colon",
                  "EV_ V 0 [0|1] \"\" 0 1 A;",
                  "environment_variable 'V' type=0 min=0 max=1 unit='' initial=0 id=1 "
                  "access=[]\n",
                  {{1, 7, "Expected ':' after EV_ name (got '0')"}}},
        ParseCase{"environment_variable_cut_off",
                  "EV_ V:",
                  "environment_variable 'V' type=0 min=0 max=0 unit='' initial=0 id=0 "
                  "access=[]\n",
                  {{1, 7, "Expected '[' (got '<EOF>')"},
                   {1, 7, "Expected '|' (got '<EOF>')"},
                   {1, 7, "Expected ']' (got '<EOF>')"},
                   {1, 7, "Expected ';' after EV_ (got '<EOF>')"}}},
        ParseCase{"signal_group",
                  "SIG_GROUP_ 2147483748 Grp -2 : S1 S2 S3;",
                  "signal_group 2147483748 'Grp' value=-2 signals=['S1', 'S2', 'S3']\n",
                  {}},
        ParseCase{"signal_group_names_separated_by_commas",
                  "SIG_GROUP_ 100 G 1 : S1, S2;",
                  "signal_group 100 'G' value=1 signals=['S1']\n",
                  {{1, 24, "Expected ';' after SIG_GROUP_ (got ',')"},
                   {1, 24, "Unexpected token at top-level: ,"}}},
        ParseCase{"signal_group_without_colon",
                  "SIG_GROUP_ 1 G 1 S;",
                  "signal_group 1 'G' value=1 signals=['S']\n",
                  {{1, 18, "Expected ':' after signal group value (got 'S')"}}},
        ParseCase{"signal_value_type",
                  "SIG_VALTYPE_ 100 Temp : 1;\nSIG_VALTYPE_ 3221225472 D : 2;",
                  "signal_value_type 100 'Temp' type=1\nsignal_value_type 3221225472 'D' type=2\n",
                  {}},
        ParseCase{"signal_value_type_without_colon",
                  "SIG_VALTYPE_ 100 Temp 2;",
                  "signal_value_type 100 'Temp' type=2\n",
                  {{1, 23, "Expected ':' after signal name (got '2')"}}},
        ParseCase{"signal_value_type_cut_off",
                  "SIG_VALTYPE_ 1 S : 1",
                  "signal_value_type 1 'S' type=1\n",
                  {{1, 21, "Expected ';' after SIG_VALTYPE_ (got '<EOF>')"}}},
        ParseCase{"message_transmitters",
                  "BO_TX_BU_ 338 : K124_ASCM,NEO;\nBO_TX_BU_ 2147483650 : A;",
                  "message_transmitter 338 ['K124_ASCM', 'NEO']\n"
                  "message_transmitter 2147483650 ['A']\n",
                  {}},
        ParseCase{"transmitter_list_starting_with_a_comma",
                  "BO_TX_BU_ 1 : ,A;",
                  "message_transmitter 1 []\n",
                  {{1, 15, "Expected ';' after BO_TX_BU_ (got ',')"},
                   {1, 15, "Unexpected token at top-level: ,"}}},
        ParseCase{"transmitters_without_colon",
                  "BO_TX_BU_ 1 A;",
                  "message_transmitter 1 ['A']\n",
                  {{1, 13, "Expected ':' after message id (got 'A')"}}},
        ParseCase{"multiplex_values_are_read_and_dropped",
                  "SG_MUL_VAL_ 416 BR1_ASRMo_fa BR1_MSR_Anf 0-0;\nSG_MUL_VAL_ 1 S M 3 - 5;",
                  "",
                  {}},
        ParseCase{"multiplex_values_read_one_range_only",
                  "SG_MUL_VAL_ 1 S M 1-2, 4-5;\nBU_: N",
                  "nodes ['N']\n",
                  {{1, 22, "Expected ';' after SG_MUL_VAL_ (got ',')"},
                   {1, 22, "Unexpected token at top-level: ,"}}}),
    caseName);

}  // namespace
