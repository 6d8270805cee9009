#pragma once

#include <pybind11/pybind11.h>

#include <sstream>
#include <string>
#include <vector>

// Pieces of the record text forms that go through Python objects. Both
// modules write their texts as bytes in an ostringstream; the binding layer
// decodes the finished text as strict UTF-8.

// repr() of a value converted to a new Python object, as UTF-8 bytes: an
// enumeration value gives "<Type.Generic: 4>", an empty optional "None", a
// double Python's shortest form ("20.0"), a text a quoted and escaped str.
// A record goes through the copy conversion, which reuses a live Python
// object that already wraps that very record and otherwise makes a
// temporary copy.
template <typename Value>
std::string pythonRepr(const Value& value) {
    return pybind11::repr(pybind11::cast(value)).template cast<std::string>();
}

// "[repr(e0), repr(e1), ...]" for a list of numbers or of records of a
// registered class, each element through pythonRepr: a temporary copy of a
// record is released before the next element.
template <typename Element>
std::string reprList(const std::vector<Element>& elements) {
    std::ostringstream out;
    out << '[';
    for (std::size_t i = 0; i < elements.size(); ++i) {
        out << pythonRepr(elements[i]);
        if (i + 1 < elements.size()) {
            out << ", ";
        }
    }
    out << ']';
    return out.str();
}

// __str__ of every record class: repr() of the Python object that wraps this
// very record. The copy conversion looks up a live wrapper of the record's
// address first, and the object str() was called on is one, so nothing is
// copied and str() always equals repr().
template <typename Record>
pybind11::str strOfRecord(const Record& record) {
    return pybind11::repr(pybind11::cast(record));
}
