/*
 * Turns each NCF record into its repr text by streaming fields into an ostringstream in
 * constructor-call shape. Plain texts and numbers are written directly. Values that need Python's
 * own spelling go through pythonRepr or reprList, which convert them to Python objects first, so
 * nested records rely on their classes being registered in ncf_bindings.cpp.
 */
#include "ncf_text_forms.h"

// Optional values convert to None or to their value.
#include <pybind11/stl.h>

#include <sstream>

#include "core/python_text.h"

namespace {

// ostream would print a bool as 1 or 0; Python literals keep the repr readable as Python, e.g.
// is_array=True.
const char* boolLiteral(bool value) { return value ? "True" : "False"; }

}  // namespace

std::string ncfRepr(const NcfInitValue& r) {
    std::ostringstream out;
    out << "NcfInitValue(is_array=" << boolLiteral(r.is_array) << ", scalar=" << r.scalar
        << ", array_values=" << reprList(r.array_values) << ")";
    return out.str();
}

// min_br, max_br and fixed_rate go through pythonRepr, so they print as the converted Python value
// would, e.g. None for an empty optional, with no special case here.
std::string ncfRepr(const NcfBitrateDefinition& r) {
    std::ostringstream out;
    out << "NcfBitrateDefinition(type='" << r.type << "', min_br=" << pythonRepr(r.min_br)
        << ", max_br=" << pythonRepr(r.max_br) << ", rates=" << reprList(r.rates)
        << ", fixed_rate=" << pythonRepr(r.fixed_rate) << ")";
    return out.str();
}

std::string ncfRepr(const NcfGeneralDef& r) {
    std::ostringstream out;
    out << "NcfGeneralDef(protocol_version='" << r.protocol_version
        << "', supplier_id=" << r.supplier_id << ", function_id=" << r.function_id
        << ", variant_id=" << r.variant_id << ")";
    return out.str();
}

std::string ncfRepr(const NcfDiagnosticDef& r) {
    std::ostringstream out;
    out << "NcfDiagnosticDef(nad_lhs=" << r.nad_lhs << ", nad_rhs=" << pythonRepr(r.nad_rhs)
        << ")";
    return out.str();
}

std::string ncfRepr(const NcfSignalProperties& r) {
    std::ostringstream out;
    out << "NcfSignalProperties(size=" << r.size << ", offset=" << r.offset
        << ", encoding_name=" << pythonRepr(r.encoding_name) << ")";
    return out.str();
}

std::string ncfRepr(const NcfSignalDef& r) {
    std::ostringstream out;
    // properties is a nested record: pythonRepr converts it to the registered NcfSignalProperties
    // object and takes its repr, which nests that record's own ncfRepr text inside this one.
    out << "NcfSignalDef(name='" << r.name << "', properties=" << pythonRepr(r.properties) << ")";
    return out.str();
}

std::string ncfRepr(const NcfFrameProperties& r) {
    std::ostringstream out;
    out << "NcfFrameProperties(length=" << r.length << ")";
    return out.str();
}

std::string ncfRepr(const NcfSingleFrame& r) {
    std::ostringstream out;
    out << "NcfSingleFrame(kind='" << r.kind << "', name='" << r.name << "')";
    return out.str();
}

std::string ncfRepr(const NcfLogicalValue& r) {
    std::ostringstream out;
    out << "NcfLogicalValue(signal_value=" << r.signal_value
        << ", text_info=" << pythonRepr(r.text_info) << ")";
    return out.str();
}

std::string ncfRepr(const NcfPhysicalRange& r) {
    std::ostringstream out;
    out << "NcfPhysicalRange(min_value=" << r.min_value << ", max_value=" << r.max_value
        << ", scale=" << r.scale << ", offset_val=" << r.offset_val << ")";
    return out.str();
}

std::string ncfRepr(const NcfEncodingValue& r) {
    std::ostringstream out;
    out << "NcfEncodingValue(type='" << r.type << "')";
    return out.str();
}

std::string ncfRepr(const NcfEncodingEntry& r) {
    std::ostringstream out;
    out << "NcfEncodingEntry(name='" << r.name << "')";
    return out.str();
}

std::string ncfRepr(const NcfStatusManagement& r) {
    std::ostringstream out;
    out << "NcfStatusManagement(response_error='" << r.response_error << "')";
    return out.str();
}

std::string ncfRepr(const NcfNodeDef& r) {
    std::ostringstream out;
    out << "NcfNodeDef(name='" << r.name << "')";
    return out.str();
}

// reprList turns nodes into a Python list and takes its repr, so each node appears as
// NcfNodeDef(name='...') and a file with no nodes shows nodes=[].
std::string ncfRepr(const NcfFile& r) {
    std::ostringstream out;
    out << "NcfFile(filename='" << r.filename << "', language_version='" << r.language_version
        << "', nodes=" << reprList(r.nodes) << ")";
    return out.str();
}
