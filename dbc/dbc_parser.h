#pragma once

#include <cstdint>
#include <string>

#include "core/parser_core.h"
#include "dbc_lexer.h"
#include "dbc_records.h"

// Recursive-descent reader of one DBC file. Problems in the text never stop a
// parse; they become Diagnostic records (see ParserCore).
class DbcParser : public ParserCore<DbcToken> {
public:
    // Reads the whole file; throws std::runtime_error "Cannot open file <path>".
    explicit DbcParser(const std::string& path);
    // Parses text already in memory; `source.name` plays the part of the path.
    explicit DbcParser(SourceText source);

    // Parses from the current token to the end of the text. The parser is not
    // rewound: a second call starts at the end and returns an empty file.
    DbcFile parse();

    DbcLexer lexer;
};
