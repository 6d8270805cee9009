#pragma once

#include <pybind11/pybind11.h>

// Registers everything the lincap module offers: the docstring, Diagnostic,
// the fifteen NCF record classes and NcfParser, in that order.
void defineNcfModule(pybind11::module_& module);
