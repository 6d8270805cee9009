#pragma once

#include <pybind11/pybind11.h>

#include <sstream>
#include <string>
#include <vector>

#include "dbc/dbc_records.h"

// The repr() texts of the DBC record classes: the class name and its fields in
// constructor-call shape. Texts are written raw between single quotes;
// doubles in the default ostream form (6 significant digits).

std::string formatStringList(const std::vector<std::string>& texts);

// Writes "[repr(e0), repr(e1), ...]" for records of a class registered with
// pybind11. Each element goes through the copy conversion, which reuses a
// live Python object that already wraps that very element and otherwise
// makes a temporary copy that is released before the next element.
template <typename Record>
std::string reprList(const std::vector<Record>& records) {
    std::ostringstream out;
    out << '[';
    for (std::size_t i = 0; i < records.size(); ++i) {
        out << pybind11::repr(pybind11::cast(records[i])).template cast<std::string>();
        if (i + 1 < records.size()) {
            out << ", ";
        }
    }
    out << ']';
    return out.str();
}

std::string dbcRepr(const ValueDescription& record);
std::string dbcRepr(const ValueTable& record);
std::string dbcRepr(const Signal& record);
std::string dbcRepr(const Message& record);
std::string dbcRepr(const Comment& record);
std::string dbcRepr(const AttributeDefinition& record);
std::string dbcRepr(const AttributeValue& record);
std::string dbcRepr(const EnvironmentVariable& record);
std::string dbcRepr(const SignalGroup& record);
std::string dbcRepr(const SignalExtendedValueType& record);
std::string dbcRepr(const MessageTransmitter& record);
std::string dbcRepr(const DbcFile& record);
