// Whole files through NcfParser::parse: one well-formed node and variants of
// it that each change one thing, the file-level behaviour of parse(), the
// rule trace, and the sample files under tests/data.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "test_ncf_support.h"
#include "test_support.h"

namespace {

// The well-formed node, section by section; the line numbers of the whole
// text are in the comments, the findings below refer to them.
const std::string kHeader =  // lines 1-2
    "node_capability_file;\n"
    "LIN_language_version = \"2.2\";\n";
const std::string kNodeOpen = "node Door {\n";  // line 3
const std::string kGeneral =                     // lines 4-14
    "  general {\n"
    "    LIN_protocol_version = \"2.2\";\n"
    "    supplier = 0x1234;\n"
    "    function = 0x0001;\n"
    "    variant = 2;\n"
    "    bitrate = 19.2 kbps;\n"
    "    sends_wake_up_signal = yes;\n"
    "    volt_range = 7.0, 18.0;\n"
    "    temp_range = -40, 85;\n"
    "    conformance = \"LIN2.2\";\n"
    "  }\n";
const std::string kDiagnostic =  // lines 15-24
    "  diagnostic {\n"
    "    NAD = 1 to 3;\n"
    "    diagnostic_class = 2;\n"
    "    P2_min = 50 ms;\n"
    "    ST_min = 0 ms;\n"
    "    N_As_timeout = 1000 ms;\n"
    "    N_Cr_timeout = 1000 ms;\n"
    "    support_sid { 0xB0, 0xB2, 0xB7 };\n"
    "    max_message_length = 4095;\n"
    "  }\n";
const std::string kFrames =  // lines 25-42
    "  frames {\n"
    "    publish Status {\n"
    "      length = 2;\n"
    "      min_period = 10 ms;\n"
    "      max_period = 100 ms;\n"
    "      event_triggered_frame = StatusEvent;\n"
    "      signals {\n"
    "        Position { size = 8; init_value = 0; offset = 0; PositionEncoding; }\n"
    "        Errors { size = 8; init_value = {0, 0xFF}; offset = 8; }\n"
    "      }\n"
    "    }\n"
    "    subscribe Command {\n"
    "      length = 1;\n"
    "      signals {\n"
    "        Request { init_value = 1; size = 2; offset = 0; }\n"
    "      }\n"
    "    }\n"
    "  }\n";
const std::string kEncoding =  // lines 43-50
    "  encoding {\n"
    "    PositionEncoding {\n"
    "      logical_value, 0, \"closed\";\n"
    "      physical_value, 1, 254, 0.5, -40, \"deg\";\n"
    "      logical_value, 255;\n"
    "    }\n"
    "    Raw { bcd_value; ascii_value; }\n"
    "  }\n";
const std::string kStatus =  // lines 51-54
    "  status_management {\n"
    "    response_error = Errors;\n"
    "    fault_state_signals = Position, Errors;\n"
    "  }\n";
const std::string kFreeText = "  free_text { \"door module\" }\n";  // line 55
const std::string kNodeClose = "}\n";                                // line 56; the end at 57:1

const std::string kWellFormed = kHeader + kNodeOpen + kGeneral + kDiagnostic + kFrames +
                                kEncoding + kStatus + kFreeText + kNodeClose;

// Checks that each section lands in its own record of the single node; parserFor names every text
// t.ncf, as the filename expectation shows.
TEST(NcfFile, WellFormedNodeParsesWithoutFindings) {
    NcfParser parser = parserFor(kWellFormed);
    const NcfFile file = parser.parse();
    EXPECT_TRUE(parser.getDiagnostics().empty());
    EXPECT_EQ(file.filename, "t.ncf");
    EXPECT_EQ(file.language_version, "2.2");
    ASSERT_EQ(file.nodes.size(), 1u);
    const NcfNodeDef& node = file.nodes[0];
    EXPECT_EQ(node.name, "Door");

    const NcfGeneralDef& g = node.general;
    EXPECT_EQ(g.protocol_version, "2.2");
    // Hex and decimal integers both arrive as plain numbers, so 0x1234 in the text compares equal
    // to the integer 0x1234, and 0x0001 to 1.
    EXPECT_EQ(g.supplier_id, 0x1234);
    EXPECT_EQ(g.function_id, 1);
    EXPECT_EQ(g.variant_id, 2);
    // A single rate followed by kbps is recorded as type fixed with fixed_rate set; the select and
    // automatic forms appear in the variants and the sample files.
    EXPECT_EQ(g.bitrate.type, "fixed");
    EXPECT_EQ(g.bitrate.fixed_rate, 19.2);
    EXPECT_EQ(g.sends_wake_up_signal, true);
    EXPECT_EQ(g.volt_from, 7.0);
    EXPECT_EQ(g.volt_to, 18.0);
    EXPECT_EQ(g.temp_from, -40.0);
    EXPECT_EQ(g.temp_to, 85.0);
    EXPECT_EQ(g.conformance, "LIN2.2");

    const NcfDiagnosticDef& d = node.diagnostic;
    // NAD = 1 to 3 is the range form: its two bounds go to nad_lhs and nad_rhs.
    EXPECT_EQ(d.nad_lhs, 1);
    EXPECT_EQ(d.nad_rhs, 3);
    EXPECT_EQ(d.diagnostic_class, 2);
    // Times are stored as the doubles written before ms, so 50 ms compares with 50.0 and 0 ms with
    // 0.0.
    EXPECT_EQ(d.p2_min, 50.0);
    EXPECT_EQ(d.st_min, 0.0);
    EXPECT_EQ(d.n_as_timeout, 1000.0);
    EXPECT_EQ(d.n_cr_timeout, 1000.0);
    EXPECT_EQ(d.support_sids, (std::vector<std::int32_t>{0xB0, 0xB2, 0xB7}));
    EXPECT_EQ(d.max_message_length, 4095);

    ASSERT_EQ(node.frames.size(), 2u);
    const NcfSingleFrame& status = node.frames[0];
    EXPECT_EQ(status.kind, "publish");
    EXPECT_EQ(status.name, "Status");
    EXPECT_EQ(status.properties.length, 2);
    EXPECT_EQ(status.properties.min_period, 10);
    EXPECT_EQ(status.properties.max_period, 100);
    EXPECT_EQ(status.properties.event_triggered_frame, "StatusEvent");
    ASSERT_EQ(status.signals.size(), 2u);
    EXPECT_EQ(status.signals[0].name, "Position");
    EXPECT_EQ(status.signals[0].properties.encoding_name, "PositionEncoding");
    EXPECT_EQ(status.signals[1].name, "Errors");
    // A braced init_value sets is_array and fills array_values in order; the 0xFF element comes
    // back as 255.
    EXPECT_TRUE(status.signals[1].properties.init_value.is_array);
    EXPECT_EQ(status.signals[1].properties.init_value.array_values,
              (std::vector<std::int32_t>{0, 255}));
    EXPECT_EQ(status.signals[1].properties.offset, 8);
    const NcfSingleFrame& command = node.frames[1];
    EXPECT_EQ(command.kind, "subscribe");
    EXPECT_EQ(command.name, "Command");
    // Command gives no min_period, so the optional stays empty rather than holding zero.
    EXPECT_EQ(command.properties.min_period, std::nullopt);
    ASSERT_EQ(command.signals.size(), 1u);
    EXPECT_EQ(command.signals[0].properties.init_value.scalar, 1);
    EXPECT_EQ(command.signals[0].properties.size, 2);

    ASSERT_EQ(node.encodings.size(), 2u);
    EXPECT_EQ(node.encodings[0].name, "PositionEncoding");
    ASSERT_EQ(node.encodings[0].values.size(), 3u);
    // Each encoding value fills the member for its kind: the logical entries carry a signal value
    // and optional text, the physical entry its bounds, scale, offset and unit text.
    EXPECT_EQ(node.encodings[0].values[0].logical_value->text_info, "closed");
    EXPECT_EQ(node.encodings[0].values[1].physical_range->offset_val, -40.0);
    EXPECT_EQ(node.encodings[0].values[2].logical_value->signal_value, 255);
    EXPECT_EQ(node.encodings[1].name, "Raw");
    ASSERT_EQ(node.encodings[1].values.size(), 2u);
    // Kinds without arguments are told apart by the type string alone, here bcd and ascii.
    EXPECT_EQ(node.encodings[1].values[0].type, "bcd");
    EXPECT_EQ(node.encodings[1].values[1].type, "ascii");

    EXPECT_EQ(node.status.response_error, "Errors");
    EXPECT_EQ(node.status.fault_state_signals, (std::vector<std::string>{"Position", "Errors"}));
    EXPECT_EQ(node.free_text, "door module");
}

// One change to the well-formed text: `from` is replaced by `to` (it must
// occur exactly once), or `to` is appended when `from` is empty.
struct Variant {
    // Streamed into apply's failure messages and used by the instantiation's name generator as the
    // test name, so it must be unique and made of letters, digits and underscores, as gtest
    // requires.
    const char* name;
    // Text to find in kWellFormed and replace; empty means the replacement is appended at the end
    // instead.
    std::string from;
    std::string to;
    // The exact findings expected, in order, as findingsOf returns them; an empty list demands a
    // parse without findings.
    std::vector<Finding> findings;
    // Variant-specific expectations on the parsed file; every variant supplies one, since the test
    // calls it without checking.
    std::function<void(const NcfFile&)> check;
};

// Builds the variant's text. The two expectations record a failure, tagged with the variant's
// name, when from is absent or occurs twice, since a second match would make the edit ambiguous;
// on absence replace then receives npos and throws std::out_of_range, which gtest reports as a
// failure of that test.
std::string apply(const Variant& v) {
    if (v.from.empty()) {
        return kWellFormed + v.to;
    }
    const std::size_t at = kWellFormed.find(v.from);
    EXPECT_NE(at, std::string::npos) << v.name;
    EXPECT_EQ(kWellFormed.find(v.from, at + 1), std::string::npos) << v.name;
    // Edits a copy, so kWellFormed stays the same base text for every variant.
    std::string text = kWellFormed;
    return text.replace(at, v.from.size(), v.to);
}

class NcfFileVariant : public testing::TestWithParam<Variant> {};

// Parses the edited text, compares its findings exactly, runs the variant's own checks and
// confirms the rule depth is back at zero, also on the paths that end in recovery.
TEST_P(NcfFileVariant, GivesItsRecordsAndFindings) {
    NcfParser parser = parserFor(apply(GetParam()));
    const NcfFile file = parser.parse();
    EXPECT_EQ(findingsOf(parser), GetParam().findings);
    GetParam().check(file);
    EXPECT_EQ(parser.trace_depth, 0);
}

// Expects exactly one node; at() then throws instead of reading an empty vector, so a file without
// nodes is reported as a failure of the test.
const NcfNodeDef& onlyNode(const NcfFile& file) {
    EXPECT_EQ(file.nodes.size(), 1u);
    return file.nodes.at(0);
}

// Prefix of the finding for a number that does not convert; the variants append the offending
// token's text to it.
const char* const kRange = "Numeric value out of range or invalid: ";

// Runs NcfFileVariant once per Variant; the final lambda names each instance after Variant::name.
INSTANTIATE_TEST_SUITE_P(
    Cases, NcfFileVariant,
    testing::Values(
        Variant{"without_optional_sections", kEncoding + kStatus + kFreeText, kStatus, {},
                [](const NcfFile& f) {
                    // The replacement keeps status_management but drops encoding and free_text,
                    // and the text still parses without findings, so both sections are optional;
                    // the status record is still filled.
                    EXPECT_TRUE(onlyNode(f).encodings.empty());
                    EXPECT_EQ(onlyNode(f).free_text, std::nullopt);
                    EXPECT_EQ(onlyNode(f).status.response_error, "Errors");
                }},
        Variant{"without_optional_items",
                "    sends_wake_up_signal = yes;\n    volt_range = 7.0, 18.0;\n"
                "    temp_range = -40, 85;\n    conformance = \"LIN2.2\";\n",
                "", {},
                [](const NcfFile& f) {
                    // Removing these four items leaves their optionals empty with no finding; the
                    // diagnostic range after the section still parses, so the general section
                    // closed at its brace.
                    const NcfGeneralDef& g = onlyNode(f).general;
                    EXPECT_EQ(g.sends_wake_up_signal, std::nullopt);
                    EXPECT_EQ(g.volt_from, std::nullopt);
                    EXPECT_EQ(g.volt_to, std::nullopt);
                    EXPECT_EQ(g.temp_from, std::nullopt);
                    EXPECT_EQ(g.temp_to, std::nullopt);
                    EXPECT_EQ(g.conformance, std::nullopt);
                    EXPECT_EQ(onlyNode(f).diagnostic.nad_rhs, 3);
                }},
        Variant{"node_named_by_a_number", "node Door {", "node 42 {", {},
                [](const NcfFile& f) { EXPECT_EQ(onlyNode(f).name, "42"); }},
        Variant{"second_node", "", "node Window { " + kGeneral + kDiagnostic + kFrames + kStatus + "}\n",
                {},
                [](const NcfFile& f) {
                    // The appended node has no encoding or free_text; the top-level loop reads
                    // nodes until end of file, giving two records in text order.
                    ASSERT_EQ(f.nodes.size(), 2u);
                    EXPECT_EQ(f.nodes[0].name, "Door");
                    EXPECT_EQ(f.nodes[1].name, "Window");
                    EXPECT_EQ(f.nodes[1].frames.size(), 2u);
                    EXPECT_TRUE(f.nodes[1].encodings.empty());
                }},
        // Mended: a value that does not convert is 0 and is reported.
        Variant{"supplier_out_of_range", "supplier = 0x1234;", "supplier = 0x80000000;",
                {{std::string(kRange) + "0x80000000", 6, 16}},
                [](const NcfFile& f) {
                    // 0x80000000 is one above the largest 32-bit signed integer and does not
                    // convert: the finding sits at 6:16 (four spaces, supplier, then ' = ' puts
                    // the value at column 16), the field becomes 0 and the next item still parses.
                    // The 1e400 of the next variant exceeds the double range in the same way and
                    // is reported at 11:23 with volt_to 0.0.
                    EXPECT_EQ(onlyNode(f).general.supplier_id, 0);
                    EXPECT_EQ(onlyNode(f).general.function_id, 1);
                }},
        Variant{"voltage_overflow", "volt_range = 7.0, 18.0;", "volt_range = 7.0, 1e400;",
                {{std::string(kRange) + "1e400", 11, 23}},
                [](const NcfFile& f) { EXPECT_EQ(onlyNode(f).general.volt_to, 0.0); }},
        Variant{"language_version_not_a_string", "LIN_language_version = \"2.2\";",
                "LIN_language_version = 2.1;", {{"Expected string literal", 2, 24}},
                [](const NcfFile& f) { EXPECT_EQ(f.language_version, "2.1"); }},
        Variant{"header_missing", "node_capability_file;\n", "",
                {{"Expected node_capability_file, found 'LIN_language_version'", 1, 1},
                 {"Expected ;, found 'LIN_language_version'", 1, 1}},
                [](const NcfFile& f) {
                    // Without the header keyword, both it and its semicolon are reported at the
                    // first token, which neither expectation consumes; parsing then goes on with
                    // the version as if the header were there. In the variant before, a version
                    // that is not a string is reported at 2:24, yet its text 2.1 is kept.
                    EXPECT_EQ(f.language_version, "2.2");
                    EXPECT_EQ(onlyNode(f).name, "Door");
                }},
        Variant{"protocol_version_not_a_string", "LIN_protocol_version = \"2.2\";",
                "LIN_protocol_version = 2.2;", {{"Expected string literal", 5, 28}},
                [](const NcfFile& f) { EXPECT_EQ(onlyNode(f).general.protocol_version, "2.2"); }},
        Variant{"select_bitrate_with_empty_braces", "bitrate = 19.2 kbps;", "bitrate = select { };",
                {{"Expected number, found '}'", 9, 24},
                 {"Expected kbps, found ';'", 9, 25},
                 {"Expected }, found ';'", 9, 25}},
                [](const NcfFile& f) {
                    // Select with no rates: the number expectation fails at the '}' at 9:24 and
                    // consumes it, recording 0.0, so the kbps and closing-brace expectations both
                    // meet the ';' at 9:25. That ';' still ends the item without a further
                    // finding, and the following wake-up item parses normally.
                    EXPECT_EQ(onlyNode(f).general.bitrate.type, "select");
                    EXPECT_EQ(onlyNode(f).general.bitrate.rates, std::vector<double>{0.0});
                    EXPECT_EQ(onlyNode(f).general.sends_wake_up_signal, true);
                }},
        Variant{"time_without_ms", "P2_min = 50 ms;", "P2_min = 50;",
                {{"Expected ms, found ';'", 18, 16}},
                [](const NcfFile& f) {
                    // A missing ms is reported at the ';' at 18:16 without consuming it; the
                    // number 50 is kept and the ';' still ends the item.
                    EXPECT_EQ(onlyNode(f).diagnostic.p2_min, 50.0);
                    EXPECT_EQ(onlyNode(f).diagnostic.st_min, 0.0);
                }},
        Variant{"missing_semicolon_between_items", "P2_min = 50 ms;", "P2_min = 50 ms",
                {{"Expected ;, found 'ST_min'", 19, 5}},
                [](const NcfFile& f) {
                    // The missing ';' is reported at the next item's name, which is not consumed,
                    // so ST_min and everything after it parse unchanged.
                    EXPECT_EQ(onlyNode(f).diagnostic.st_min, 0.0);
                    EXPECT_EQ(onlyNode(f).diagnostic.max_message_length, 4095);
                }},
        Variant{"logical_value_comma_without_text", "logical_value, 255;", "logical_value, 255, ;",
                {{"Expected string literal", 47, 27}, {"Expected ;, found '}'", 48, 5}},
                [](const NcfFile& f) {
                    // After the second comma the string expectation meets ';' at 47:27, reports it
                    // and consumes it, keeping ';' as the text; the entry's own ';' is then
                    // missing and the '}' at 48:5 is reported, yet that brace closes
                    // PositionEncoding and Raw is still read.
                    const NcfEncodingValue& v = onlyNode(f).encodings.at(0).values.at(2);
                    EXPECT_EQ(v.logical_value->text_info, ";");
                    EXPECT_EQ(onlyNode(f).encodings.size(), 2u);
                }},
        Variant{"fault_state_signals_trailing_comma", "Position, Errors;", "Position, ;",
                {{"Expected ;, found '}'", 54, 3}},
                [](const NcfFile& f) {
                    // The identifier after the comma takes the ';' as a signal name, so the list
                    // ends with ';', and the missing terminator is reported at the section's '}'
                    // at 54:3; that brace still closes the section and free_text follows.
                    EXPECT_EQ(onlyNode(f).status.fault_state_signals,
                              (std::vector<std::string>{"Position", ";"}));
                    EXPECT_EQ(onlyNode(f).free_text, "door module");
                }},
        // The parser's findings come first, the lexer's last.
        Variant{"unterminated_free_text", "\"door module\" }", "\"door module }",
                {{"Expected }, found '<EOF>'", 57, 1},
                 {"Expected }, found '<EOF>'", 57, 1},
                 {"Unterminated string literal", 55, 15}},
                [](const NcfFile& f) { EXPECT_EQ(onlyNode(f).free_text, "door module }\n}\n"); }},
        Variant{"stray_token_after_the_node", "", ";\nnode Second {}",
                {{"Unexpected token at top level: ';'", 57, 1}},
                [](const NcfFile& f) { EXPECT_EQ(onlyNode(f).name, "Door"); }},
        Variant{"semicolon_after_free_text", kFreeText, "  free_text { \"door module\" };\n",
                {{"Expected }, found ';'", 55, 30}, {"Unexpected token at top level: ';'", 55, 30}},
                [](const NcfFile& f) { EXPECT_EQ(onlyNode(f).free_text, "door module"); }},
        // Sections are recognised at their place only.
        Variant{"encoding_after_status_management", kEncoding + kStatus, kStatus + kEncoding,
                {{"Expected }, found 'encoding'", 47, 3},
                 {"Unexpected token at top level: 'encoding'", 47, 3}},
                [](const NcfFile& f) {
                    // With status_management first, the node expects its closing brace at
                    // encoding, which now starts at 47:3; parse then stops at that token with the
                    // top-level finding, so nothing after it, free_text included, is read.
                    EXPECT_TRUE(onlyNode(f).encodings.empty());
                    EXPECT_EQ(onlyNode(f).status.response_error, "Errors");
                    EXPECT_EQ(onlyNode(f).free_text, std::nullopt);
                }},
        Variant{"status_management_missing", kStatus, "",
                {{"Expected status_management, found 'free_text'", 51, 3},
                 {"Expected {, found 'free_text'", 51, 3},
                 {"Expected response_error, found 'free_text'", 51, 3},
                 {"Expected =, found 'free_text'", 51, 3},
                 {"Expected ;, found '{'", 51, 13},
                 {"Expected }, found '{'", 51, 13},
                 {"Expected }, found '{'", 51, 13},
                 {"Unexpected token at top level: '{'", 51, 13}},
                [](const NcfFile& f) {
                    // Status_management is required: each expectation of its opening fails at
                    // free_text without consuming it until the response_error identifier takes
                    // free_text itself. From there every closing expectation meets the '{' at
                    // 51:13 and the top level stops on it, so free_text is never read; the
                    // encodings before the gap are kept.
                    EXPECT_EQ(onlyNode(f).status.response_error, "free_text");
                    EXPECT_EQ(onlyNode(f).free_text, std::nullopt);
                    EXPECT_EQ(onlyNode(f).encodings.size(), 2u);
                }},
        // A refused wake-up value is met by each following expectation in
        // turn, down the general section, the diagnostic section and on.
        Variant{"wake_up_value_refused", "sends_wake_up_signal = yes;", "sends_wake_up_signal = 1;",
                {{"Expected 'yes' or 'no'", 10, 28},
                 {"Expected ;, found '1'", 10, 28},
                 {"Expected }, found '1'", 10, 28},
                 {"Expected diagnostic, found '1'", 10, 28},
                 {"Expected {, found '1'", 10, 28},
                 {"Expected NAD, found '1'", 10, 28},
                 {"Expected =, found '1'", 10, 28},
                 {"Expected }, found 'volt_range'", 11, 5},
                 {"Expected frames, found 'volt_range'", 11, 5},
                 {"Expected {, found 'volt_range'", 11, 5},
                 {"Expected }, found 'volt_range'", 11, 5},
                 {"Expected status_management, found 'volt_range'", 11, 5},
                 {"Expected {, found 'volt_range'", 11, 5},
                 {"Expected response_error, found 'volt_range'", 11, 5},
                 {"Expected =, found 'volt_range'", 11, 5},
                 {"Expected ;, found '='", 11, 16},
                 {"Expected }, found '='", 11, 16},
                 {"Expected }, found '='", 11, 16},
                 {"Unexpected token at top level: '='", 11, 16}},
                [](const NcfFile& f) {
                    // The refused 1 at 10:28 is not consumed, so it passes through the general
                    // section's end and the diagnostic opening until NAD's number takes it, giving
                    // nad_lhs 1, and NAD's ';' follows. Then volt_range meets every opening of
                    // frames and status_management until response_error takes it, and the '=' at
                    // 11:16 ends the parse, so no frame is read.
                    const NcfNodeDef& node = onlyNode(f);
                    EXPECT_EQ(node.general.sends_wake_up_signal, std::nullopt);
                    EXPECT_EQ(node.general.volt_from, std::nullopt);
                    EXPECT_EQ(node.diagnostic.nad_lhs, 1);
                    EXPECT_TRUE(node.frames.empty());
                    EXPECT_EQ(node.status.response_error, "volt_range");
                }}),
    [](const testing::TestParamInfo<Variant>& info) { return std::string(info.param.name); });

// With no tokens, all six header expectations are reported at 1:1; the failed string expectation
// takes the end token's text, so language_version reads <EOF>. The top level finds end of file at
// once, so no top-level finding and no node follows.
TEST(NcfFile, EmptyTextReportsTheMissingHeader) {
    NcfParser parser = parserFor("");
    const NcfFile file = parser.parse();
    EXPECT_EQ(findingsOf(parser), (std::vector<Finding>{
                                      {"Expected node_capability_file, found '<EOF>'", 1, 1},
                                      {"Expected ;, found '<EOF>'", 1, 1},
                                      {"Expected LIN_language_version, found '<EOF>'", 1, 1},
                                      {"Expected =, found '<EOF>'", 1, 1},
                                      {"Expected string literal", 1, 1},
                                      {"Expected ;, found '<EOF>'", 1, 1},
                                  }));
    EXPECT_EQ(file.filename, "t.ncf");
    EXPECT_EQ(file.language_version, "<EOF>");
    EXPECT_TRUE(file.nodes.empty());
}

// The header alone is a complete file: nodes are optional, and end of file right after the version
// gives no finding.
TEST(NcfFile, HeaderAloneIsAFileWithoutNodes) {
    NcfParser parser = parserFor(kHeader);
    const NcfFile file = parser.parse();
    EXPECT_TRUE(parser.getDiagnostics().empty());
    EXPECT_EQ(file.language_version, "2.2");
    EXPECT_TRUE(file.nodes.empty());
}

// parse() does not rewind: a second call starts where the first stopped,
// with fresh findings, and the lexer's findings are appended again.
TEST(NcfFile, SecondParseContinuesAtTheEnd) {
    // The unterminated string still yields the version 2.2, and its ';' is reported at the end of
    // input, column 50 (the quote at 46 plus three characters). The parser's finding comes before
    // the lexer's at 1:46.
    NcfParser parser = parserFor("node_capability_file; LIN_language_version = \"2.2");
    EXPECT_EQ(parser.parse().language_version, "2.2");
    EXPECT_EQ(findingsOf(parser), (std::vector<Finding>{{"Expected ;, found '<EOF>'", 1, 50},
                                                         {"Unterminated string literal", 1, 46}}));

    // The second parse sees only end of file: its findings replace the first call's, repeating the
    // six header findings at 1:50, and the lexer's finding is appended once more.
    const NcfFile second = parser.parse();
    EXPECT_EQ(second.language_version, "<EOF>");
    EXPECT_TRUE(second.nodes.empty());
    EXPECT_EQ(findingsOf(parser), (std::vector<Finding>{
                                      {"Expected node_capability_file, found '<EOF>'", 1, 50},
                                      {"Expected ;, found '<EOF>'", 1, 50},
                                      {"Expected LIN_language_version, found '<EOF>'", 1, 50},
                                      {"Expected =, found '<EOF>'", 1, 50},
                                      {"Expected string literal", 1, 50},
                                      {"Expected ;, found '<EOF>'", 1, 50},
                                      {"Unterminated string literal", 1, 46},
                                  }));
}

// The second node_capability_file at 1:53 ends the first parse as an unexpected top-level token
// without being consumed, so the second call starts at it and reads a header with no findings.
TEST(NcfFile, SecondParseContinuesAtTheUnexpectedToken) {
    NcfParser parser = parserFor(
        "node_capability_file; LIN_language_version = \"2.1\"; "
        "node_capability_file; LIN_language_version = \"2.2\";");
    EXPECT_EQ(parser.parse().language_version, "2.1");
    EXPECT_EQ(findingsOf(parser),
              (std::vector<Finding>{{"Unexpected token at top level: 'node_capability_file'", 1, 53}}));
    EXPECT_EQ(parser.parse().language_version, "2.2");
    EXPECT_TRUE(parser.getDiagnostics().empty());
}

// Turns tracing on and compares the written trace with a fixed transcript. Each ENTER shows the
// rule plus the position and text of the current token, each EXIT the token the rule stops at, and
// each nesting level adds two spaces. Items such as NAD or length produce no lines; they are read
// inside their section's rule.
TEST(NcfFile, TraceShowsEveryRuleNested) {
    const std::string text =
        "node_capability_file;\n"
        "LIN_language_version = \"2.2\";\n"
        "node N {\n"
        "general { LIN_protocol_version = \"2.2\"; supplier = 1; function = 2; variant = 3; "
        "bitrate = 19.2 kbps; }\n"
        "diagnostic { NAD = 1; }\n"
        "frames { publish F { length = 1; signals { S { size = 8; } } } }\n"
        "encoding { E { bcd_value; } }\n"
        "status_management { response_error = S; }\n"
        "free_text { \"t\" }\n"
        "}\n";
    NcfParser parser = parserFor(text);
    parser.setTrace(true);
    CapturedStdout out;
    parser.parse();
    EXPECT_TRUE(parser.getDiagnostics().empty());
    // The bitrate rule opens at 4:92, at the rate itself, so the bitrate keyword and '=' are read
    // by general_definition before it is entered.
    EXPECT_EQ(out.text(),
              "[TRACE] ENTER ncf_file at 1:1 ('node_capability_file')\n"
              "  [TRACE] ENTER language_version at 2:1 ('LIN_language_version')\n"
              "  [TRACE] EXIT at 3:1 ('node')\n"
              "  [TRACE] ENTER node_definition at 3:1 ('node')\n"
              "    [TRACE] ENTER general_definition at 4:1 ('general')\n"
              "      [TRACE] ENTER bitrate_definition at 4:92 ('19.2')\n"
              "      [TRACE] EXIT at 4:101 (';')\n"
              "    [TRACE] EXIT at 5:1 ('diagnostic')\n"
              "    [TRACE] ENTER diagnostic_definition at 5:1 ('diagnostic')\n"
              "    [TRACE] EXIT at 6:1 ('frames')\n"
              "    [TRACE] ENTER frame_definition at 6:1 ('frames')\n"
              "      [TRACE] ENTER single_frame at 6:10 ('publish')\n"
              "        [TRACE] ENTER frame_properties at 6:22 ('length')\n"
              "        [TRACE] EXIT at 6:34 ('signals')\n"
              "        [TRACE] ENTER signal_definition at 6:34 ('signals')\n"
              "          [TRACE] ENTER signal_entry at 6:44 ('S')\n"
              "            [TRACE] ENTER signal_properties at 6:48 ('size')\n"
              "            [TRACE] EXIT at 6:58 ('}')\n"
              "          [TRACE] EXIT at 6:60 ('}')\n"
              "        [TRACE] EXIT at 6:62 ('}')\n"
              "      [TRACE] EXIT at 6:64 ('}')\n"
              "    [TRACE] EXIT at 7:1 ('encoding')\n"
              "    [TRACE] ENTER encoding_definition at 7:1 ('encoding')\n"
              "      [TRACE] ENTER encoding_entry at 7:12 ('E')\n"
              "        [TRACE] ENTER encoding_value at 7:16 ('bcd_value')\n"
              "        [TRACE] EXIT at 7:27 ('}')\n"
              "      [TRACE] EXIT at 7:29 ('}')\n"
              "    [TRACE] EXIT at 8:1 ('status_management')\n"
              "    [TRACE] ENTER status_management at 8:1 ('status_management')\n"
              "    [TRACE] EXIT at 9:1 ('free_text')\n"
              "    [TRACE] ENTER free_text at 9:1 ('free_text')\n"
              "    [TRACE] EXIT at 10:1 ('}')\n"
              "  [TRACE] EXIT at 11:1 ('<EOF>')\n"
              "[TRACE] EXIT at 11:1 ('<EOF>')\n");
    // Every ENTER has its EXIT, leaving the depth at zero.
    EXPECT_EQ(parser.trace_depth, 0);
}

// Without setTrace, parsing the well-formed text writes nothing and still leaves the depth at
// zero.
TEST(NcfFile, TraceOffWritesNothing) {
    NcfParser parser = parserFor(kWellFormed);
    CapturedStdout out;
    parser.parse();
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(parser.trace_depth, 0);
}

// Whatever the bytes, a parse ends, closes every rule it opened and makes
// findings only at positions inside the text: every prefix of the
// well-formed text, and damaged copies of it.
TEST(NcfFile, AnyBytesParseToTheEnd) {
    // Every prefix from empty to the full text, so each possible cut inside a token or a section
    // is parsed once.
    std::vector<std::string> texts;
    for (std::size_t n = 0; n <= kWellFormed.size(); ++n) {
        texts.push_back(kWellFormed.substr(0, n));
    }
    // Default-seeded, so the 500 damaged copies are the same on every run and a failure
    // reproduces.
    std::mt19937 random;
    // The insert and overwrite edits draw from these 14 bytes: quote, backslash, braces and other
    // punctuation, slash, star, newline, NUL, a non-ASCII byte, a letter and a digit.
    const char bytes[] = {'"', '\\', '{', '}', ';', ',', '=', '/', '*', '\n', '\0', '\xE9', 'x', '0'};
    for (int i = 0; i < 500; ++i) {
        std::string text = kWellFormed;
        // One to four edits per copy. At most 32 bytes go by erasure, far fewer than the text
        // holds, so text.size() never reaches zero and the modulo stays defined.
        for (int edits = 1 + static_cast<int>(random() % 4); edits > 0; --edits) {
            const std::size_t at = random() % text.size();
            const char byte = bytes[random() % sizeof bytes];
            switch (random() % 3) {
                // erase clamps the count at the end of the string, so a cut near the end just
                // shortens the text.
                case 0: text.erase(at, 1 + random() % 8); break;
                case 1: text.insert(at, 1, byte); break;
                default: text[at] = byte; break;
            }
        }
        texts.push_back(text);
    }
    for (const std::string& text : texts) {
        NcfParser parser = parserFor(text);
        parser.parse();
        EXPECT_EQ(parser.trace_depth, 0);
        // A parse may stop before end of file only at a token it reported at the top level; the
        // message is rebuilt from the current token and looked up among the findings.
        if (parser.current.type != NcfTokenType::EndOfFile) {
            // Stopped early: only at a token reported at the top level.
            const std::string stop = "Unexpected token at top level: '" + parser.current.text + "'";
            EXPECT_TRUE(std::any_of(parser.getDiagnostics().begin(), parser.getDiagnostics().end(),
                                    [&stop](const Diagnostic& d) { return d.message == stop; }))
                << stop;
        }
        // A text with k newlines has k+1 lines, and a finding at end of file after a final newline
        // sits on that last line, as the 57:1 findings show; columns are checked only against
        // their lower bound.
        const std::uint64_t lines = 1 + static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n'));
        for (const Diagnostic& d : parser.getDiagnostics()) {
            EXPECT_GE(d.line, 1u);
            EXPECT_LE(d.line, lines);
            EXPECT_GE(d.column, 1u);
        }
    }
}

// ---- sample files ---------------------------------------------------------------

const std::string kDataDir = TEST_DATA_DIR;

// Reads a sample from disk through the path constructor; filename keeps the path exactly as given.
TEST(NcfSampleFile, DoorModule) {
    const std::string path = kDataDir + "/door_module.ncf";
    NcfParser parser(path);
    const NcfFile file = parser.parse();
    EXPECT_EQ(findingsOf(parser, path), std::vector<Finding>{});
    EXPECT_EQ(file.filename, path);
    EXPECT_EQ(file.language_version, "2.1");
    ASSERT_EQ(file.nodes.size(), 1u);
    const NcfNodeDef& node = file.nodes[0];
    EXPECT_EQ(node.name, "DoorModule");

    const NcfGeneralDef& g = node.general;
    EXPECT_EQ(g.protocol_version, "2.1");
    EXPECT_EQ(g.supplier_id, 0x42);
    EXPECT_EQ(g.function_id, 0x1021);
    EXPECT_EQ(g.variant_id, 1);
    // An automatic bitrate fills min_br and max_br and leaves both rates and fixed_rate empty.
    EXPECT_EQ(g.bitrate.type, "automatic");
    EXPECT_EQ(g.bitrate.min_br, 9.6);
    EXPECT_EQ(g.bitrate.max_br, 19.2);
    EXPECT_TRUE(g.bitrate.rates.empty());
    EXPECT_EQ(g.bitrate.fixed_rate, std::nullopt);
    EXPECT_EQ(g.sends_wake_up_signal, true);
    EXPECT_EQ(g.volt_from, 8.0);
    EXPECT_EQ(g.volt_to, 16.0);
    EXPECT_EQ(g.temp_from, -40.0);
    EXPECT_EQ(g.temp_to, 85.0);
    EXPECT_EQ(g.conformance, "LIN2.1");

    const NcfDiagnosticDef& d = node.diagnostic;
    // This sample gives NAD as a list: the first value is in nad_lhs, the others in nad_list, and
    // nad_rhs stays empty, unlike the range form of the well-formed text.
    EXPECT_EQ(d.nad_lhs, 0x10);
    EXPECT_EQ(d.nad_rhs, std::nullopt);
    EXPECT_EQ(d.nad_list, (std::vector<std::int32_t>{0x11, 0x12}));
    EXPECT_EQ(d.diagnostic_class, 2);
    EXPECT_EQ(d.p2_min, 50.0);
    EXPECT_EQ(d.st_min, 0.0);
    EXPECT_EQ(d.n_as_timeout, 1000.0);
    EXPECT_EQ(d.n_cr_timeout, 1000.0);
    EXPECT_EQ(d.support_sids, (std::vector<std::int32_t>{0xB0, 0xB2, 0xB7}));
    EXPECT_EQ(d.max_message_length, 32);

    // kind, name, length, min_period, max_period, event frame, signal names
    struct FrameWant {
        const char* kind;
        const char* name;
        std::int32_t length;
        std::optional<std::int32_t> min_period, max_period;
        std::optional<std::string> event;
        std::vector<std::string> signals;
    };
    // Expected frames in file order; an empty brace is an absent optional, so DoorEvent has no
    // periods but an event frame, and DoorCommand only a max_period.
    const FrameWant frames[] = {
        {"publish", "DoorStatus", 4, 10, 100, {},
         {"WindowPosition", "LockState", "DoorFault", "SerialNumber"}},
        {"publish", "DoorEvent", 1, {}, {}, std::string("DoorEvents"), {"DoorOpened"}},
        {"subscribe", "DoorCommand", 2, {}, 50, {}, {"LockRequest", "WindowRequest"}},
    };
    ASSERT_EQ(node.frames.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        const NcfSingleFrame& f = node.frames[i];
        EXPECT_EQ(f.kind, frames[i].kind);
        EXPECT_EQ(f.name, frames[i].name);
        EXPECT_EQ(f.properties.length, frames[i].length);
        EXPECT_EQ(f.properties.min_period, frames[i].min_period);
        EXPECT_EQ(f.properties.max_period, frames[i].max_period);
        EXPECT_EQ(f.properties.event_triggered_frame, frames[i].event);
        // Only the signal names are compared in the loop, in order; selected properties follow it.
        std::vector<std::string> names;
        for (const NcfSignalDef& s : f.signals) {
            names.push_back(s.name);
        }
        EXPECT_EQ(names, frames[i].signals);
    }
    const NcfSignalProperties& lock = node.frames[0].signals[1].properties;
    EXPECT_EQ(lock.size, 2);
    EXPECT_EQ(lock.offset, 8);
    EXPECT_FALSE(lock.init_value.is_array);
    EXPECT_EQ(lock.encoding_name, "LockStateEncoding");
    const NcfSignalProperties& serial = node.frames[0].signals[3].properties;
    // An array init_value leaves scalar at 0, and a signal without an encoding leaves
    // encoding_name empty.
    EXPECT_TRUE(serial.init_value.is_array);
    EXPECT_EQ(serial.init_value.scalar, 0);
    EXPECT_EQ(serial.init_value.array_values, (std::vector<std::int32_t>{0xFF, 0xFF}));
    EXPECT_EQ(serial.encoding_name, std::nullopt);
    const NcfSignalProperties& window = node.frames[2].signals[1].properties;
    EXPECT_EQ(window.offset, 8);
    EXPECT_EQ(window.size, 8);
    EXPECT_EQ(window.init_value.scalar, 0x7F);

    // Four encodings in file order: a physical range with a unit text, a logical list whose last
    // entry has no text, then an ascii and a bcd kind.
    ASSERT_EQ(node.encodings.size(), 4u);
    const NcfEncodingEntry& position = node.encodings[0];
    EXPECT_EQ(position.name, "WindowPositionEncoding");
    ASSERT_EQ(position.values.size(), 2u);
    EXPECT_EQ(position.values[0].type, "physical");
    const NcfPhysicalRange& range = *position.values[0].physical_range;
    EXPECT_EQ(range.min_value, 0);
    EXPECT_EQ(range.max_value, 200);
    EXPECT_EQ(range.scale, 0.5);
    EXPECT_EQ(range.offset_val, 0.0);
    EXPECT_EQ(range.text_info, "%");
    EXPECT_EQ(position.values[1].type, "logical");
    EXPECT_EQ(position.values[1].logical_value->signal_value, 255);
    EXPECT_EQ(position.values[1].logical_value->text_info, "invalid");
    const NcfEncodingEntry& lockState = node.encodings[1];
    ASSERT_EQ(lockState.values.size(), 4u);
    EXPECT_EQ(lockState.values[2].logical_value->text_info, "double locked");
    EXPECT_EQ(lockState.values[3].logical_value->signal_value, 3);
    EXPECT_EQ(lockState.values[3].logical_value->text_info, std::nullopt);
    EXPECT_EQ(node.encodings[2].values.at(0).type, "ascii");
    EXPECT_EQ(node.encodings[3].values.at(0).type, "bcd");

    EXPECT_EQ(node.status.response_error, "DoorFault");
    EXPECT_EQ(node.status.fault_state_signals, (std::vector<std::string>{"DoorFault", "LockState"}));
    EXPECT_EQ(node.free_text, "Front left door. Window position in half percent steps.");
}

// A byte-order mark, CRLF line ends, Latin-1 text, two nodes.
TEST(NcfSampleFile, SeatHeaters) {
    // An empty findings list here means the leading byte-order mark and the CRLF ends pass the
    // lexer without findings.
    const std::string path = kDataDir + "/seat_heaters.ncf";
    NcfParser parser(path);
    const NcfFile file = parser.parse();
    EXPECT_EQ(findingsOf(parser, path), std::vector<Finding>{});
    EXPECT_EQ(file.language_version, "2.0");
    ASSERT_EQ(file.nodes.size(), 2u);

    const NcfNodeDef& driver = file.nodes[0];
    EXPECT_EQ(driver.name, "SeatHeaterDriver");
    EXPECT_EQ(driver.general.supplier_id, 0x7FFF);
    EXPECT_EQ(driver.general.bitrate.type, "select");
    // A select bitrate keeps each rate in file order, here 10.4 and 19.2.
    EXPECT_EQ(driver.general.bitrate.rates, (std::vector<double>{10.4, 19.2}));
    EXPECT_EQ(driver.general.sends_wake_up_signal, false);
    EXPECT_EQ(driver.diagnostic.nad_lhs, 0x20);
    EXPECT_EQ(driver.diagnostic.nad_rhs, 0x2F);
    ASSERT_EQ(driver.frames.size(), 2u);
    EXPECT_EQ(driver.frames[0].kind, "subscribe");
    EXPECT_EQ(driver.frames[1].properties.min_period, 20);
    EXPECT_EQ(driver.frames[1].signals.at(0).properties.encoding_name, "TemperatureEncoding");
    ASSERT_EQ(driver.encodings.size(), 2u);
    // The expected unit and free text are UTF-8 byte sequences; the unit is split into two
    // literals because a hex escape would otherwise absorb the following C.
    EXPECT_EQ(driver.encodings[1].values.at(0).physical_range->text_info, "\xC2\xB0" "C");
    EXPECT_EQ(driver.encodings[1].values.at(0).physical_range->offset_val, -40.0);
    EXPECT_EQ(driver.status.response_error, "HeaterError");
    EXPECT_TRUE(driver.status.fault_state_signals.empty());
    EXPECT_EQ(driver.free_text, "Sitzheizung f\xC3\xBCr Fahrer");

    const NcfNodeDef& passenger = file.nodes[1];
    EXPECT_EQ(passenger.name, "SeatHeaterPassenger");
    EXPECT_EQ(passenger.general.bitrate.type, "fixed");
    EXPECT_EQ(passenger.general.bitrate.fixed_rate, 19.2);
    // The passenger node omits the wake-up item, so its optional is empty, and P2_min 25.5 shows
    // that times keep their fractions.
    EXPECT_EQ(passenger.general.sends_wake_up_signal, std::nullopt);
    EXPECT_EQ(passenger.diagnostic.nad_lhs, 0x21);
    EXPECT_EQ(passenger.diagnostic.p2_min, 25.5);
    ASSERT_EQ(passenger.frames.size(), 2u);
    // A frame may have no signals: its list is empty and no finding results.
    EXPECT_TRUE(passenger.frames[0].signals.empty());
    EXPECT_EQ(passenger.frames[1].signals.at(0).name, "PassengerError");
    EXPECT_TRUE(passenger.encodings.empty());
    EXPECT_EQ(passenger.status.response_error, "PassengerError");
    EXPECT_EQ(passenger.free_text, std::nullopt);
}

}  // namespace
