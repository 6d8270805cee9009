#pragma once

// Optional values convert to None or to their value, lists to new lists.
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <sstream>
#include <string>
#include <vector>

#include "ncf/ncf_records.h"

// The repr() texts of the NCF record classes: the class name and some of its
// fields in constructor-call shape. Texts are written raw between single
// quotes, integers in decimal, scale and offset_val in the default ostream
// form (6 significant digits); optional values, lists and the nested signal
// properties through Python's repr() of the converted value.

// Writes "[repr(e0), repr(e1), ...]" for a list of numbers or of records of a
// registered class. A number becomes a new Python int or float. A record goes
// through the copy conversion, which reuses a live Python object that already
// wraps that very element and otherwise makes a temporary copy that is
// released before the next element.
template <typename Element>
std::string reprList(const std::vector<Element>& elements) {
    std::ostringstream out;
    out << '[';
    for (std::size_t i = 0; i < elements.size(); ++i) {
        out << pybind11::repr(pybind11::cast(elements[i])).template cast<std::string>();
        if (i + 1 < elements.size()) {
            out << ", ";
        }
    }
    out << ']';
    return out.str();
}

std::string ncfRepr(const NcfInitValue& record);
std::string ncfRepr(const NcfBitrateDefinition& record);
std::string ncfRepr(const NcfGeneralDef& record);
std::string ncfRepr(const NcfDiagnosticDef& record);
std::string ncfRepr(const NcfSignalProperties& record);
std::string ncfRepr(const NcfSignalDef& record);
std::string ncfRepr(const NcfFrameProperties& record);
std::string ncfRepr(const NcfSingleFrame& record);
std::string ncfRepr(const NcfLogicalValue& record);
std::string ncfRepr(const NcfPhysicalRange& record);
std::string ncfRepr(const NcfEncodingValue& record);
std::string ncfRepr(const NcfEncodingEntry& record);
std::string ncfRepr(const NcfStatusManagement& record);
std::string ncfRepr(const NcfNodeDef& record);
std::string ncfRepr(const NcfFile& record);
