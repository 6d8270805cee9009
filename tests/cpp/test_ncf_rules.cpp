// Each grammar rule on its own, run on a short text that starts where the
// rule starts: the record it returns, its findings, and the token it leaves
// current for the rule above it.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "test_ncf_support.h"

namespace {

using T = NcfTokenType;

// One row per rule run: the input text, the call that runs the rule, the findings it must leave in
// order, and the text of the token that must be current afterwards.
struct RuleCase {
    const char* name;
    std::string input;
    // The lambda both calls the parse method and checks the record it returns, so an ASSERT inside
    // it leaves only the lambda, and the fixture's checks on findings and the next token still
    // run.
    std::function<void(NcfParser&)> run;  // runs the rule and checks its result
    // Compared in order on message, line and column, so both the count and the sequence of
    // findings matter; an empty list means the rule must report nothing at all.
    std::vector<Finding> findings;
    // "<EOF>" is expected when the rule consumed the whole input, as in every row whose text ends
    // with the rule's own closing brace or semicolon.
    std::string next;  // text of the current token afterwards
};

// One fixture serves every suite below; each INSTANTIATE_TEST_SUITE_P adds its own prefix, so a
// row name such as every_optional_item may appear in more than one suite.
class NcfRule : public testing::TestWithParam<RuleCase> {};

// Runs the rule first and only then reads the findings, so everything reported on the way, by the
// rule and by the rules it calls, is compared.
TEST_P(NcfRule, ReadsTheTextAndLeavesTheNextToken) {
    // A fresh parser is built for each row, so no findings or position carry over from another
    // case; parserFor names the text "t.ncf", the file name findingsOf then requires on every
    // finding.
    NcfParser parser = parserFor(GetParam().input);
    GetParam().run(parser);
    EXPECT_EQ(findingsOf(parser), GetParam().findings);
    // Shows where the rule stopped: an expectation that fails without consuming its token leaves
    // that token current for the rule above.
    EXPECT_EQ(parser.current.text, GetParam().next);
    // Every rule that enters the trace must leave it, even when it stops on an error, so the depth
    // is back at zero after each row.
    EXPECT_EQ(parser.trace_depth, 0);
}

// Gives gtest each row's name as the case suffix; names must stay unique within a suite and use
// only letters, digits and underscores.
std::string caseName(const testing::TestParamInfo<RuleCase>& info) { return info.param.name; }

// ---- bitrate -------------------------------------------------------------

void bitrateIs(NcfParser& p, const char* type, std::optional<double> min, std::optional<double> max,
               std::vector<double> rates, std::optional<double> fixed) {
    // Any first token other than automatic or select is read as a fixed rate, even "kbps" with no
    // number before it, as the last row shows.
    const NcfBitrateDefinition b = p.parseBitrateDefinition();
    EXPECT_EQ(b.type, type);
    // min_br and max_br are filled only after automatic, fixed_rate only for a fixed rate, and
    // rates only after select.
    EXPECT_EQ(b.min_br, min);
    EXPECT_EQ(b.max_br, max);
    EXPECT_EQ(b.rates, rates);
    EXPECT_EQ(b.fixed_rate, fixed);
}

// In select_empty the number reading consumes the "}" at column 10 and records 0.0, while the
// failed kbps and "}" expectations both meet the ";" at column 12 and leave it current: a failed
// number consumes its token, a failed keyword does not. fixed_without_number likewise takes "kbps"
// as its number at column 1, and the kbps expectation then meets ";" at column 6.
INSTANTIATE_TEST_SUITE_P(
    Bitrate, NcfRule,
    testing::Values(
        RuleCase{"fixed", "19.2 kbps ;",
                 [](NcfParser& p) { bitrateIs(p, "fixed", {}, {}, {}, 19.2); }, {}, ";"},
        RuleCase{"automatic_alone", "automatic ;",
                 [](NcfParser& p) { bitrateIs(p, "automatic", {}, {}, {}, {}); }, {}, ";"},
        RuleCase{"automatic_min_max", "automatic min 10 kbps max 20 kbps ;",
                 [](NcfParser& p) { bitrateIs(p, "automatic", 10.0, 20.0, {}, {}); }, {}, ";"},
        // min is looked for before max only; the later min is left for the caller.
        RuleCase{"automatic_max_then_min", "automatic max 20 kbps min 10 kbps ;",
                 [](NcfParser& p) { bitrateIs(p, "automatic", {}, 20.0, {}, {}); }, {}, "min"},
        RuleCase{"select", "select { 9.6 kbps, 19.2 kbps } ;",
                 [](NcfParser& p) { bitrateIs(p, "select", {}, {}, {9.6, 19.2}, {}); }, {}, ";"},
        // The first value is always read: here the number reading takes the "}".
        RuleCase{"select_empty", "select { } ;",
                 [](NcfParser& p) { bitrateIs(p, "select", {}, {}, {0.0}, {}); },
                 {{"Expected number, found '}'", 1, 10},
                  {"Expected kbps, found ';'", 1, 12},
                  {"Expected }, found ';'", 1, 12}},
                 ";"},
        RuleCase{"fixed_without_unit", "19.2 ;",
                 [](NcfParser& p) { bitrateIs(p, "fixed", {}, {}, {}, 19.2); },
                 {{"Expected kbps, found ';'", 1, 6}}, ";"},
        RuleCase{"fixed_without_number", "kbps ;",
                 [](NcfParser& p) { bitrateIs(p, "fixed", {}, {}, {}, 0.0); },
                 {{"Expected number, found 'kbps'", 1, 1}, {"Expected kbps, found ';'", 1, 6}},
                 ";"}),
    caseName);

// ---- general section -------------------------------------------------------

// The mandatory items on line 1; each case writes the rest on line 2.
const std::string kGeneralHead =
    "general { LIN_protocol_version = \"2.1\"; supplier = 0x1E; function = 1; variant = 0; "
    "bitrate = 19.2 kbps;\n";

// An empty field means the item must be absent from the parsed record.
struct GeneralOptionals {
    std::optional<bool> wake;
    std::optional<double> volt_from, volt_to, temp_from, temp_to;
    std::optional<std::string> conformance;
};

// The returned check fixes the mandatory values that kGeneralHead writes and compares only the
// optional items per row.
std::function<void(NcfParser&)> generalIs(GeneralOptionals want) {
    return [want](NcfParser& p) {
        const NcfGeneralDef g = p.parseGeneralDefinition();
        EXPECT_EQ(g.protocol_version, "2.1");
        // The head writes 0x1E, which is 1 * 16 + 14 = 30.
        EXPECT_EQ(g.supplier_id, 30);
        EXPECT_EQ(g.function_id, 1);
        EXPECT_EQ(g.variant_id, 0);
        EXPECT_EQ(g.bitrate.type, "fixed");
        EXPECT_EQ(g.bitrate.fixed_rate, 19.2);
        // sends_wake_up_signal accepts yes and no both bare and quoted; a quoted value other than
        // exactly "yes", such as "YES", gives false instead of a finding.
        EXPECT_EQ(g.sends_wake_up_signal, want.wake);
        EXPECT_EQ(g.volt_from, want.volt_from);
        EXPECT_EQ(g.volt_to, want.volt_to);
        EXPECT_EQ(g.temp_from, want.temp_from);
        EXPECT_EQ(g.temp_to, want.temp_to);
        EXPECT_EQ(g.conformance, want.conformance);
    };
}

// Columns in the line-2 findings count from the start of the second line, since kGeneralHead ends
// in a newline: in "sends_wake_up_signal = 1" the name spans columns 1 to 20 and the 1 sits at
// column 24. A repeated item or one met after its turn is not read; the closing-brace expectation
// meets its name and leaves it current.
INSTANTIATE_TEST_SUITE_P(
    General, NcfRule,
    testing::Values(
        RuleCase{"mandatory_items_only", kGeneralHead + "}", generalIs({}), {}, "<EOF>"},
        RuleCase{"every_optional_item",
                 kGeneralHead + "sends_wake_up_signal = yes; volt_range = 7, 18; "
                                "temp_range = -40, 85.5; conformance = \"LIN2.1\"; }",
                 generalIs({true, 7.0, 18.0, -40.0, 85.5, std::string("LIN2.1")}), {}, "<EOF>"},
        RuleCase{"wake_up_no", kGeneralHead + "sends_wake_up_signal = no; }",
                 generalIs({false, {}, {}, {}, {}, {}}), {}, "<EOF>"},
        RuleCase{"wake_up_string_yes", kGeneralHead + "sends_wake_up_signal = \"yes\"; }",
                 generalIs({true, {}, {}, {}, {}, {}}), {}, "<EOF>"},
        RuleCase{"wake_up_string_no", kGeneralHead + "sends_wake_up_signal = \"no\"; }",
                 generalIs({false, {}, {}, {}, {}, {}}), {}, "<EOF>"},
        RuleCase{"wake_up_string_in_capitals", kGeneralHead + "sends_wake_up_signal = \"YES\"; }",
                 generalIs({false, {}, {}, {}, {}, {}}), {}, "<EOF>"},
        // A refused value is not consumed: the ";" and "}" expectations meet it too.
        RuleCase{"wake_up_number_is_refused", kGeneralHead + "sends_wake_up_signal = 1; }",
                 generalIs({}),
                 {{"Expected 'yes' or 'no'", 2, 24},
                  {"Expected ;, found '1'", 2, 24},
                  {"Expected }, found '1'", 2, 24}},
                 "1"},
        // Optional items are taken in their order only.
        RuleCase{"volt_range_before_wake_up",
                 kGeneralHead + "volt_range = 7, 18; sends_wake_up_signal = yes; }",
                 generalIs({{}, 7.0, 18.0, {}, {}, {}}),
                 {{"Expected }, found 'sends_wake_up_signal'", 2, 21}}, "sends_wake_up_signal"},
        RuleCase{"conformance_twice", kGeneralHead + "conformance = \"a\"; conformance = \"b\"; }",
                 generalIs({{}, {}, {}, {}, {}, std::string("a")}),
                 {{"Expected }, found 'conformance'", 2, 20}}, "conformance"}),
    caseName);

// ---- diagnostic section ----------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Diagnostic, NcfRule,
    testing::Values(
        RuleCase{"nad_single", "diagnostic { NAD = 5; }",
                 [](NcfParser& p) {
                     // A single NAD fills nad_lhs only, and every optional diagnostic item stays
                     // empty when it is not written.
                     const NcfDiagnosticDef d = p.parseDiagnosticDefinition();
                     EXPECT_EQ(d.nad_lhs, 5);
                     EXPECT_EQ(d.nad_rhs, std::nullopt);
                     EXPECT_TRUE(d.nad_list.empty());
                     EXPECT_EQ(d.diagnostic_class, std::nullopt);
                     EXPECT_EQ(d.p2_min, std::nullopt);
                     EXPECT_TRUE(d.support_sids.empty());
                     EXPECT_EQ(d.max_message_length, std::nullopt);
                 },
                 {}, "<EOF>"},
        RuleCase{"nad_range", "diagnostic { NAD = 1 to 4; }",
                 [](NcfParser& p) {
                     const NcfDiagnosticDef d = p.parseDiagnosticDefinition();
                     EXPECT_EQ(d.nad_lhs, 1);
                     // With "to" the second value goes to nad_rhs and the list stays empty.
                     EXPECT_EQ(d.nad_rhs, 4);
                     EXPECT_TRUE(d.nad_list.empty());
                 },
                 {}, "<EOF>"},
        RuleCase{"nad_list_keeps_the_first_value_apart", "diagnostic { NAD = 1, 2, 3; }",
                 [](NcfParser& p) {
                     const NcfDiagnosticDef d = p.parseDiagnosticDefinition();
                     EXPECT_EQ(d.nad_lhs, 1);
                     EXPECT_EQ(d.nad_rhs, std::nullopt);
                     // "1, 2, 3" gives nad_lhs 1 and nad_list {2, 3}.
                     EXPECT_EQ(d.nad_list, (std::vector<std::int32_t>{2, 3}));
                 },
                 {}, "<EOF>"},
        RuleCase{"nad_range_then_list", "diagnostic { NAD = 1 to 4, 5; }",
                 [](NcfParser& p) {
                     // No list is read after a range: the comma at column 26 meets both the ";"
                     // and the "}" expectations and stays current.
                     const NcfDiagnosticDef d = p.parseDiagnosticDefinition();
                     EXPECT_EQ(d.nad_rhs, 4);
                     EXPECT_TRUE(d.nad_list.empty());
                 },
                 {{"Expected ;, found ','", 1, 26}, {"Expected }, found ','", 1, 26}}, ","},
        RuleCase{"every_optional_item",
                 "diagnostic { NAD = 0x7F; diagnostic_class = 2; P2_min = 50 ms; ST_min = 0 ms; "
                 "N_As_timeout = 1000 ms; N_Cr_timeout = 1000.5 ms; support_sid { 0xB0, 0xB2 }; "
                 "max_message_length = 4095; }",
                 [](NcfParser& p) {
                     const NcfDiagnosticDef d = p.parseDiagnosticDefinition();
                     // Hexadecimal values are converted: 0x7F is 7 * 16 + 15 = 127, and 0xB0 and
                     // 0xB2 are 176 and 178.
                     EXPECT_EQ(d.nad_lhs, 127);
                     EXPECT_EQ(d.diagnostic_class, 2);
                     EXPECT_EQ(d.p2_min, 50.0);
                     EXPECT_EQ(d.st_min, 0.0);
                     EXPECT_EQ(d.n_as_timeout, 1000.0);
                     // Times keep their fraction, so 1000.5 ms stays 1000.5.
                     EXPECT_EQ(d.n_cr_timeout, 1000.5);
                     EXPECT_EQ(d.support_sids, (std::vector<std::int32_t>{176, 178}));
                     EXPECT_EQ(d.max_message_length, 4095);
                 },
                 {}, "<EOF>"},
        // The value is kept and the ";" is taken by the next step.
        RuleCase{"time_without_ms", "diagnostic { NAD = 1; P2_min = 50; }",
                 [](NcfParser& p) { EXPECT_EQ(p.parseDiagnosticDefinition().p2_min, 50.0); },
                 {{"Expected ms, found ';'", 1, 34}}, "<EOF>"},
        RuleCase{"items_out_of_order", "diagnostic { NAD = 1; ST_min = 0 ms; P2_min = 50 ms; }",
                 [](NcfParser& p) {
                     // Items are taken in a fixed order with P2_min before ST_min, so once ST_min
                     // is read the later P2_min is skipped; its name at column 38 ends the section
                     // and becomes current.
                     const NcfDiagnosticDef d = p.parseDiagnosticDefinition();
                     EXPECT_EQ(d.st_min, 0.0);
                     EXPECT_EQ(d.p2_min, std::nullopt);
                 },
                 {{"Expected }, found 'P2_min'", 1, 38}}, "P2_min"}),
    caseName);

// ---- frames and signals ----------------------------------------------------

INSTANTIATE_TEST_SUITE_P(
    Frames, NcfRule,
    testing::Values(
        RuleCase{"no_frames", "frames { }",
                 [](NcfParser& p) { EXPECT_TRUE(p.parseFrameDefinition().empty()); }, {}, "<EOF>"},
        RuleCase{"frame_with_length_only", "publish F { length = 2; }",
                 [](NcfParser& p) {
                     // With only a length, both periods and event_triggered_frame stay empty and
                     // the frame has no signals.
                     const NcfSingleFrame f = p.parseSingleFrame();
                     EXPECT_EQ(f.kind, "publish");
                     EXPECT_EQ(f.name, "F");
                     EXPECT_EQ(f.properties.length, 2);
                     EXPECT_EQ(f.properties.min_period, std::nullopt);
                     EXPECT_EQ(f.properties.max_period, std::nullopt);
                     EXPECT_EQ(f.properties.event_triggered_frame, std::nullopt);
                     EXPECT_TRUE(f.signals.empty());
                 },
                 {}, "<EOF>"},
        RuleCase{"name_from_a_string_literal", "subscribe \"Fr ame\" { length = 1; }",
                 [](NcfParser& p) {
                     const NcfSingleFrame f = p.parseSingleFrame();
                     EXPECT_EQ(f.kind, "subscribe");
                     // A quoted name is stored without its quotes, with the inner space kept.
                     EXPECT_EQ(f.name, "Fr ame");
                 },
                 {}, "<EOF>"},
        RuleCase{"name_from_a_keyword", "publish length { length = 1; }",
                 [](NcfParser& p) { EXPECT_EQ(p.parseSingleFrame().name, "length"); }, {}, "<EOF>"},
        // A missing name takes the brace; the properties are read all the same.
        RuleCase{"name_missing", "publish { length = 1; }",
                 [](NcfParser& p) {
                     const NcfSingleFrame f = p.parseSingleFrame();
                     // The "{" expectation then fails on "length" at column 11 without consuming
                     // it, so the property rule starts right at that token.
                     EXPECT_EQ(f.name, "{");
                     EXPECT_EQ(f.properties.length, 1);
                 },
                 {{"Expected {, found 'length'", 1, 11}}, "<EOF>"},
        RuleCase{"max_period_before_min_period",
                 "publish F { length = 2; max_period = 100 ms; min_period = 10 ms; }",
                 [](NcfParser& p) {
                     const NcfSingleFrame f = p.parseSingleFrame();
                     // Periods are read min first, then max; once max_period is read, min_period
                     // at column 46 is not taken and ends the properties.
                     EXPECT_EQ(f.properties.max_period, 100);
                     EXPECT_EQ(f.properties.min_period, std::nullopt);
                 },
                 {{"Expected }, found 'min_period'", 1, 46}}, "min_period"},
        RuleCase{"period_without_ms_then_event_frame_and_signals",
                 "publish F { length = 2; min_period = 10; event_triggered_frame = Ev; signals { } }",
                 [](NcfParser& p) {
                     const NcfSingleFrame f = p.parseSingleFrame();
                     // The period is kept without its unit; the ms expectation meets ";" at column
                     // 40 without consuming it, so that ";" still closes the item.
                     EXPECT_EQ(f.properties.min_period, 10);
                     EXPECT_EQ(f.properties.event_triggered_frame, "Ev");
                     EXPECT_TRUE(f.signals.empty());
                 },
                 {{"Expected ms, found ';'", 1, 40}}, "<EOF>"},
        RuleCase{"two_signals", "signals { A { size = 1; } B { size = 2; } }",
                 [](NcfParser& p) {
                     // Entries follow one another with no separator, each closed by its own "}"; a
                     // name that is a keyword, as in the next row, starts no entry, so the list
                     // ends there and the keyword becomes current.
                     const std::vector<NcfSignalDef> s = p.parseSignalDefinition();
                     // ASSERT stops the lambda before s[1] could be read from a shorter vector.
                     ASSERT_EQ(s.size(), 2u);
                     EXPECT_EQ(s[0].name, "A");
                     EXPECT_EQ(s[0].properties.size, 1);
                     EXPECT_EQ(s[1].name, "B");
                     EXPECT_EQ(s[1].properties.size, 2);
                 },
                 {}, "<EOF>"},
        RuleCase{"signal_named_like_a_keyword", "signals { size { size = 1; } }",
                 [](NcfParser& p) { EXPECT_TRUE(p.parseSignalDefinition().empty()); },
                 {{"Expected }, found 'size'", 1, 11}}, "size"}),
    caseName);

// What one signal entry holds, for the checks below.
struct SignalWant {
    // True when init_value was written as a braced list.
    bool is_array;
    // Stays 0 when init_value is absent or given as a list.
    std::int32_t scalar;
    std::vector<std::int32_t> array_values;
    // size and offset stay 0 when not written.
    std::int32_t size;
    std::int32_t offset;
    // The bare name written as an item without "=".
    std::optional<std::string> encoding_name;
};

// Every signal row names its entry A; all fields are compared, so items that are not written must
// come back as 0, false or empty.
std::function<void(NcfParser&)> signalIs(SignalWant want) {
    return [want](NcfParser& p) {
        const NcfSignalDef s = p.parseSignalEntry();
        EXPECT_EQ(s.name, "A");
        EXPECT_EQ(s.properties.init_value.is_array, want.is_array);
        EXPECT_EQ(s.properties.init_value.scalar, want.scalar);
        EXPECT_EQ(s.properties.init_value.array_values, want.array_values);
        EXPECT_EQ(s.properties.size, want.size);
        EXPECT_EQ(s.properties.offset, want.offset);
        EXPECT_EQ(s.properties.encoding_name, want.encoding_name);
    };
}

// Items in an entry may come in any order but each only once, and the bare encoding name must come
// last; a repeated or later item ends the items and is left current. In init_value_empty_list the
// integer reading consumes the "}" at column 20, and the list's "}" expectation then meets ";" at
// column 21, which still closes the item.
INSTANTIATE_TEST_SUITE_P(
    Signals, NcfRule,
    testing::Values(
        RuleCase{"items_in_any_order", "A { offset = 3; init_value = 5; size = 4; Enc; }",
                 signalIs({false, 5, {}, 4, 3, std::string("Enc")}), {}, "<EOF>"},
        RuleCase{"no_items", "A { }", signalIs({false, 0, {}, 0, 0, {}}), {}, "<EOF>"},
        RuleCase{"item_twice_ends_the_items", "A { size = 1; size = 2; }",
                 signalIs({false, 0, {}, 1, 0, {}}), {{"Expected }, found 'size'", 1, 15}}, "size"},
        RuleCase{"encoding_name_comes_last", "A { Enc; size = 2; }",
                 signalIs({false, 0, {}, 0, 0, std::string("Enc")}),
                 {{"Expected }, found 'size'", 1, 10}}, "size"},
        RuleCase{"init_value_list", "A { init_value = {1, 2, 3}; }",
                 signalIs({true, 0, {1, 2, 3}, 0, 0, {}}), {}, "<EOF>"},
        RuleCase{"init_value_hexadecimal", "A { init_value = 0x0F; }",
                 signalIs({false, 15, {}, 0, 0, {}}), {}, "<EOF>"},
        // The integer reading takes the "}", so the list holds one 0.
        RuleCase{"init_value_empty_list", "A { init_value = { }; }",
                 signalIs({true, 0, {0}, 0, 0, {}}),
                 {{"Expected integer, found '}'", 1, 20}, {"Expected }, found ';'", 1, 21}},
                 "<EOF>"},
        RuleCase{"missing_semicolon", "A { size = 1 }", signalIs({false, 0, {}, 1, 0, {}}),
                 {{"Expected ;, found '}'", 1, 14}}, "<EOF>"}),
    caseName);

// ---- encodings ---------------------------------------------------------------

struct LogicalWant {
    // The signal value and optional text of one logical_value line.
    std::int32_t value;
    std::optional<std::string> text;
};

// A logical line must fill logical_value and leave physical_range empty.
std::function<void(NcfParser&)> logicalIs(LogicalWant want) {
    return [want](NcfParser& p) {
        const NcfEncodingValue v = p.parseEncodingValue();
        EXPECT_EQ(v.type, "logical");
        // ASSERT ends the lambda before the empty optional could be dereferenced.
        ASSERT_TRUE(v.logical_value.has_value());
        EXPECT_FALSE(v.physical_range.has_value());
        EXPECT_EQ(v.logical_value->signal_value, want.value);
        EXPECT_EQ(v.logical_value->text_info, want.text);
    };
}

// For value kinds without operands: bcd_value gives type "bcd" and ascii_value gives "ascii", with
// neither optional filled.
std::function<void(NcfParser&)> plainIs(const char* type) {
    return [type](NcfParser& p) {
        const NcfEncodingValue v = p.parseEncodingValue();
        EXPECT_EQ(v.type, type);
        EXPECT_FALSE(v.logical_value.has_value());
        EXPECT_FALSE(v.physical_range.has_value());
    };
}

// A failed string reading reports "Expected string literal" with no "found" part, unlike keyword
// and number readings, and it still consumes the token it met.
INSTANTIATE_TEST_SUITE_P(
    Encodings, NcfRule,
    testing::Values(
        RuleCase{"logical_with_text", "logical_value, 0, \"off\";",
                 logicalIs({0, std::string("off")}), {}, "<EOF>"},
        RuleCase{"logical_without_text", "logical_value, 1;", logicalIs({1, {}}), {}, "<EOF>"},
        // The string reading takes the ";"; the next ";" expectation meets x.
        RuleCase{"logical_comma_without_text", "logical_value, 1, ; x",
                 logicalIs({1, std::string(";")}),
                 {{"Expected string literal", 1, 19}, {"Expected ;, found 'x'", 1, 21}}, "x"},
        RuleCase{"physical_with_text", "physical_value, 1, 254, 0.5, -40, \"degC\";",
                 [](NcfParser& p) {
                     const NcfEncodingValue v = p.parseEncodingValue();
                     // The negative offset is read as a signed number, and the scale keeps its
                     // fraction.
                     EXPECT_EQ(v.type, "physical");
                     EXPECT_FALSE(v.logical_value.has_value());
                     ASSERT_TRUE(v.physical_range.has_value());
                     EXPECT_EQ(v.physical_range->min_value, 1);
                     EXPECT_EQ(v.physical_range->max_value, 254);
                     EXPECT_EQ(v.physical_range->scale, 0.5);
                     EXPECT_EQ(v.physical_range->offset_val, -40.0);
                     EXPECT_EQ(v.physical_range->text_info, "degC");
                 },
                 {}, "<EOF>"},
        RuleCase{"physical_without_text", "physical_value, 0, 100, 1, 0;",
                 [](NcfParser& p) {
                     const NcfEncodingValue v = p.parseEncodingValue();
                     ASSERT_TRUE(v.physical_range.has_value());
                     EXPECT_EQ(v.physical_range->max_value, 100);
                     EXPECT_EQ(v.physical_range->scale, 1.0);
                     // Without a fifth value text_info stays empty; a scale written as 1 reads as
                     // 1.0.
                     EXPECT_EQ(v.physical_range->text_info, std::nullopt);
                 },
                 {}, "<EOF>"},
        RuleCase{"bcd", "bcd_value;", plainIs("bcd"), {}, "<EOF>"},
        RuleCase{"ascii", "ascii_value;", plainIs("ascii"), {}, "<EOF>"},
        RuleCase{"entry_without_values", "Enc { }",
                 [](NcfParser& p) {
                     // Empty braces are accepted and give an entry with no values.
                     const NcfEncodingEntry e = p.parseEncodingEntry();
                     EXPECT_EQ(e.name, "Enc");
                     EXPECT_TRUE(e.values.empty());
                 },
                 {}, "<EOF>"},
        RuleCase{"two_entries", "encoding { A { bcd_value; } B { ascii_value; bcd_value; } }",
                 [](NcfParser& p) {
                     // Entries follow each other without separators, and values keep their written
                     // order, so B holds ascii first and then bcd.
                     const std::vector<NcfEncodingEntry> e = p.parseEncodingDefinition();
                     ASSERT_EQ(e.size(), 2u);
                     EXPECT_EQ(e[0].name, "A");
                     EXPECT_EQ(e[0].values.size(), 1u);
                     EXPECT_EQ(e[1].name, "B");
                     ASSERT_EQ(e[1].values.size(), 2u);
                     EXPECT_EQ(e[1].values[0].type, "ascii");
                     EXPECT_EQ(e[1].values[1].type, "bcd");
                 },
                 {}, "<EOF>"},
        // A keyword as an entry name ends the entries.
        RuleCase{"keyword_as_entry_name", "encoding { A { } node { } }",
                 [](NcfParser& p) { EXPECT_EQ(p.parseEncodingDefinition().size(), 1u); },
                 {{"Expected }, found 'node'", 1, 18}}, "node"}),
    caseName);

// ---- status management, free text, language version ----------------------------

std::function<void(NcfParser&)> statusIs(std::string error, std::vector<std::string> signals) {
    // Compares the response_error token text and the fault-state names in their written order.
    return [error, signals](NcfParser& p) {
        const NcfStatusManagement s = p.parseStatusManagement();
        EXPECT_EQ(s.response_error, error);
        EXPECT_EQ(s.fault_state_signals, signals);
    };
}

// response_error takes any token, so 42 is kept as the text "42". In status_trailing_comma the ";"
// expectation meets the "}" at column 70 without consuming it, so that "}" still closes the
// section. The language version reports a number at column 24 but keeps its text "2.1" and goes on
// to consume the ";".
INSTANTIATE_TEST_SUITE_P(
    Sections, NcfRule,
    testing::Values(
        RuleCase{"status_with_fault_state_signals",
                 "status_management { response_error = Err; fault_state_signals = a, b; }",
                 statusIs("Err", {"a", "b"}), {}, "<EOF>"},
        RuleCase{"status_without_fault_state_signals",
                 "status_management { response_error = Err; }", statusIs("Err", {}), {}, "<EOF>"},
        RuleCase{"status_response_error_takes_any_token",
                 "status_management { response_error = 42; }", statusIs("42", {}), {}, "<EOF>"},
        // Every item takes any token: a comma before the ";" makes the ";" an item.
        RuleCase{"status_trailing_comma",
                 "status_management { response_error = Err; fault_state_signals = a, ; }",
                 statusIs("Err", {"a", ";"}), {{"Expected ;, found '}'", 1, 70}}, "<EOF>"},
        RuleCase{"free_text", "free_text { \"Door \xE9 module\" }",
                 [](NcfParser& p) { EXPECT_EQ(p.parseFreeText(), "Door \xC3\xA9 module"); }, {},
                 "<EOF>"},
        RuleCase{"language_version_not_a_string", "LIN_language_version = 2.1;",
                 [](NcfParser& p) { EXPECT_EQ(p.parseLanguageVersion(), "2.1"); },
                 {{"Expected string literal", 1, 24}}, "<EOF>"}),
    caseName);

}  // namespace
