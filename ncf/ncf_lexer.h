#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/diagnostic.h"
#include "core/source_file.h"
#include "ncf_token.h"

// Converts ISO-8859-1 text to UTF-8: every byte is one Latin-1 character, so
// bytes from 0x80 on become two bytes each. Used for every string literal.
std::string latin1ToUtf8(const std::string& text);

// Cuts the text of one LIN node capability file into tokens, one per
// nextToken() call. Never fails on the content: every byte ends up in a token
// or is skipped, and the end of the text is a token of its own, returned again
// and again.
class NcfLexer {
public:
    // Reads the whole file; throws std::runtime_error "Cannot open file <path>".
    explicit NcfLexer(const std::string& path);
    // Tokenizes text already in memory; `source.name` plays the part of the
    // path. A leading UTF-8 byte-order mark is skipped.
    explicit NcfLexer(SourceText source);

    NcfToken nextToken();
    // The same as `token = nextToken()`, reusing the storage of the token's text.
    void readToken(NcfToken& token);

    std::string source;                   // the whole text of the file
    std::string filename;                 // the path, as given
    std::uint64_t pos = 0;                // index of the next unread byte
    std::uint64_t line = 1;               // line of the next unread byte
    std::uint64_t column = 1;             // byte column of the next unread byte
    std::vector<Diagnostic> diagnostics;  // unterminated string literals
    // The keyword table; the lexer reads words through an index of the same
    // words built at compile time, which answers alike without hashing.
    std::unordered_map<std::string, NcfTokenType> keywords;

private:
    void readNumber(NcfToken& token);
    void readHexNumber(NcfToken& token);
    void readString(NcfToken& token);
    void readWord(NcfToken& token);
    bool at(std::size_t index, char c) const { return index < source.size() && source[index] == c; }
    bool digitAt(std::size_t index) const {
        return index < source.size() && source[index] >= '0' && source[index] <= '9';
    }
};
