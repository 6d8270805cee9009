#include "dbc_parser.h"

#include <utility>

DbcParser::DbcParser(const std::string& path) : DbcParser(readSourceFile(path)) {}

DbcParser::DbcParser(SourceText source)
    : ParserCore(source.name), lexer(std::move(source)) {
    current = lexer.nextToken();
}

DbcFile DbcParser::parse() {
    DbcFile file;
    file.filename = filename;
    diagnostics.clear();
    diagnostics.insert(diagnostics.end(), lexer.diagnostics.begin(), lexer.diagnostics.end());
    return file;
}
