#pragma once

#include <cstdint>
#include <string>

// Kinds of DBC tokens. The numbering is part of the reader's contract:
// keywords follow the punctuation in keyword-table order, starting at 17.
enum class DbcTokenType : std::int32_t {
    Identifier = 0,
    Integer = 1,
    Float = 2,
    String = 3,
    Colon = 4,
    Semicolon = 5,
    Comma = 6,
    LeftBracket = 7,
    RightBracket = 8,
    LeftParen = 9,
    RightParen = 10,
    Pipe = 11,
    At = 12,
    Plus = 13,
    Minus = 14,
    EndOfFile = 15,
    Unknown = 16,

    KwVersion = 17,
    KwBu = 18,
    KwBo = 19,
    KwSg = 20,
    KwSigValtype = 21,
    KwBoTxBu = 22,
    KwValTable = 23,
    KwNs = 24,
    KwBs = 25,
    KwEv = 26,
    KwEnvvarData = 27,
    KwVal = 28,
    KwCm = 29,
    KwBaDef = 30,
    KwBaDefRel = 31,
    KwBaDefDef = 32,
    KwBaDefDefRel = 33,
    KwBa = 34,
    KwBaRel = 35,
    KwSigGroup = 36,
    KwCatDef = 37,
    KwCat = 38,
    KwSgtype = 39,
    KwInt = 40,
    KwHex = 41,
    KwFloat = 42,
    KwString = 43,
    KwEnum = 44,
    KwSgMulVal = 45,
    KwBuSgRel = 46,
    KwBuEvRel = 47,
    KwBuBoRel = 48,
};

// One DBC token: its kind, its bytes as written (a string literal without its
// quotes, "<EOF>" at the end of the text) and the 1-based position of its
// first byte. Columns count bytes.
struct DbcToken {
    DbcTokenType type = DbcTokenType::Unknown;
    std::string text;
    std::uint64_t line = 1;
    std::uint64_t column = 1;
};
