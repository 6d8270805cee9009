#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "ncf/ncf_parser.h"

// A finding as the NCF tests compare it: message and position.
struct Finding {
    std::string message;
    std::uint64_t line;
    std::uint64_t column;
    bool operator==(const Finding& o) const {
        return message == o.message && line == o.line && column == o.column;
    }
};

inline std::ostream& operator<<(std::ostream& out, const Finding& f) {
    return out << "{\"" << f.message << "\", " << f.line << ":" << f.column << "}";
}

// The parser's findings; every one must be an Error about `file`.
inline std::vector<Finding> findingsOf(const NcfParser& parser, const std::string& file = "t.ncf") {
    std::vector<Finding> result;
    for (const Diagnostic& d : parser.getDiagnostics()) {
        EXPECT_EQ(d.severity, Diagnostic::Severity::Error);
        EXPECT_EQ(d.file, file);
        result.push_back(Finding{d.message, d.line, d.column});
    }
    return result;
}

inline NcfParser parserFor(const std::string& text) { return NcfParser(SourceText{"t.ncf", text}); }
