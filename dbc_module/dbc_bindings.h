#pragma once

#include <pybind11/pybind11.h>

// Registers everything the cansig module offers: the docstring, Diagnostic,
// the twelve DBC record classes and DbcParser, in that order.
void defineDbcModule(pybind11::module_& module);
