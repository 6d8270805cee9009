#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/parser_core.h"
#include "ncf_lexer.h"
#include "ncf_records.h"

// Recursive-descent reader of one LIN node capability file. Problems in the
// text never stop a parse; they become Diagnostic records (see ParserCore).
class NcfParser : public ParserCore<NcfToken> {
public:
    // Reads the whole file; throws std::runtime_error "Cannot open file <path>".
    explicit NcfParser(const std::string& path);
    // Parses text already in memory; `source.name` plays the part of the path.
    explicit NcfParser(SourceText source);

    // Parses from the current token: a fresh file record, the findings of
    // this parse followed by the lexer's. The parser is not rewound, so a
    // second call continues where the first one stopped.
    NcfFile parse();

    // Grammar rules, one per construct; each opens a TraceScope named after
    // the construct first.
    void parseNcfFile(NcfFile& file);
    std::string parseLanguageVersion();
    NcfNodeDef parseNodeDefinition();
    NcfGeneralDef parseGeneralDefinition();
    NcfBitrateDefinition parseBitrateDefinition();
    NcfDiagnosticDef parseDiagnosticDefinition();
    std::vector<NcfSingleFrame> parseFrameDefinition();
    NcfSingleFrame parseSingleFrame();
    NcfFrameProperties parseFrameProperties();
    std::vector<NcfSignalDef> parseSignalDefinition();
    NcfSignalDef parseSignalEntry();
    NcfSignalProperties parseSignalProperties();
    std::vector<NcfEncodingEntry> parseEncodingDefinition();
    NcfEncodingEntry parseEncodingEntry();
    NcfEncodingValue parseEncodingValue();
    NcfStatusManagement parseStatusManagement();
    std::string parseFreeText();

    // Token primitives: the only way the grammar rules touch tokens.

    // Tests whether the current token is of `kind`.
    bool at(NcfTokenType kind) const { return current.type == kind; }
    // Tests whether the current token is of `kind`; if so, consumes it.
    bool accept(NcfTokenType kind);
    // Moves to the next token.
    void advance();
    // Takes the text of the current token, whatever its kind, and consumes it.
    std::string takeText();
    // Consumes a token of `kind`, or records "Expected <description>, found
    // '<text>'" and leaves the current token in place.
    void expect(NcfTokenType kind, std::string_view description) {
        if (current.type == kind) {
            advance();
        } else {
            expectFailed(description);
        }
    }
    // The text of a string literal; any other token is reported, and its text
    // is taken instead. Consumes the token either way.
    std::string expectString();
    // The value of an integer token (hexadecimal after 0x or 0X); 0 for any
    // other token, which is reported. Consumes the token either way. A value
    // outside the 32-bit range, or a bare 0x, gives 0 and the finding
    // "Numeric value out of range or invalid: <text>".
    std::int32_t expectInteger();
    // The value of an integer or floating-point token; 0.0 for any other
    // token, which is reported. Consumes the token either way. A value that
    // overflows or underflows a double, or a bare 0x, gives 0.0 and the same
    // finding as above.
    double expectNumber();
    // A number followed by the unit kbps.
    double parseBitrateValue();

    NcfLexer lexer;

private:
    // The finding of expect(): "Expected <description>, found '<text>'".
    void expectFailed(std::string_view description);
};
