/*
 * Checks ParserCore's diagnostics and tracing through a minimal subclass, and checks that
 * readSourceFile reads bytes exactly and fails cleanly on open. FakeParser sets the current token
 * by hand, so each test fixes the position that error() and the trace lines report. Trace output
 * is captured from stdout and compared whole.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "core/parser_core.h"
#include "core/source_file.h"
#include "test_support.h"

namespace {

struct FakeToken {
    int type = 0;
    std::string text;
    std::uint64_t line = 1;
    std::uint64_t column = 1;
};

// The smallest parser: the core plus two nested rules.
class FakeParser : public ParserCore<FakeToken> {
public:
    FakeParser() : ParserCore("fake.txt") {}
    // Stands in for the lexer: error() and every trace line report whatever token is current at
    // that moment.
    void at(std::string text, std::uint64_t line, std::uint64_t column) {
        current = FakeToken{0, std::move(text), line, column};
    }
    // Moves the current token between entering and leaving a rule. The trace therefore shows ENTER
    // with the token at entry and EXIT with the token left after the rule, e.g. entering at 1:1
    // 'a' and exiting at 2:1 'c'.
    void outer() {
        TraceScope scope(*this, "outer");
        at("b", 1, 3);
        inner();
        at("c", 2, 1);
    }
    void inner() {
        TraceScope scope(*this, "inner");
        // The quote and backslash in this text show that trace lines print token text raw between
        // quotes, without escaping.
        at("it's \\ raw", 1, 5);
    }
    // The TraceScope destructor still runs while the exception unwinds, which writes the EXIT line
    // and brings trace_depth back to zero.
    void failing() {
        TraceScope scope(*this, "failing");
        throw std::runtime_error("boom");
    }
};

TEST(ParserCore, ErrorRecordsTheCurrentTokenPosition) {
    FakeParser parser;
    parser.at("x", 7, 12);
    parser.error("Something is wrong");
    ASSERT_EQ(parser.getDiagnostics().size(), 1u);
    const Diagnostic& d = parser.getDiagnostics()[0];
    EXPECT_EQ(d.severity, Diagnostic::Severity::Error);
    EXPECT_EQ(d.file, "fake.txt");
    EXPECT_EQ(d.line, 7u);
    EXPECT_EQ(d.column, 12u);
    EXPECT_EQ(d.message, "Something is wrong");
}

TEST(ParserCore, NestedRulesAreIndentedAndExitShowsTheFollowingToken) {
    FakeParser parser;
    parser.setTrace(true);
    parser.at("a", 1, 1);
    CapturedStdout out;
    parser.outer();
    EXPECT_EQ(out.text(),
              "[TRACE] ENTER outer at 1:1 ('a')\n"
              "  [TRACE] ENTER inner at 1:3 ('b')\n"
              "  [TRACE] EXIT at 1:5 ('it's \\ raw')\n"
              "[TRACE] EXIT at 2:1 ('c')\n");
    EXPECT_EQ(parser.trace_depth, 0);
}

// After outer() leaves 'c' current at 2:1 with depth back to 0, a traceLine is written unindented
// and carries that position.
TEST(ParserCore, DepthIsCountedWhileTracingIsOff) {
    FakeParser parser;
    CapturedStdout out;
    parser.outer();
    EXPECT_EQ(out.text(), "");
    EXPECT_EQ(parser.trace_depth, 0);

    parser.setTrace(true);
    parser.traceLine("Top-level: c");
    EXPECT_EQ(out.text(), "[TRACE] Top-level: c at 2:1 ('c')\n");
}

TEST(ParserCore, ExitLineIsWrittenWhenAnExceptionLeavesTheRule) {
    FakeParser parser;
    parser.setTrace(true);
    parser.at("z", 3, 4);
    CapturedStdout out;
    EXPECT_THROW(parser.failing(), std::runtime_error);
    EXPECT_EQ(out.text(), "[TRACE] ENTER failing at 3:4 ('z')\n[TRACE] EXIT at 3:4 ('z')\n");
    EXPECT_EQ(parser.trace_depth, 0);
}

TEST(SourceFile, ReadsEveryByteUnchanged) {
    // The length argument keeps the NUL byte; CR LF and 0xFF check that reading neither translates
    // line ends nor decodes the bytes.
    const std::string bytes("a\r\nb\0c\xff", 7);
    TempFile file(bytes);
    const SourceText source = readSourceFile(file.path());
    EXPECT_EQ(source.bytes, bytes);
    EXPECT_EQ(source.name, file.path());
}

TEST(SourceFile, EmptyFileGivesEmptyText) {
    TempFile file("");
    EXPECT_EQ(readSourceFile(file.path()).bytes, "");
}

struct UnreadablePath {
    const char* name;
    std::string path;
};

class SourceFileUnreadable : public testing::TestWithParam<UnreadablePath> {};

TEST_P(SourceFileUnreadable, ThrowsCannotOpenWithThePath) {
    const std::string& path = GetParam().path;
    try {
        readSourceFile(path);
        FAIL() << "no exception for " << path;
    } catch (const FileOpenError& e) {
        // what() is a C string: a path with a NUL byte shows up to that byte;
        // path() keeps all of it.
        EXPECT_STREQ(e.what(), ("Cannot open file " + path).c_str());
        EXPECT_EQ(e.path(), path);
        EXPECT_EQ(e.message(), "Cannot open file " + path);
    }
}

// Each case name becomes the test's suffix. The embedded_nul path is built with a length of 18 so
// the bytes after the NUL stay in it.
INSTANTIATE_TEST_SUITE_P(
    Paths, SourceFileUnreadable,
    testing::Values(UnreadablePath{"missing", "/nonexistent/dir/file.dbc"},
                    UnreadablePath{"empty", ""},
                    UnreadablePath{"directory", "/tmp"},
                    // The OS would open "/etc/hostname" and ignore the rest.
                    UnreadablePath{"embedded_nul", std::string("/etc/hostname\0.dbc", 18)}),
    [](const testing::TestParamInfo<UnreadablePath>& info) { return info.param.name; });

}  // namespace
