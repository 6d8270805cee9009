#pragma once

#include <stdexcept>
#include <string>

// The text a lexer tokenizes, with the name its findings carry. Lexers read
// it from a file; the fuzz targets and tests hand it over from memory.
struct SourceText {
    std::string name;
    std::string bytes;
};

// The error for a path that cannot be read: a std::runtime_error whose what()
// is "Cannot open file " + path. what() is a C string and ends at a NUL byte
// of the path; path() and message() hold all of it, for callers that show it.
class FileOpenError : public std::runtime_error {
public:
    explicit FileOpenError(const std::string& path)
        : std::runtime_error(messageFor(path)), path_(path) {}

    const std::string& path() const noexcept { return path_; }

    // what() in full, bytes after a NUL included.
    std::string message() const { return messageFor(path_); }

private:
    static std::string messageFor(const std::string& path) { return "Cannot open file " + path; }

    std::string path_;
};

// Reads the whole file at `path` byte for byte. Throws FileOpenError when the
// path cannot be opened, does not name something readable as a file (a
// directory, say), or holds a NUL byte (the operating system would silently
// open a shorter path).
SourceText readSourceFile(const std::string& path);
