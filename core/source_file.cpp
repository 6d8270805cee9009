#include "source_file.h"

#include <filesystem>
#include <fstream>
#include <system_error>

SourceText readSourceFile(const std::string& path) {
    if (path.find('\0') != std::string::npos) {
        throw FileOpenError(path);
    }
    std::ifstream in(path, std::ios::in | std::ios::binary);
    if (!in) {
        throw FileOpenError(path);
    }

    SourceText source{path, {}};
    // Size the buffer once for a regular file; anything else (a pipe, a
    // device) is read until its end all the same.
    std::error_code ec;
    if (std::filesystem::is_regular_file(path, ec)) {
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        if (!ec) {
            source.bytes.reserve(static_cast<std::size_t>(size));
        }
    }

    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk), in.gcount() > 0) {
        source.bytes.append(chunk, static_cast<std::size_t>(in.gcount()));
    }
    // A read error (EISDIR for a directory, EIO, ...) leaves the stream bad;
    // reaching the end of the file only sets eof and fail.
    if (in.bad() || !in.eof()) {
        throw FileOpenError(path);
    }
    return source;
}
