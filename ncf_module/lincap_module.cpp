#include <pybind11/pybind11.h>

#include "ncf_bindings.h"

// pybind11's module definition: the interpreter-version check, multi-phase
// initialisation and the per-interpreter module cache that makes a re-import
// return the same module without registering anything twice. On CPython 3.12
// and later it also declares that the module does not support several
// interpreters in one process.
PYBIND11_MODULE(lincap, module) { defineNcfModule(module); }
