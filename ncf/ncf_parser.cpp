#include "ncf_parser.h"

#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <utility>

#include "core/c_locale_number.h"
#include "core/short_number.h"

namespace {

bool isHexPrefixed(const std::string& text) {
    return text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
}

// Converts the text of an integer token the way std::stoi does (base 16 after
// a 0x or 0X prefix, base 10 otherwise), without its exceptions. False when
// the value lies outside the 32-bit range or the text is a bare 0x prefix,
// which holds no digit at all.
bool toInt32(const std::string& text, std::int32_t& value) {
    const char* first = text.data();
    const char* const last = first + text.size();
    int base = 10;
    if (isHexPrefixed(text)) {
        first += 2;
        base = 16;
    } else if (first != last && *first == '+') {
        ++first;  // from_chars takes a minus sign only
    }
    const std::from_chars_result result = std::from_chars(first, last, value, base);
    return result.ec == std::errc() && result.ptr != first;
}

// Converts the text of a number token the way std::stod does, without its
// exceptions. False when nothing converts, when the value overflows or
// underflows, and for a bare 0x prefix.
bool toDouble(const std::string& text, double& value) {
    if (isHexPrefixed(text)) {
        if (text.size() == 2) {
            return false;
        }
    } else if (shortDecimalToDouble(text.data(), text.size(), value)) {
        return true;
    }
    const char* const begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double result = strtodC(begin, &end);  // '.' as decimal point in any locale
    if (end == begin || errno == ERANGE) {
        return false;
    }
    value = result;
    return true;
}

}  // namespace

NcfParser::NcfParser(const std::string& path) : NcfParser(readSourceFile(path)) {}

NcfParser::NcfParser(SourceText source) : ParserCore(source.name), lexer(std::move(source)) {
    advance();
}

void NcfParser::advance() { lexer.readToken(current); }

bool NcfParser::accept(NcfTokenType kind) {
    if (current.type != kind) {
        return false;
    }
    advance();
    return true;
}

std::string NcfParser::takeText() {
    std::string text = std::move(current.text);
    advance();
    return text;
}

void NcfParser::expectFailed(std::string_view description) {
    std::string message = "Expected ";
    message.append(description);
    message.append(", found '");
    message.append(current.text);
    message.push_back('\'');
    error(std::move(message));
}

std::string NcfParser::expectString() {
    if (current.type != NcfTokenType::String) {
        error("Expected string literal");
    }
    std::string text = std::move(current.text);
    advance();
    return text;
}

std::int32_t NcfParser::expectInteger() {
    if (current.type != NcfTokenType::Integer) {
        error("Expected integer, found '" + current.text + "'");
        advance();
        return 0;
    }
    std::int32_t value = 0;
    if (!toInt32(current.text, value)) {
        error("Numeric value out of range or invalid: " + current.text);
        value = 0;
    }
    advance();
    return value;
}

double NcfParser::expectNumber() {
    if (current.type != NcfTokenType::Integer && current.type != NcfTokenType::Float) {
        error("Expected number, found '" + current.text + "'");
        advance();
        return 0.0;
    }
    double value = 0.0;
    if (!toDouble(current.text, value)) {
        error("Numeric value out of range or invalid: " + current.text);
        value = 0.0;
    }
    advance();
    return value;
}

double NcfParser::parseBitrateValue() {
    const double value = expectNumber();
    expect(NcfTokenType::KwKbps, "kbps");
    return value;
}
