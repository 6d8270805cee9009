#pragma once

#include <pybind11/pybind11.h>

// pybind11 checks that the interpreter lock is held on every reference-count
// change it makes, as long as assertions are on; keep it that way.
#ifndef PYBIND11_ASSERT_GIL_HELD_INCREF_DECREF
#error "pybind11's interpreter-lock check on reference counts must stay enabled"
#endif

// Registers the Python class Diagnostic with its nested enumeration Severity.
// Both modules call this first in their registration, so both expose the very
// same class shape.
void registerDiagnostic(pybind11::module_& module);
