#include "file_error_binding.h"

#include <pybind11/pybind11.h>

#include <exception>
#include <string>

#include "source_file.h"

namespace py = pybind11;

void registerFileOpenErrorTranslator() {
    // Local to this module: its translators are tried before the global ones.
    py::register_local_exception_translator([](std::exception_ptr error) {
        try {
            if (error) {
                std::rethrow_exception(error);
            }
        } catch (const FileOpenError& e) {
            const std::string message = e.message();
            // Never fails on the bytes; on a failed allocation the
            // MemoryError it leaves set is the error raised instead.
            PyObject* text = PyUnicode_DecodeUTF8(
                message.data(), static_cast<Py_ssize_t>(message.size()), "surrogateescape");
            if (text != nullptr) {
                PyErr_SetObject(PyExc_RuntimeError, text);
                Py_DECREF(text);
            }
        }
    });
}
