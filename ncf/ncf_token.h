#pragma once

#include <cstdint>
#include <string>

// Kinds of NCF tokens. The numbering is part of the reader's contract:
// keywords follow the punctuation in keyword-table order, starting at 18.
enum class NcfTokenType : std::int32_t {
    Identifier = 0,
    Integer = 1,
    Float = 2,
    String = 3,
    Colon = 4,
    Semicolon = 5,
    Comma = 6,
    LeftBrace = 7,
    RightBrace = 8,
    LeftParen = 9,
    RightParen = 10,
    LeftBracket = 11,
    RightBracket = 12,
    Equals = 13,
    Plus = 14,
    Minus = 15,
    EndOfFile = 16,
    Unknown = 17,

    KwNodeCapabilityFile = 18,
    KwLinLanguageVersion = 19,
    KwNode = 20,
    KwGeneral = 21,
    KwLinProtocolVersion = 22,
    KwSupplier = 23,
    KwFunction = 24,
    KwVariant = 25,
    KwBitrate = 26,
    KwAutomatic = 27,
    KwMin = 28,
    KwMax = 29,
    KwSelect = 30,
    KwKbps = 31,
    KwSendsWakeUpSignal = 32,
    KwYes = 33,
    KwNo = 34,
    KwVoltRange = 35,
    KwTempRange = 36,
    KwConformance = 37,
    KwDiagnostic = 38,
    KwNad = 39,
    KwTo = 40,
    KwDiagnosticClass = 41,
    KwP2Min = 42,
    KwStMin = 43,
    KwNAsTimeout = 44,
    KwNCrTimeout = 45,
    KwSupportSid = 46,
    KwMaxMessageLength = 47,
    KwMs = 48,
    KwFrames = 49,
    KwPublish = 50,
    KwSubscribe = 51,
    KwLength = 52,
    KwMinPeriod = 53,
    KwMaxPeriod = 54,
    KwEventTriggeredFrame = 55,
    KwSignals = 56,
    KwSize = 57,
    KwInitValue = 58,
    KwOffset = 59,
    KwEncoding = 60,
    KwLogicalValue = 61,
    KwPhysicalValue = 62,
    KwBcdValue = 63,
    KwAsciiValue = 64,
    KwStatusManagement = 65,
    KwResponseError = 66,
    KwFaultStateSignals = 67,
    KwFreeText = 68,
};

// One NCF token: its kind, its bytes as written (a string literal's contents
// converted from Latin-1 to UTF-8, "<EOF>" at the end of the text) and the
// 1-based position of its first byte. Columns count bytes.
struct NcfToken {
    NcfTokenType type = NcfTokenType::Unknown;
    std::string text;
    std::uint64_t line = 1;
    std::uint64_t column = 1;
};
