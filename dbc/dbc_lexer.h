#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/diagnostic.h"
#include "core/source_file.h"
#include "dbc_token.h"

// Cuts the text of one DBC file into tokens, one per nextToken() call.
// Never fails on the content: every byte ends up in a token or is skipped,
// and the end of the text is a token of its own, returned again and again.
class DbcLexer {
public:
    // Reads the whole file; throws std::runtime_error "Cannot open file <path>".
    explicit DbcLexer(const std::string& path);
    // Tokenizes text already in memory; `source.name` plays the part of the path.
    explicit DbcLexer(SourceText source);

    DbcToken nextToken();
    // The same as `token = nextToken()`, reusing the storage of the token's text.
    void readToken(DbcToken& token);

    std::string source;                   // the whole text of the file
    std::string filename;                 // the path, as given
    std::uint64_t pos = 0;                // index of the next unread byte
    std::uint64_t line = 1;               // line of the next unread byte
    std::uint64_t column = 1;             // byte column of the next unread byte
    std::vector<Diagnostic> diagnostics;  // unterminated string literals
    // The keyword table; the lexer reads words through an index of the same
    // words built at compile time, which answers alike without hashing.
    std::unordered_map<std::string, DbcTokenType> keywords;

private:
    void readNumber(DbcToken& token);
    void readString(DbcToken& token);
    void readWord(DbcToken& token);
    void take() {
        ++pos;
        ++column;
    }
    bool digitAt(std::size_t index) const {
        return index < source.size() && source[index] >= '0' && source[index] <= '9';
    }
};
