#pragma once

#include <algorithm>
#include <iostream>
#include <streambuf>
#include <string>

#include "core/diagnostic.h"

// Swallows what is written to it; the formatting before it still runs.
class NullBuffer : public std::streambuf {
protected:
    int overflow(int c) override { return traits_type::not_eof(c); }
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
};

// Sends std::cout (the rule trace) to a NullBuffer for the whole process.
inline void silenceStdout() {
    static NullBuffer sink;
    std::cout.rdbuf(&sink);
}

// Every finding must point at a real place of the text: 1-based, not past
// the last line, not past the end of the text.
class TextExtent {
public:
    explicit TextExtent(const std::string& text)
        : lines_(static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n')) + 1),
          size_(text.size()) {}

    bool contains(const Diagnostic& d) const {
        return d.line >= 1 && d.column >= 1 && d.line <= lines_ && d.column <= size_ + 1;
    }

private:
    std::uint64_t lines_;
    std::uint64_t size_;
};
