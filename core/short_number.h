#pragma once

#include <cstddef>
#include <cstdint>

// Exact conversions of the short decimal numbers that make up most of DBC and
// NCF files, without the C library's general conversion. Each function takes
// the whole text and returns false when the text is not of its simple form
// (then the caller uses strtod, strtoll or strtoull); when it returns true,
// `value` is bit for bit what that library function gives for the text, and
// the library would report no error for it.

namespace short_number {

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Powers of ten that a double holds exactly.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace short_number

// [sign] digits [. digits] [e|E [sign] digits], the whole text, as strtod reads
// it. A mantissa up to 2^53 is exact in a double, and so is 10^k for k up to
// 22, so one correctly rounded multiplication or division gives the correctly
// rounded result that strtod gives. Neither overflow nor underflow can occur
// in that range. Other texts (more significant digits, a larger exponent, hex
// or text after the number) are left to strtod.
inline bool shortDecimalToDouble(const char* text, std::size_t length, double& value) {
    using short_number::isDigit;
    std::size_t i = 0;
    bool negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Every digit counts, leading zeros too: at most 19 fit in 64 bits.
    std::uint64_t mantissa = 0;
    std::size_t digits = 0;
    int exponent = 0;
    for (; i < length && isDigit(text[i]); ++i, ++digits) {
        mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    if (i < length && text[i] == '.') {
        const std::size_t fractionStart = ++i;
        for (; i < length && isDigit(text[i]); ++i, ++digits) {
            mantissa = mantissa * 10 + static_cast<std::uint64_t>(text[i] - '0');
        }
        exponent = -static_cast<int>(i - fractionStart);
    }
    if (digits == 0 || digits > 19) {
        return false;
    }
    if (i < length && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        bool negativeExponent = false;
        if (j < length && (text[j] == '+' || text[j] == '-')) {
            negativeExponent = text[j] == '-';
            ++j;
        }
        const std::size_t exponentStart = j;
        int written = 0;
        for (; j < length && isDigit(text[j]) && j - exponentStart < 4; ++j) {
            written = written * 10 + (text[j] - '0');
        }
        if (j == exponentStart || (j < length && isDigit(text[j]))) {
            return false;  // no exponent digits (strtod stops before the 'e'), or more than 4
        }
        exponent += negativeExponent ? -written : written;
        i = j;
    }
    if (i != length) {
        return false;
    }
    if (mantissa == 0) {
        value = negative ? -0.0 : 0.0;
        return true;
    }
    if (mantissa > (std::uint64_t{1} << 53) || exponent < -22 || exponent > 22) {
        return false;
    }
    double result = static_cast<double>(mantissa);
    result = exponent < 0 ? result / short_number::kExactPowersOfTen[-exponent]
                          : result * short_number::kExactPowersOfTen[exponent];
    value = negative ? -result : result;
    return true;
}

// [sign] and 1 to 18 decimal digits, the whole text: within range of the
// signed and unsigned 64-bit types, so strtoll and strtoull give the value
// without an error. `negative` tells whether the sign was a minus.
inline bool shortDecimalMagnitude(const char* text, std::size_t length, std::uint64_t& magnitude,
                                  bool& negative) {
    std::size_t i = 0;
    negative = false;
    if (i < length && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    if (i == length || length - i > 18) {
        return false;
    }
    std::uint64_t result = 0;
    for (; i < length; ++i) {
        if (!short_number::isDigit(text[i])) {
            return false;
        }
        result = result * 10 + static_cast<std::uint64_t>(text[i] - '0');
    }
    magnitude = result;
    return true;
}

// What strtoll(text, 10) gives for the text.
inline bool shortDecimalToInt64(const char* text, std::size_t length, std::int64_t& value) {
    std::uint64_t magnitude = 0;
    bool negative = false;
    if (!shortDecimalMagnitude(text, length, magnitude, negative)) {
        return false;
    }
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);  // below 10^18
    value = negative ? -signedMagnitude : signedMagnitude;
    return true;
}

// What strtoull(text, 10) gives for the text: a minus sign negates modulo 2^64.
inline bool shortDecimalToUInt64(const char* text, std::size_t length, std::uint64_t& value) {
    std::uint64_t magnitude = 0;
    bool negative = false;
    if (!shortDecimalMagnitude(text, length, magnitude, negative)) {
        return false;
    }
    value = negative ? std::uint64_t{0} - magnitude : magnitude;
    return true;
}
