#pragma once

#include <cstdint>
#include <string>

// Both readers rely on assert() and on pybind11's debug checks (among them the
// check that the interpreter lock is held on every reference-count change).
// A build that switches them off is a build error, not a silent downgrade.
#ifdef NDEBUG
#error "cansig and lincap are always built with assertions enabled (NDEBUG must not be defined)"
#endif

// One finding about the text a reader was given. Plain value record.
struct Diagnostic {
    enum class Severity : std::int32_t { Error = 0, Warning = 1, Info = 2 };

    Severity severity = Severity::Error;
    std::string file;          // the path the parser was constructed with
    std::uint64_t line = 0;    // 1-based line of the offending token
    std::uint64_t column = 0;  // 1-based byte column of the offending token
    std::string message;
};
