#include "diagnostic_binding.h"

#include <sstream>
#include <string>

#include "diagnostic.h"
#include "python_text.h"

namespace py = pybind11;

namespace {

// "Diagnostic(severity=<Severity.Error: 0>, file='...', line=N, column=N, message='...')"
// with the texts written raw between the quotes. The bytes become a Python
// str by strict UTF-8 decoding.
std::string diagnosticRepr(const Diagnostic& diagnostic) {
    std::ostringstream out;
    out << "Diagnostic(severity=" << py::repr(py::cast(diagnostic.severity)).cast<std::string>()
        << ", file='" << diagnostic.file << "', line=" << diagnostic.line
        << ", column=" << diagnostic.column << ", message='" << diagnostic.message << "')";
    return out.str();
}

}  // namespace

void registerDiagnostic(py::module_& module) {
    py::class_<Diagnostic> cls(module, "Diagnostic");
    // The severity is handed out as a new enumeration object holding a copy.
    cls.def_property_readonly("severity", [](const Diagnostic& d) { return d.severity; })
        .def_readonly("file", &Diagnostic::file)
        .def_readonly("line", &Diagnostic::line)
        .def_readonly("column", &Diagnostic::column)
        .def_readonly("message", &Diagnostic::message)
        .def("__repr__", &diagnosticRepr)
        .def("__str__", &strOfRecord<Diagnostic>);

    py::enum_<Diagnostic::Severity>(cls, "Severity")
        .value("Error", Diagnostic::Severity::Error)
        .value("Warning", Diagnostic::Severity::Warning)
        .value("Info", Diagnostic::Severity::Info)
        .export_values();
}
