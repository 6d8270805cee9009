#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The tree that NcfParser::parse builds from one LIN node capability file.
// Plain value records: every field starts at zero, false, empty or
// disengaged, and the grammar rules set only the fields whose items they
// read. Numbers are stored as written, in the units the file gives them
// (kbps for bitrates, ms for times and periods).

// The init_value of a signal: one value, or a braced list.
struct NcfInitValue {
    bool is_array = false;
    std::int32_t scalar = 0;                 // the single value; 0 for a list
    std::vector<std::int32_t> array_values;  // the listed values; empty for a single value
};

// The bitrate item of the general section in one of its three forms.
struct NcfBitrateDefinition {
    std::string type;                  // "automatic", "select" or "fixed"
    std::optional<double> min_br;      // automatic: after min
    std::optional<double> max_br;      // automatic: after max
    std::vector<double> rates;         // select: the listed values
    std::optional<double> fixed_rate;  // fixed: the value
};

struct NcfGeneralDef {
    std::string protocol_version;
    std::int32_t supplier_id = 0;
    std::int32_t function_id = 0;
    std::int32_t variant_id = 0;
    NcfBitrateDefinition bitrate;
    std::optional<bool> sends_wake_up_signal;  // empty when missing or refused
    std::optional<double> volt_from;
    std::optional<double> volt_to;
    std::optional<double> temp_from;
    std::optional<double> temp_to;
    std::optional<std::string> conformance;
};

struct NcfDiagnosticDef {
    std::int32_t nad_lhs = 0;               // the first NAD value in every form
    std::optional<std::int32_t> nad_rhs;    // after `to` in the range form
    std::vector<std::int32_t> nad_list;     // the values after the first in the list form
    std::optional<std::int32_t> diagnostic_class;
    std::optional<double> p2_min;
    std::optional<double> st_min;
    std::optional<double> n_as_timeout;
    std::optional<double> n_cr_timeout;
    std::vector<std::int32_t> support_sids;
    std::optional<std::int32_t> max_message_length;
};

struct NcfSignalProperties {
    NcfInitValue init_value;
    std::int32_t size = 0;
    std::int32_t offset = 0;
    std::optional<std::string> encoding_name;
};

struct NcfSignalDef {
    std::string name;
    NcfSignalProperties properties;
};

struct NcfFrameProperties {
    std::int32_t length = 0;
    std::optional<std::int32_t> min_period;
    std::optional<std::int32_t> max_period;
    std::optional<std::string> event_triggered_frame;
};

// A frame that the node publishes or subscribes to.
struct NcfSingleFrame {
    std::string kind;  // "publish" or "subscribe"
    std::string name;
    NcfFrameProperties properties;
    std::vector<NcfSignalDef> signals;
};

struct NcfLogicalValue {
    std::int32_t signal_value = 0;
    std::optional<std::string> text_info;
};

struct NcfPhysicalRange {
    std::int32_t min_value = 0;
    std::int32_t max_value = 0;
    double scale = 0.0;
    double offset_val = 0.0;
    std::optional<std::string> text_info;
};

// One item of an encoding; the optional matching `type` holds a value.
struct NcfEncodingValue {
    std::string type;  // "logical", "physical", "bcd" or "ascii"
    std::optional<NcfLogicalValue> logical_value;
    std::optional<NcfPhysicalRange> physical_range;
};

struct NcfEncodingEntry {
    std::string name;
    std::vector<NcfEncodingValue> values;
};

struct NcfStatusManagement {
    std::string response_error;
    std::vector<std::string> fault_state_signals;
};

struct NcfNodeDef {
    std::string name;
    NcfGeneralDef general;
    NcfDiagnosticDef diagnostic;
    std::vector<NcfSingleFrame> frames;
    std::vector<NcfEncodingEntry> encodings;
    NcfStatusManagement status;
    std::optional<std::string> free_text;
};

struct NcfFile {
    std::string filename;  // the path the parser was constructed with
    std::string language_version;
    std::vector<NcfNodeDef> nodes;
};
