#pragma once

#include <cstdint>
#include <string>
#include <string_view>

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

    // Token primitives: the only way the grammar rules touch tokens.

    // Moves to the next token.
    void advance();
    // Consumes a token of `kind`, or records "Expected <description>, found
    // '<text>'" and leaves the current token in place.
    void expect(NcfTokenType kind, std::string_view description);
    // The text of a string literal; any other token is reported, and its text
    // is taken instead. Consumes the token either way.
    std::string expectString();
    // The value of an integer token (hexadecimal after 0x or 0X); 0 for any
    // other token, which is reported. Consumes the token either way.
    std::int32_t expectInteger();
    // The value of an integer or floating-point token; 0.0 for any other
    // token, which is reported. Consumes the token either way.
    double expectNumber();
    // A number followed by the unit kbps.
    double parseBitrateValue();

    NcfLexer lexer;
};
