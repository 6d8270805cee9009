// Parses arbitrary bytes as a DBC file, with the rule trace off and on, and
// checks what must hold after every parse.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>

#include "dbc/dbc_parser.h"
#include "fuzz_support.h"

namespace {

void parseTwice(const std::string& text, bool trace) {
    DbcParser parser(SourceText{"fuzz.dbc", text});
    parser.setTrace(trace);
    const DbcFile file = parser.parse();
    assert(parser.trace_depth == 0);
    assert(parser.current.type == DbcTokenType::EndOfFile);
    const TextExtent extent(text);
    for (const Diagnostic& d : parser.getDiagnostics()) {
        assert(extent.contains(d));
    }
    // Every parse reads to the end of the text, so a second one finds
    // nothing but the lexer's own findings again.
    const DbcFile again = parser.parse();
    assert(again.messages.empty() && again.version.empty() && again.nodes.empty());
    assert(parser.getDiagnostics().size() == parser.lexer.diagnostics.size());
    (void)file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool silenced = (silenceStdout(), true);
    (void)silenced;
    const std::string text(reinterpret_cast<const char*>(data), size);
    parseTwice(text, false);
    parseTwice(text, true);
    return 0;
}
