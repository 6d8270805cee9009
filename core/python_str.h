#pragma once

#include <pybind11/pybind11.h>

// __str__ of every record class: repr() of the Python object that wraps this
// very record. The copy conversion looks up a live wrapper of the record's
// address first, and the object str() was called on is one, so nothing is
// copied and str() always equals repr().
template <typename Record>
pybind11::str strOfRecord(const Record& record) {
    return pybind11::repr(pybind11::cast(record));
}
