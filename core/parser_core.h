#pragma once

#include <cstdint>
#include <iostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "diagnostic.h"

// State and helpers shared by every recursive-descent parser of this project:
// the current token, the path used in findings, the findings themselves and
// the rule trace. `Token` needs `text`, `line` and `column` members.
//
// The rule trace goes to std::cout (file descriptor 1), one line per rule
// entry and exit:
//   <two spaces per open rule>[TRACE] <message> at <line>:<column> ('<token text>')
template <typename Token>
class ParserCore {
public:
    explicit ParserCore(std::string path) : filename(std::move(path)) {}

    void setTrace(bool on) { trace = on; }

    const std::vector<Diagnostic>& getDiagnostics() const { return diagnostics; }

    // Records an error finding at the current token; consumes nothing.
    void error(std::string message) {
        diagnostics.push_back(Diagnostic{Diagnostic::Severity::Error, filename, current.line,
                                         current.column, std::move(message)});
    }

    // Writes one trace line about the current token, if tracing is on.
    void traceLine(std::string_view message) const {
        if (!trace) {
            return;
        }
        std::ostream& out = std::cout;
        for (std::int32_t level = 0; level < trace_depth; ++level) {
            out << "  ";
        }
        out << "[TRACE] " << message << " at " << current.line << ':' << current.column << " ('";
        out.write(current.text.data(), static_cast<std::streamsize>(current.text.size()));
        out << "')\n";
    }

    // Entry half of a rule's trace: the ENTER line, then one level deeper.
    // The depth is kept whether or not tracing is on.
    void traceEnter(std::string_view rule) {
        if (trace) {
            std::string message = "ENTER ";
            message.append(rule);
            traceLine(message);
        }
        ++trace_depth;
    }

    // Exit half of a rule's trace: one level up, then the EXIT line.
    void traceExit() {
        --trace_depth;
        traceLine("EXIT");
    }

    Token current;                         // token under examination
    std::string filename;                  // path as given; used in every finding
    std::vector<Diagnostic> diagnostics;   // findings in the order they were made
    bool trace = false;                    // rule trace on or off
    std::int32_t trace_depth = 0;          // rules currently open
};

// Guard that every grammar rule opens first: writes the rule's ENTER line on
// construction and its EXIT line when the rule is left by any path.
template <typename Parser>
class TraceScope {
public:
    TraceScope(Parser& parser, std::string_view rule) : parser(parser) { parser.traceEnter(rule); }
    ~TraceScope() { parser.traceExit(); }

    TraceScope(const TraceScope&) = delete;
    TraceScope& operator=(const TraceScope&) = delete;

private:
    Parser& parser;
};
