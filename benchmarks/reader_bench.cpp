// Times the readers without Python: reading the file, tokenizing it alone,
// and the whole parse (construction included). Prints one JSON object.
//
//   reader_bench dbc|ncf FILE [REPETITIONS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/source_file.h"
#include "dbc/dbc_parser.h"
#include "ncf/ncf_parser.h"

namespace {

using Clock = std::chrono::steady_clock;

// The median time of `step` over the repetitions; `best` gets the shortest.
template <typename Prepare, typename Step>
double medianSeconds(int repetitions, Prepare prepare, Step step, double* best = nullptr) {
    // One duration per repetition; `prepare` runs before the clock starts, so its cost is left out
    // of every entry.
    std::vector<double> times;
    for (int i = 0; i < repetitions; ++i) {
        prepare();
        const auto start = Clock::now();
        step();
        times.push_back(std::chrono::duration<double>(Clock::now() - start).count());
    }
    // After sorting, index size / 2 is the median: with 5 repetitions it is times[2], the third
    // shortest; with 4 it is times[2], the upper of the two middle values.
    std::sort(times.begin(), times.end());
    if (best != nullptr) {
        *best = times.front();
    }
    return times[times.size() / 2];
}

template <typename Lexer, typename Kind>
std::size_t countTokens(const std::string& path, Kind end) {
    Lexer lexer(path);
    // Starts at 1 so the EndOfFile token, which ends the loop, is counted as well: a file of two
    // words gives 3.
    std::size_t tokens = 1;
    while (lexer.nextToken().type != end) {
        ++tokens;
    }
    return tokens;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || (std::strcmp(argv[1], "dbc") != 0 && std::strcmp(argv[1], "ncf") != 0)) {
        std::fprintf(stderr, "usage: %s dbc|ncf FILE [REPETITIONS]\n", argv[0]);
        return 2;
    }
    const bool dbc = std::strcmp(argv[1], "dbc") == 0;
    const std::string path = argv[2];
    // atoi gives 0 for text that is not a number, and max lifts that to 1, so `times` is never
    // empty and front() and the median index stay valid.
    const int repetitions = argc > 3 ? std::max(1, std::atoi(argv[3])) : 5;

    std::size_t bytes = 0;
    std::size_t lines = 0;
    const double read = medianSeconds(repetitions, [] {}, [&] {
        const SourceText text = readSourceFile(path);
        // Overwritten on every repetition; the printed values come from the last run.
        bytes = text.bytes.size();
        lines = static_cast<std::size_t>(std::count(text.bytes.begin(), text.bytes.end(), '\n'));
    });

    std::size_t tokens = 0;
    const double lex = medianSeconds(repetitions, [] {}, [&] {
        // The lexer reads the file itself, so lex_s includes the read.
        tokens = dbc ? countTokens<DbcLexer>(path, DbcTokenType::EndOfFile)
                     : countTokens<NcfLexer>(path, NcfTokenType::EndOfFile);
    });

    // As in Python, the result outlives the timed parse: releasing the
    // previous one is not counted.
    std::size_t records = 0;
    std::size_t findings = 0;
    double parseBest = 0.0;
    DbcFile dbcFile;
    NcfFile ncfFile;
    const double parse = medianSeconds(repetitions, [&] {
        // Emptying the results here frees the previous parse outside the timed step; otherwise the
        // assignment at the parse would free it inside.
        dbcFile = DbcFile();
        ncfFile = NcfFile();
    }, [&] {
        if (dbc) {
            // Constructed inside the timed step, so reading the file and building the lexer count
            // toward parse_s.
            DbcParser parser(path);
            dbcFile = parser.parse();
            records = dbcFile.messages.size();
            findings = parser.getDiagnostics().size();
        } else {
            NcfParser parser(path);
            ncfFile = parser.parse();
            records = ncfFile.nodes.size();
            findings = parser.getDiagnostics().size();
        }
    }, &parseBest);

    // Megabytes of 10^6 bytes; each rate divides them by a median time, e.g. 2,000,000 bytes in
    // 0.01 s gives 200.0.
    const double mb = static_cast<double>(bytes) / 1e6;
    std::printf("{\"bytes\": %zu, \"lines\": %zu, \"tokens\": %zu, \"records\": %zu, \"findings\": %zu, "
                "\"read_s\": %.6f, \"lex_s\": %.6f, \"parse_s\": %.6f, \"parse_best_s\": %.6f, "
                "\"read_mbps\": %.1f, \"lex_mbps\": %.1f, \"parse_mbps\": %.1f}\n",
                bytes, lines, tokens, records, findings, read, lex, parse, parseBest, mb / read, mb / lex,
                mb / parse);
    return 0;
}
