/*
 * Tests the parser's core. Construction loads the first token. expect consumes a matching token,
 * or records a finding and leaves the current token in place. expectString, expectInteger and
 * expectNumber take the current token whatever its kind, returning its value, or a fallback with a
 * finding. The reading tests pad the input so the value token sits at 1:3 and a following
 * semicolon shows the token was consumed. A randomized test holds the numeric conversions to
 * std::stoi and std::stod, and the last test covers parseBitrateValue.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "ncf/ncf_parser.h"
#include "test_ncf_support.h"
#include "test_support.h"

namespace {

using T = NcfTokenType;

// Over empty text the parser already holds the end-of-text token at 1:1, with no diagnostics and
// tracing off. In the marked text the mark is skipped before the first token, the space counts as
// column 1, and node stands at column 2.
TEST(NcfParserCore, ConstructionReadsTheFirstToken) {
    NcfParser empty = parserFor("");
    EXPECT_EQ(empty.current.type, T::EndOfFile);
    EXPECT_EQ(empty.current.text, "<EOF>");
    EXPECT_EQ(empty.current.line, 1u);
    EXPECT_EQ(empty.current.column, 1u);
    EXPECT_EQ(empty.filename, "t.ncf");
    EXPECT_TRUE(empty.getDiagnostics().empty());
    EXPECT_FALSE(empty.trace);
    EXPECT_EQ(empty.trace_depth, 0);

    NcfParser marked = parserFor("\xEF\xBB\xBF node");
    EXPECT_EQ(marked.current.type, T::KwNode);
    EXPECT_EQ(marked.current.column, 2u);
}

// The parser and its lexer both keep the path as their filename, and the mark is skipped before
// the first token is read.
TEST(NcfParserCore, ReadsTheNamedFile) {
    TempFile file("\xEF\xBB\xBFnode_capability_file;");
    NcfParser parser(file.path());
    EXPECT_EQ(parser.filename, file.path());
    EXPECT_EQ(parser.lexer.filename, file.path());
    EXPECT_EQ(parser.current.type, T::KwNodeCapabilityFile);
    EXPECT_EQ(parser.current.column, 1u);
}

// The same unreadable paths as in the lexer tests must fail through the parser constructor with
// the same message.
TEST(NcfParserCore, UnreadablePathThrowsCannotOpenFile) {
    for (const std::string path : {"/nonexistent/file.ncf", "/tmp"}) {
        try {
            NcfParser parser(path);
            ADD_FAILURE() << "no exception for " << path;
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), "Cannot open file " + path);
        }
    }
}

// The first expect matches and advances. The next two fail on '}' without consuming it, so both
// findings point at 1:3 and quote the found text. After advance, end of text is reported at 1:4,
// one past the last byte.
TEST(NcfParserCore, ExpectConsumesAMatchAndLeavesAMismatch) {
    NcfParser parser = parserFor("; }");
    parser.expect(T::Semicolon, ";");
    EXPECT_EQ(parser.current.text, "}");
    EXPECT_TRUE(parser.getDiagnostics().empty());

    parser.expect(T::Semicolon, ";");
    parser.expect(T::KwKbps, "kbps");
    EXPECT_EQ(parser.current.type, T::RightBrace);
    EXPECT_EQ(findingsOf(parser), (std::vector<Finding>{{"Expected ;, found '}'", 1, 3},
                                                       {"Expected kbps, found '}'", 1, 3}}));
    parser.advance();
    parser.expect(T::Comma, ",");
    EXPECT_EQ(findingsOf(parser).back(), (Finding{"Expected ,, found '<EOF>'", 1, 4}));
    EXPECT_EQ(parser.current.type, T::EndOfFile);
}

// Each reading runs on the text "  <input> ;": the value token stands at 1:3,
// and after the reading the ";" must be current, whatever the token was.
struct ReadCase {
    const char* name;
    std::string input;
    std::vector<std::string> messages;  // findings, all at the value token
};

// Places every expected message at 1:3, where the value token stands in the padded text.
std::vector<Finding> at13(const std::vector<std::string>& messages) {
    std::vector<Finding> result;
    for (const std::string& m : messages) {
        result.push_back(Finding{m, 1, 3});
    }
    return result;
}

struct StringCase : ReadCase {
    std::string value;
};

class NcfExpectString : public testing::TestWithParam<StringCase> {};

// A token of another kind still yields its text (identifier, number or keyword) together with
// exactly one finding, and it is consumed all the same.
TEST_P(NcfExpectString, TakesTheTextAndConsumesTheToken) {
    NcfParser parser = parserFor("  " + GetParam().input + " ;");
    EXPECT_EQ(parser.expectString(), GetParam().value);
    EXPECT_EQ(parser.current.type, T::Semicolon);
    EXPECT_EQ(findingsOf(parser), at13(GetParam().messages));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NcfExpectString,
    testing::Values(StringCase{{"literal", "\"a b\"", {}}, "a b"},
                    StringCase{{"empty_literal", "\"\"", {}}, ""},
                    StringCase{{"latin1_literal", "\"\xB0" "C\"", {}}, "\xC2\xB0" "C"},
                    StringCase{{"identifier", "abc", {"Expected string literal"}}, "abc"},
                    StringCase{{"number", "2.1", {"Expected string literal"}}, "2.1"},
                    StringCase{{"keyword", "node", {"Expected string literal"}}, "node"}),
    [](const testing::TestParamInfo<StringCase>& info) { return std::string(info.param.name); });

// At end of text expectString returns the end-of-text token's text "<EOF>" and reports at 1:1, and
// the parser stays at end of text.
TEST(NcfParserCore, ExpectStringAtTheEndTakesTheEndOfTextToken) {
    NcfParser parser = parserFor("");
    EXPECT_EQ(parser.expectString(), "<EOF>");
    EXPECT_EQ(parser.current.type, T::EndOfFile);
    EXPECT_EQ(findingsOf(parser), (std::vector<Finding>{{"Expected string literal", 1, 1}}));
}

struct IntegerCase : ReadCase {
    std::int32_t value;
};

class NcfExpectInteger : public testing::TestWithParam<IntegerCase> {};

TEST_P(NcfExpectInteger, ConvertsAndConsumesTheToken) {
    NcfParser parser = parserFor("  " + GetParam().input + " ;");
    EXPECT_EQ(parser.expectInteger(), GetParam().value);
    EXPECT_EQ(parser.current.type, T::Semicolon);
    EXPECT_EQ(findingsOf(parser), at13(GetParam().messages));
}

// Prefix shared by the integer and number conversion findings; the failing token's text follows
// it.
const char* const kIntRange = "Numeric value out of range or invalid: ";

// Values at the int32 limits convert. Values one past them, values that fit only unsigned,
// hexadecimal with the top bit set and a bare prefix each give 0 with a finding: 0x7FFFFFFF gives
// 2147483647, while 0x80000000 fails. The smallest value is written as -2147483647 - 1 because the
// literal 2147483648 does not fit in int. A string token is quoted in the finding by its text
// without quotes.
INSTANTIATE_TEST_SUITE_P(
    Cases, NcfExpectInteger,
    testing::Values(
        IntegerCase{{"decimal", "42", {}}, 42},
        IntegerCase{{"negative", "-7", {}}, -7},
        IntegerCase{{"plus_sign", "+5", {}}, 5},
        IntegerCase{{"leading_zeros", "007", {}}, 7},
        IntegerCase{{"negative_zero", "-0", {}}, 0},
        IntegerCase{{"hexadecimal", "0x1F", {}}, 31},
        IntegerCase{{"hexadecimal_capital_prefix", "0X1f", {}}, 31},
        IntegerCase{{"largest", "2147483647", {}}, 2147483647},
        IntegerCase{{"largest_hexadecimal", "0x7FFFFFFF", {}}, 2147483647},
        IntegerCase{{"smallest", "-2147483648", {}}, -2147483647 - 1},
        // A number token that does not convert keeps the value 0 and says so.
        IntegerCase{{"above_range", "2147483648", {std::string(kIntRange) + "2147483648"}}, 0},
        IntegerCase{{"below_range", "-2147483649", {std::string(kIntRange) + "-2147483649"}}, 0},
        IntegerCase{{"unsigned_maximum", "4294967295", {std::string(kIntRange) + "4294967295"}}, 0},
        IntegerCase{{"hexadecimal_above_range", "0x80000000", {std::string(kIntRange) + "0x80000000"}}, 0},
        IntegerCase{{"hexadecimal_all_ones", "0xFFFFFFFF", {std::string(kIntRange) + "0xFFFFFFFF"}}, 0},
        IntegerCase{{"bare_prefix", "0x", {std::string(kIntRange) + "0x"}}, 0},
        IntegerCase{{"bare_capital_prefix", "0X", {std::string(kIntRange) + "0X"}}, 0},
        // A token of another kind is reported as such and consumed.
        IntegerCase{{"float", "1.5", {"Expected integer, found '1.5'"}}, 0},
        IntegerCase{{"identifier", "abc", {"Expected integer, found 'abc'"}}, 0},
        IntegerCase{{"string", "\"12\"", {"Expected integer, found '12'"}}, 0},
        IntegerCase{{"punctuation", "}", {"Expected integer, found '}'"}}, 0}),
    [](const testing::TestParamInfo<IntegerCase>& info) { return std::string(info.param.name); });

struct NumberCase : ReadCase {
    double value;
};

class NcfExpectNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(NcfExpectNumber, ConvertsAndConsumesTheToken) {
    NcfParser parser = parserFor("  " + GetParam().input + " ;");
    EXPECT_EQ(parser.expectNumber(), GetParam().value);
    EXPECT_EQ(parser.current.type, T::Semicolon);
    EXPECT_EQ(findingsOf(parser), at13(GetParam().messages));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, NcfExpectNumber,
    testing::Values(
        NumberCase{{"integer", "7", {}}, 7.0},
        NumberCase{{"float", "19.2", {}}, 19.2},
        NumberCase{{"negative", "-40", {}}, -40.0},
        NumberCase{{"exponent", "1.5e3", {}}, 1500.0},
        NumberCase{{"trailing_dot", "5.", {}}, 5.0},
        NumberCase{{"leading_dot", ".25", {}}, 0.25},
        NumberCase{{"hexadecimal", "0x10", {}}, 16.0},
        NumberCase{{"hexadecimal_beyond_int32", "0xFFFFFFFF", {}}, 4294967295.0},
        NumberCase{{"integer_beyond_int32", "4294967296", {}}, 4294967296.0},
        // A number token that does not convert keeps the value 0 and says so.
        NumberCase{{"overflow", "1e400", {std::string(kIntRange) + "1e400"}}, 0.0},
        NumberCase{{"underflow", "1e-400", {std::string(kIntRange) + "1e-400"}}, 0.0},
        NumberCase{{"bare_prefix", "0x", {std::string(kIntRange) + "0x"}}, 0.0},
        // A token of another kind is reported as such and consumed.
        NumberCase{{"string", "\"abc\"", {"Expected number, found 'abc'"}}, 0.0},
        NumberCase{{"keyword", "kbps", {"Expected number, found 'kbps'"}}, 0.0},
        NumberCase{{"minus_sign", "-", {"Expected number, found '-'"}}, 0.0}),
    [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

// Both readings at end of text report at 1:1 and return 0; the second finding shows the first
// reading did not move past the end.
TEST(NcfParserCore, ReadingsAtTheEndReportTheEndOfText) {
    NcfParser parser = parserFor("");
    EXPECT_EQ(parser.expectInteger(), 0);
    EXPECT_EQ(parser.expectNumber(), 0.0);
    EXPECT_EQ(parser.current.type, T::EndOfFile);
    EXPECT_EQ(findingsOf(parser), (std::vector<Finding>{{"Expected integer, found '<EOF>'", 1, 1},
                                                       {"Expected number, found '<EOF>'", 1, 1}}));
}

// The readings convert as std::stoi (base 16 after 0x) and std::stod do; a
// conversion that would throw is the 0 with a finding. Compared over number
// texts of every shape the lexer makes.
TEST(NcfParserCore, ConversionsAgreeWithTheStandardLibrary) {
    // The default-seeded engine makes the 3000 generated texts the same on every run.
    std::mt19937 random;
    // pick(n) yields a value from 0 to n-1 by taking the remainder.
    const auto pick = [&random](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const auto digits = [&](int count) {
        std::string text;
        for (int i = 0; i < count; ++i) {
            text.push_back(static_cast<char>('0' + pick(10)));
        }
        return text;
    };
    // Fixed edge texts: signed zeros, exponents that overflow or underflow a double, integers
    // beyond exact double precision, the smallest and largest doubles, and "1e5.5", which lexes as
    // one Float token.
    std::vector<std::string> texts = {"0", "-0", "+0", "0.0", "-0.0", "0e400", "-0e-400",
                                      "1e22", "1e23", "9007199254740993", "123456789012345678",
                                      "0.1", "4.9e-324", "2.2250738585072014e-308", "1e-310",
                                      "1.7976931348623157e308", "1.8e308", "0x1", "0xDEADBEEF",
                                      "0x000000007fffffff", "999999999999999.9", "1e5.5"};
    for (int i = 0; i < 3000; ++i) {
        std::string text;
        // About one text in five is hexadecimal with 0 to 11 digits, so a bare "0x" also occurs.
        // The rest are decimal, with an optional sign, fraction and exponent.
        if (pick(5) == 0) {
            text = "0x";
            const char* const hex = "0123456789abcdefABCDEF";
            for (int n = pick(12); n > 0; --n) {
                text.push_back(hex[pick(22)]);
            }
        } else {
            text = pick(3) == 0 ? "-" : (pick(4) == 0 ? "+" : "");
            text += digits(1 + pick(20));
            if (pick(2) == 0) {
                text += "." + digits(pick(20));
            }
            if (pick(3) == 0) {
                text += pick(2) == 0 ? "e" : "E";
                text += pick(3) == 0 ? "-" : (pick(3) == 0 ? "+" : "");
                text += digits(1 + pick(3));
            }
        }
        texts.push_back(text);
    }

    for (const std::string& text : texts) {
        NcfParser parser = parserFor(text);
        const bool isInteger = parser.current.type == T::Integer;
        ASSERT_TRUE(isInteger || parser.current.type == T::Float) << text;

        double expected = 0.0;
        // std::stod reads "0x" as 0 without throwing, but the parser reports it, so that text is
        // marked as not converting beforehand.
        bool converts = text != "0x";
        try {
            expected = std::stod(text);
        } catch (const std::exception&) {
            converts = false;
        }
        const double value = parser.expectNumber();
        // Every text lexes as a single token, so the reading must leave the parser at end of text.
        ASSERT_EQ(parser.current.type, T::EndOfFile) << text;
        const double wanted = converts ? expected : 0.0;
        // memcmp compares bit patterns, so "-0" and "-0.0" must give negative zero; EXPECT_EQ
        // would accept 0.0 as equal.
        EXPECT_EQ(std::memcmp(&value, &wanted, sizeof value), 0) << text << " gave " << value;
        // A finding is expected exactly when the conversion fails.
        EXPECT_EQ(parser.getDiagnostics().empty(), converts) << text;

        if (isInteger) {
            // Generated hexadecimal texts carry no sign, so an x at index 1 marks them.
            const bool hex = text.size() > 2 && text[1] == 'x';
            int expectedInt = 0;
            bool convertsInt = text != "0x";
            try {
                // With base 16, std::stoi accepts the 0x prefix itself and throws out_of_range
                // beyond int, which counts as not converting.
                expectedInt = std::stoi(text, nullptr, hex ? 16 : 10);
            } catch (const std::exception&) {
                convertsInt = false;
            }
            NcfParser intParser = parserFor(text);
            EXPECT_EQ(intParser.expectInteger(), convertsInt ? expectedInt : 0) << text;
            EXPECT_EQ(intParser.getDiagnostics().empty(), convertsInt) << text;
        }
    }
}

TEST(NcfParserCore, BitrateValueIsANumberThenKbps) {
    NcfParser parser = parserFor("19.2 kbps 19.2 ;");
    EXPECT_EQ(parser.parseBitrateValue(), 19.2);
    EXPECT_TRUE(parser.getDiagnostics().empty());
    EXPECT_EQ(parser.current.text, "19.2");

    EXPECT_EQ(parser.parseBitrateValue(), 19.2);
    EXPECT_EQ(parser.current.type, T::Semicolon);
    EXPECT_EQ(findingsOf(parser), (std::vector<Finding>{{"Expected kbps, found ';'", 1, 16}}));
}

}  // namespace
