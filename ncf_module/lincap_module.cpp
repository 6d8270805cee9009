#include <pybind11/pybind11.h>

#include "core/diagnostic_binding.h"

namespace py = pybind11;

PYBIND11_MODULE(lincap, module) {
    module.doc() = "Native Python module that parses LIN node capability files (NCF).";
    registerDiagnostic(module);
}
