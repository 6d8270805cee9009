/*
 * parseText runs DbcParser over an in-memory text named test.dbc with stdout captured. It turns
 * each diagnostic into a Finding after checking that it is an Error in that file, and checks that
 * trace depth ended at zero. The describe overloads render a DbcFile as one line per record, with
 * quoted texts, bracketed lists and shortest round-trip numbers, so a ParseCase can hold its
 * expected records as one string. checkCase ties the two together for table-driven tests,
 * comparing the rendering and the findings and printing the input on failure.
 */
#pragma once

// Helpers shared by the DBC parser tests: parse a text from memory, and show
// the resulting records and findings as plain text so that table cases can
// state every field they expect in one string.

#include <gtest/gtest.h>

#include <charconv>
#include <ostream>
#include <string>
#include <vector>

#include "dbc/dbc_parser.h"
#include "test_support.h"

namespace dbc_test {

// One finding as the tests state it; the severity is always Error and the
// file the name the text was parsed under.
struct Finding {
    std::uint64_t line;
    std::uint64_t column;
    std::string message;

    // Lets EXPECT_EQ compare whole finding lists; the message must match byte for byte.
    bool operator==(const Finding& other) const {
        return line == other.line && column == other.column && message == other.message;
    }
};

// gtest prints a mismatching finding as line:column and then the message, e.g. 3:7 followed by the
// text.
inline std::ostream& operator<<(std::ostream& out, const Finding& f) {
    return out << f.line << ":" << f.column << " " << f.message;
}

struct Parsed {
    DbcFile file;
    std::vector<Finding> findings;
    std::string trace;  // empty unless tracing was asked for
};

constexpr const char* kName = "test.dbc";

// Stdout is captured even with tracing off, so the trace field holds anything parse() writes; the
// capture is read inside the block while it is still alive.
inline Parsed parseText(const std::string& text, bool trace = false) {
    DbcParser parser(SourceText{kName, text});
    parser.setTrace(trace);
    Parsed result;
    {
        CapturedStdout out;
        result.file = parser.parse();
        result.trace = out.text();
    }
    for (const Diagnostic& d : parser.getDiagnostics()) {
        EXPECT_EQ(d.severity, Diagnostic::Severity::Error);
        EXPECT_EQ(d.file, kName);
        result.findings.push_back(Finding{d.line, d.column, d.message});
    }
    // Zero means every traced rule left its scope, including rules left because of an error.
    EXPECT_EQ(parser.trace_depth, 0);
    return result;
}

// Shortest text that reads back as the same double.
inline std::string num(double value) {
    // 64 bytes is more than the longest shortest form of a double, about 24 characters, so
    // to_chars does not run out of room here. It writes no NUL, so the returned end pointer bounds
    // the text. E.g. 0.1 gives 0.1, 2.0 gives 2 and 1e20 gives 1e+20.
    char buffer[64];
    const std::to_chars_result result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// Text goes between single quotes as it stands, with no escaping, so expected strings write it
// raw.
inline std::string quoted(const std::string& text) { return "'" + text + "'"; }

// E.g. the items a and b give ['a', 'b'], and an empty vector gives [].
inline std::string list(const std::vector<std::string>& items) {
    std::string out = "[";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out += (i ? ", " : "") + quoted(items[i]);
    }
    return out + "]";
}

inline const char* name(Comment::Type type) {
    switch (type) {
        case Comment::Type::Node: return "Node";
        case Comment::Type::Message: return "Message";
        case Comment::Type::Signal: return "Signal";
        case Comment::Type::EnvVar: return "EnvVar";
        case Comment::Type::Generic: return "Generic";
    }
    // Reached only for a value outside the five enumerators.
    return "?";
}

// Works on the enum's integer value, so it fits any object-type enum whose first eight enumerators
// are in this order; any other value prints ?.
template <typename ObjectType>
const char* objectName(ObjectType type) {
    switch (static_cast<int>(type)) {
        case 0: return "Node";
        case 1: return "Message";
        case 2: return "Signal";
        case 3: return "EnvVar";
        case 4: return "NodeSignalRel";
        case 5: return "NodeEvRel";
        case 6: return "NodeBoRel";
        case 7: return "None";
    }
    return "?";
}

// E.g. a table T with 0=Off and 1=On gives value_table 'T' {0='Off', 1='On'}.
inline std::string describe(const ValueTable& t) {
    std::string out = "value_table " + quoted(t.name) + " {";
    for (std::size_t i = 0; i < t.descriptions.size(); ++i) {
        out += (i ? ", " : "") + num(t.descriptions[i].value) + "=" +
               quoted(t.descriptions[i].description);
    }
    return out + "}\n";
}

// Two leading spaces nest each signal under its message line; sign prints as its single character
// and byte_order as a number.
inline std::string describe(const Signal& s) {
    return "  signal " + quoted(s.name) + " mux=" + quoted(s.multiplexer_indicator) +
           " start=" + std::to_string(s.start_bit) + " size=" + std::to_string(s.size) +
           " order=" + std::to_string(s.byte_order) + " sign=" + std::string(1, s.sign) +
           " factor=" + num(s.factor) + " offset=" + num(s.offset) + " min=" + num(s.minimum) +
           " max=" + num(s.maximum) + " unit=" + quoted(s.unit) + " receivers=" +
           list(s.receivers) + "\n";
}

inline std::string describe(const Message& m) {
    std::string out = "message " + std::to_string(m.id) + " " + quoted(m.name) +
                      " size=" + std::to_string(m.size) + " transmitter=" +
                      quoted(m.transmitter) + "\n";
    for (const Signal& s : m.signals) {
        out += describe(s);
    }
    return out;
}

inline std::string describe(const Comment& c) {
    return std::string("comment ") + name(c.type) + " id=" + std::to_string(c.id) +
           " name=" + quoted(c.name) + " text=" + quoted(c.comment) + "\n";
}

inline std::string describe(const AttributeDefinition& d) {
    return std::string("attribute_definition ") + objectName(d.object_type) + " " +
           quoted(d.name) + " type=" + quoted(d.value_type) + " enum=" + list(d.enum_values) +
           " min=" + num(d.min) + " max=" + num(d.max) + "\n";
}

// what tells apart attribute_default and attribute_value, the two lists that share AttributeValue.
inline std::string describe(const char* what, const AttributeValue& v) {
    return std::string(what) + " " + quoted(v.name) + " " + objectName(v.object_type) +
           " object=" + quoted(v.object_name) + " message_id=" + std::to_string(v.message_id) +
           " second=" + quoted(v.second_object_name) + " value=" + quoted(v.value) + "\n";
}

inline std::string describe(const EnvironmentVariable& v) {
    return "environment_variable " + quoted(v.name) + " type=" + std::to_string(v.type) +
           " min=" + num(v.min) + " max=" + num(v.max) + " unit=" + quoted(v.unit) +
           " initial=" + num(v.initial_value) + " id=" + std::to_string(v.id) +
           " access=" + list(v.access_nodes) + "\n";
}

// Every non-default part of a parsed file, one record per line, lists in
// file order; the file name is left out. An empty file gives "".
inline std::string describe(const DbcFile& f) {
    std::string out;
    if (!f.version.empty()) {
        out += "version " + quoted(f.version) + "\n";
    }
    if (!f.new_symbols.empty()) {
        out += "new_symbols " + list(f.new_symbols) + "\n";
    }
    // A bit timing of all zeros cannot be told from no bit timing, and it prints nothing.
    if (f.baudrate != 0 || f.btr1 != 0 || f.btr2 != 0) {
        out += "bit_timing " + std::to_string(f.baudrate) + " " + std::to_string(f.btr1) + " " +
               std::to_string(f.btr2) + "\n";
    }
    if (!f.nodes.empty()) {
        out += "nodes " + list(f.nodes) + "\n";
    }
    for (const ValueTable& t : f.value_tables) out += describe(t);
    for (const Message& m : f.messages) out += describe(m);
    for (const Comment& c : f.comments) out += describe(c);
    for (const AttributeDefinition& d : f.attribute_definitions) out += describe(d);
    for (const AttributeValue& v : f.attribute_defaults) out += describe("attribute_default", v);
    for (const AttributeValue& v : f.attribute_values) out += describe("attribute_value", v);
    for (const EnvironmentVariable& v : f.environment_variables) out += describe(v);
    for (const SignalGroup& g : f.signal_groups) {
        out += "signal_group " + std::to_string(g.message_id) + " " + quoted(g.name) +
               " value=" + std::to_string(g.value) + " signals=" + list(g.signals) + "\n";
    }
    for (const SignalExtendedValueType& t : f.signal_extended_value_types) {
        out += "signal_value_type " + std::to_string(t.message_id) + " " +
               quoted(t.signal_name) + " type=" + std::to_string(t.value_type) + "\n";
    }
    for (const MessageTransmitter& t : f.message_transmitters) {
        out += "message_transmitter " + std::to_string(t.message_id) + " " +
               list(t.transmitters) + "\n";
    }
    return out;
}

// A table case: a DBC text, the records it gives and the findings it makes.
struct ParseCase {
    const char* name;
    std::string input;
    std::string records;  // describe() of the parsed file
    std::vector<Finding> findings;
};

// Failure messages name the case instead of dumping its bytes.
inline void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

// Serves as the name generator for INSTANTIATE_TEST_SUITE_P, so case names must be unique and
// valid test names.
inline std::string caseName(const testing::TestParamInfo<ParseCase>& info) {
    return info.param.name;
}

// filename must be the name parseText passed in; records and findings are compared in full, with
// the input shown on failure.
inline void checkCase(const ParseCase& c) {
    const Parsed parsed = parseText(c.input);
    EXPECT_EQ(parsed.file.filename, kName);
    EXPECT_EQ(describe(parsed.file), c.records) << "input:\n" << c.input;
    EXPECT_EQ(parsed.findings, c.findings) << "input:\n" << c.input;
}

}  // namespace dbc_test
