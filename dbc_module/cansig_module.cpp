#include <pybind11/pybind11.h>

#include "dbc_bindings.h"

// pybind11's module definition: the interpreter-version check, multi-phase
// initialisation and the per-interpreter module cache that makes a re-import
// return the same module without registering anything twice.
PYBIND11_MODULE(cansig, module) { defineDbcModule(module); }
