#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// A file in the temporary folder that is removed when the test ends.
class TempFile {
public:
    explicit TempFile(const std::string& content) {
        char name[] = "/tmp/reader_test_XXXXXX";
        const int fd = ::mkstemp(name);
        if (fd < 0) {
            throw std::runtime_error("mkstemp failed");
        }
        ::close(fd);
        path_ = name;
        std::ofstream(path_, std::ios::binary) << content;
    }
    ~TempFile() { std::remove(path_.c_str()); }
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

// Collects what is written to std::cout while it is alive.
class CapturedStdout {
public:
    CapturedStdout() : saved_(std::cout.rdbuf(buffer_.rdbuf())) {}
    ~CapturedStdout() { std::cout.rdbuf(saved_); }
    CapturedStdout(const CapturedStdout&) = delete;
    CapturedStdout& operator=(const CapturedStdout&) = delete;

    std::string text() const { return buffer_.str(); }

private:
    std::ostringstream buffer_;
    std::streambuf* saved_;
};

// A token as the lexer tests compare it: kind, text and position.
template <typename Type>
struct TokenView {
    Type type;
    std::string text;
    std::uint64_t line;
    std::uint64_t column;

    bool operator==(const TokenView& other) const {
        return type == other.type && text == other.text && line == other.line &&
               column == other.column;
    }
};

template <typename Type>
std::ostream& operator<<(std::ostream& out, const TokenView<Type>& t) {
    return out << "{" << static_cast<int>(t.type) << ", \"" << t.text << "\", " << t.line << ":"
               << t.column << "}";
}

// Every token up to and including the end-of-text token (at most 1000, so a
// lexer that never reaches the end fails the test instead of hanging it).
template <typename Lexer>
auto lexAll(Lexer& lexer) {
    using Type = decltype(lexer.nextToken().type);
    std::vector<TokenView<Type>> tokens;
    for (;;) {
        auto token = lexer.nextToken();
        const bool end = token.type == Type::EndOfFile;
        tokens.push_back(TokenView<Type>{token.type, std::move(token.text), token.line, token.column});
        if (end || tokens.size() > 1000) {
            return tokens;
        }
    }
}
