// Parses arbitrary bytes as an NCF file, with the rule trace off and on, and
// checks what must hold after every parse.
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "ncf/ncf_parser.h"

namespace {

void parseTwice(const std::string& text, bool trace) {
    NcfParser parser(SourceText{"fuzz.ncf", text});
    parser.setTrace(trace);
    for (int round = 0; round < 2; ++round) {
        // The second round continues where the first one stopped.
        const NcfFile file = parser.parse();
        assert(parser.trace_depth == 0);
        assert(parser.getDiagnostics().size() >= parser.lexer.diagnostics.size());
        const TextExtent extent(text);
        for (const Diagnostic& d : parser.getDiagnostics()) {
            assert(extent.contains(d));
        }
        // The top level stops only at the end of the text or after
        // reporting the token it stopped at.
        if (parser.current.type != NcfTokenType::EndOfFile) {
            const auto& found = parser.getDiagnostics();
            const std::size_t own = found.size() - parser.lexer.diagnostics.size();
            assert(own > 0 && found[own - 1].message.rfind("Unexpected token at top level: '", 0) == 0);
        }
        (void)file;
    }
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
