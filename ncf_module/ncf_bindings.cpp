/*
 * Builds the Python side of the NCF parser in one call, defineNcfModule. It sets the module
 * docstring and registers Diagnostic. It then wraps each parsed record struct as a Python class
 * with read-only fields and text forms, and finally installs the file-open error translator and
 * wraps NcfParser. Python code reaches records only through NcfParser.parse, and each record's
 * __repr__ and __str__ come from the ncfRepr overloads and strOfRecord by way of addTextForms.
 * Records that hold other records are registered after the classes they contain, e.g.
 * NcfSignalProperties before NcfSignalDef and NcfNodeDef before NcfFile.
 */
#include "ncf_bindings.h"

#include <string>

#include "core/diagnostic_binding.h"
#include "core/file_error_binding.h"
#include "core/python_text.h"
#include "ncf/ncf_parser.h"
#include "ncf/ncf_records.h"
#include "ncf_text_forms.h"

// Optional fields convert to None or their value; lists to new Python lists,
// texts and numbers as new values, records as views into their owner
// (reference_internal keeps the owner alive).
#include <pybind11/stl.h>

namespace py = pybind11;

namespace {

// Gives a bound record class its two text forms. Record needs an ncfRepr overload from
// ncf_text_forms.h and must fit strOfRecord. A class registered without this call keeps pybind11's
// default object text.
template <typename Record>
void addTextForms(py::class_<Record>& cls) {
    // A lambda is used rather than &ncfRepr because ncfRepr is overloaded for every record type,
    // so its bare name cannot be taken as one function pointer; the call inside picks the overload
    // for Record.
    cls.def("__repr__", [](const Record& record) { return ncfRepr(record); });
    // strOfRecord is a template, so naming the Record instantiation gives one function address
    // directly.
    cls.def("__str__", &strOfRecord<Record>);
}

}  // namespace

void defineNcfModule(py::module_& module) {
    // Becomes lincap.__doc__.
    module.doc() = "Native Python module that parses LIN node capability files (NCF).";

    // Registered first so the Diagnostic values that get_diagnostics returns have a Python class
    // to convert into; pybind11 raises at call time if a returned C++ type has no registered
    // class.
    registerDiagnostic(module);

    // The record classes have no constructor: Python only receives records
    // from a parse. Every field becomes a read-only property, in field order.

    py::class_<NcfInitValue> initValue(module, "NcfInitValue");
    initValue.def_readonly("is_array", &NcfInitValue::is_array)
        .def_readonly("scalar", &NcfInitValue::scalar)
        .def_readonly("array_values", &NcfInitValue::array_values);
    addTextForms(initValue);

    py::class_<NcfBitrateDefinition> bitrate(module, "NcfBitrateDefinition");
    bitrate.def_readonly("type", &NcfBitrateDefinition::type)
        .def_readonly("min_br", &NcfBitrateDefinition::min_br)
        .def_readonly("max_br", &NcfBitrateDefinition::max_br)
        .def_readonly("rates", &NcfBitrateDefinition::rates)
        .def_readonly("fixed_rate", &NcfBitrateDefinition::fixed_rate);
    addTextForms(bitrate);

    // Only protocol_version and the three ids appear in this class's repr; bitrate, the voltage
    // and temperature bounds and conformance are read only through their properties.
    py::class_<NcfGeneralDef> general(module, "NcfGeneralDef");
    general.def_readonly("protocol_version", &NcfGeneralDef::protocol_version)
        .def_readonly("supplier_id", &NcfGeneralDef::supplier_id)
        .def_readonly("function_id", &NcfGeneralDef::function_id)
        .def_readonly("variant_id", &NcfGeneralDef::variant_id)
        .def_readonly("bitrate", &NcfGeneralDef::bitrate)
        .def_readonly("sends_wake_up_signal", &NcfGeneralDef::sends_wake_up_signal)
        .def_readonly("volt_from", &NcfGeneralDef::volt_from)
        .def_readonly("volt_to", &NcfGeneralDef::volt_to)
        .def_readonly("temp_from", &NcfGeneralDef::temp_from)
        .def_readonly("temp_to", &NcfGeneralDef::temp_to)
        .def_readonly("conformance", &NcfGeneralDef::conformance);
    addTextForms(general);

    // The repr shows only nad_lhs and nad_rhs; the timing fields, support_sids and
    // max_message_length are visible only as properties.
    py::class_<NcfDiagnosticDef> diagnostic(module, "NcfDiagnosticDef");
    diagnostic.def_readonly("nad_lhs", &NcfDiagnosticDef::nad_lhs)
        .def_readonly("nad_rhs", &NcfDiagnosticDef::nad_rhs)
        .def_readonly("nad_list", &NcfDiagnosticDef::nad_list)
        .def_readonly("diagnostic_class", &NcfDiagnosticDef::diagnostic_class)
        .def_readonly("p2_min", &NcfDiagnosticDef::p2_min)
        .def_readonly("st_min", &NcfDiagnosticDef::st_min)
        .def_readonly("n_as_timeout", &NcfDiagnosticDef::n_as_timeout)
        .def_readonly("n_cr_timeout", &NcfDiagnosticDef::n_cr_timeout)
        .def_readonly("support_sids", &NcfDiagnosticDef::support_sids)
        .def_readonly("max_message_length", &NcfDiagnosticDef::max_message_length);
    addTextForms(diagnostic);

    // NcfSignalDef's repr embeds properties through Python's repr, which calls this class's
    // __repr__, so a signal's text form depends on this registration.
    py::class_<NcfSignalProperties> signalProperties(module, "NcfSignalProperties");
    signalProperties.def_readonly("init_value", &NcfSignalProperties::init_value)
        .def_readonly("size", &NcfSignalProperties::size)
        .def_readonly("offset", &NcfSignalProperties::offset)
        .def_readonly("encoding_name", &NcfSignalProperties::encoding_name);
    addTextForms(signalProperties);

    py::class_<NcfSignalDef> signal(module, "NcfSignalDef");
    signal.def_readonly("name", &NcfSignalDef::name)
        .def_readonly("properties", &NcfSignalDef::properties);
    addTextForms(signal);

    py::class_<NcfFrameProperties> frameProperties(module, "NcfFrameProperties");
    frameProperties.def_readonly("length", &NcfFrameProperties::length)
        .def_readonly("min_period", &NcfFrameProperties::min_period)
        .def_readonly("max_period", &NcfFrameProperties::max_period)
        .def_readonly("event_triggered_frame", &NcfFrameProperties::event_triggered_frame);
    addTextForms(frameProperties);

    // A frame's repr shows only kind and name; its properties and signals are left out of the
    // text.
    py::class_<NcfSingleFrame> frame(module, "NcfSingleFrame");
    frame.def_readonly("kind", &NcfSingleFrame::kind)
        .def_readonly("name", &NcfSingleFrame::name)
        .def_readonly("properties", &NcfSingleFrame::properties)
        .def_readonly("signals", &NcfSingleFrame::signals);
    addTextForms(frame);

    py::class_<NcfLogicalValue> logicalValue(module, "NcfLogicalValue");
    logicalValue.def_readonly("signal_value", &NcfLogicalValue::signal_value)
        .def_readonly("text_info", &NcfLogicalValue::text_info);
    addTextForms(logicalValue);

    // text_info is left out of the repr; scale and offset_val there use ostream's default six
    // significant digits.
    py::class_<NcfPhysicalRange> physicalRange(module, "NcfPhysicalRange");
    physicalRange.def_readonly("min_value", &NcfPhysicalRange::min_value)
        .def_readonly("max_value", &NcfPhysicalRange::max_value)
        .def_readonly("scale", &NcfPhysicalRange::scale)
        .def_readonly("offset_val", &NcfPhysicalRange::offset_val)
        .def_readonly("text_info", &NcfPhysicalRange::text_info);
    addTextForms(physicalRange);

    // Only type appears in the repr; logical_value and physical_range are read through their
    // properties.
    py::class_<NcfEncodingValue> encodingValue(module, "NcfEncodingValue");
    encodingValue.def_readonly("type", &NcfEncodingValue::type)
        .def_readonly("logical_value", &NcfEncodingValue::logical_value)
        .def_readonly("physical_range", &NcfEncodingValue::physical_range);
    addTextForms(encodingValue);

    py::class_<NcfEncodingEntry> encodingEntry(module, "NcfEncodingEntry");
    encodingEntry.def_readonly("name", &NcfEncodingEntry::name)
        .def_readonly("values", &NcfEncodingEntry::values);
    addTextForms(encodingEntry);

    py::class_<NcfStatusManagement> status(module, "NcfStatusManagement");
    status.def_readonly("response_error", &NcfStatusManagement::response_error)
        .def_readonly("fault_state_signals", &NcfStatusManagement::fault_state_signals);
    addTextForms(status);

    // The repr names only the node, so general, diagnostic, frames, encodings, status and
    // free_text stay out of it, and a file's repr lists its nodes by name.
    py::class_<NcfNodeDef> node(module, "NcfNodeDef");
    node.def_readonly("name", &NcfNodeDef::name)
        .def_readonly("general", &NcfNodeDef::general)
        .def_readonly("diagnostic", &NcfNodeDef::diagnostic)
        .def_readonly("frames", &NcfNodeDef::frames)
        .def_readonly("encodings", &NcfNodeDef::encodings)
        .def_readonly("status", &NcfNodeDef::status)
        .def_readonly("free_text", &NcfNodeDef::free_text);
    addTextForms(node);

    // NcfFile's repr lists nodes through reprList, so each element prints with the NcfNodeDef
    // __repr__ registered above.
    py::class_<NcfFile> file(module, "NcfFile");
    file.def_readonly("filename", &NcfFile::filename)
        .def_readonly("language_version", &NcfFile::language_version)
        .def_readonly("nodes", &NcfFile::nodes);
    addTextForms(file);

    // A path that cannot be read raises RuntimeError naming the whole path.
    registerFileOpenErrorTranslator();

    // The path is positional only (str, bytes or bytearray). parse() returns
    // by value: pybind11 moves the tree into the new object.
    // get_diagnostics() returns a reference: pybind11 copies every record.
    py::class_<NcfParser>(module, "NcfParser")
        .def(py::init<const std::string&>())
        .def("parse", &NcfParser::parse)
        .def("set_trace", &NcfParser::setTrace)
        .def("get_diagnostics", &NcfParser::getDiagnostics);
}
