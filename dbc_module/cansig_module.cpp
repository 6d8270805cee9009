#include <pybind11/pybind11.h>

#include "core/diagnostic_binding.h"

namespace py = pybind11;

PYBIND11_MODULE(cansig, module) {
    module.doc() = "Native Python module that parses CAN database (DBC) files.";
    registerDiagnostic(module);
}
