#pragma once

#include <string>

// The text a lexer tokenizes, with the name its findings carry. Lexers read
// it from a file; the fuzz targets and tests hand it over from memory.
struct SourceText {
    std::string name;
    std::string bytes;
};

// Reads the whole file at `path` byte for byte. Throws std::runtime_error
// "Cannot open file <path>" when the path cannot be opened, does not name
// something readable as a file (a directory, say), or holds a NUL byte
// (the operating system would silently open a shorter path).
SourceText readSourceFile(const std::string& path);
