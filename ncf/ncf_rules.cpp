// The grammar rules of the NCF reader, from the file down to the signal.
//
// Every rule reads like its element list. A required keyword or punctuation
// mark is an expect(), which reports a wrong token and leaves it in place; a
// string, integer or number reading consumes the token even when it is of the
// wrong kind; an optional element is one test of the current token, a list
// one loop. No rule skips tokens to find an element, and every rule returns
// what it read even after findings.

#include <utility>

#include "ncf_parser.h"

using T = NcfTokenType;

// Each call starts a fresh NcfFile and empties the parser's findings, so the returned diagnostics
// describe this call's grammar findings, with the lexer's findings appended after them.
NcfFile NcfParser::parse() {
    NcfFile file;
    file.filename = filename;
    // This clears only the parser's own list; the lexer's list is copied in afterwards and is not
    // touched here.
    diagnostics.clear();
    parseNcfFile(file);
    diagnostics.insert(diagnostics.end(), lexer.diagnostics.begin(), lexer.diagnostics.end());
    return file;
}

// node_capability_file ; language_version node*
void NcfParser::parseNcfFile(NcfFile& file) {
    TraceScope scope(*this, "ncf_file");
    expect(T::KwNodeCapabilityFile, "node_capability_file");
    expect(T::Semicolon, ";");
    file.language_version = parseLanguageVersion();
    // The loop always makes progress, because parseNodeDefinition starts with expect("node"), and
    // that consumes the `node` token that let the loop run.
    while (at(T::KwNode)) {
        file.nodes.push_back(parseNodeDefinition());
    }
    // The first token that starts no node ends the file, read or not.
    if (!at(T::EndOfFile)) {
        // The stray token is reported but not consumed, and no more nodes are read after it. For
        // example, a second `node_capability_file` after the nodes produces one finding and ends
        // the parse.
        error("Unexpected token at top level: '" + current.text + "'");
    }
}

// LIN_language_version = "<version>" ;
std::string NcfParser::parseLanguageVersion() {
    TraceScope scope(*this, "language_version");
    expect(T::KwLinLanguageVersion, "LIN_language_version");
    expect(T::Equals, "=");
    std::string version = expectString();
    expect(T::Semicolon, ";");
    return version;
}

// node <name> { general diagnostic frames [encoding] status_management [free_text] }
NcfNodeDef NcfParser::parseNodeDefinition() {
    TraceScope scope(*this, "node_definition");
    NcfNodeDef node;
    expect(T::KwNode, "node");
    // takeText accepts any kind of token as the name. In `node { general ...`, the `{` becomes the
    // name, and expect("{") then reports "found 'general'" and leaves `general` for the next rule.
    node.name = takeText();
    expect(T::LeftBrace, "{");
    node.general = parseGeneralDefinition();
    node.diagnostic = parseDiagnosticDefinition();
    node.frames = parseFrameDefinition();
    // The encoding section is read only when its keyword comes next, while status_management is
    // always expected. A missing status section therefore produces findings rather than being
    // skipped.
    if (at(T::KwEncoding)) {
        node.encodings = parseEncodingDefinition();
    }
    node.status = parseStatusManagement();
    if (at(T::KwFreeText)) {
        node.free_text = parseFreeText();
    }
    expect(T::RightBrace, "}");
    return node;
}

// general { <mandatory items> [sends_wake_up_signal] [volt_range] [temp_range] [conformance] }
// The optional items are taken in this order only, each at most once.
NcfGeneralDef NcfParser::parseGeneralDefinition() {
    TraceScope scope(*this, "general_definition");
    NcfGeneralDef general;
    expect(T::KwGeneral, "general");
    expect(T::LeftBrace, "{");

    expect(T::KwLinProtocolVersion, "LIN_protocol_version");
    expect(T::Equals, "=");
    general.protocol_version = expectString();
    expect(T::Semicolon, ";");

    expect(T::KwSupplier, "supplier");
    expect(T::Equals, "=");
    general.supplier_id = expectInteger();
    expect(T::Semicolon, ";");

    expect(T::KwFunction, "function");
    expect(T::Equals, "=");
    general.function_id = expectInteger();
    expect(T::Semicolon, ";");

    expect(T::KwVariant, "variant");
    expect(T::Equals, "=");
    general.variant_id = expectInteger();
    expect(T::Semicolon, ";");

    expect(T::KwBitrate, "bitrate");
    expect(T::Equals, "=");
    general.bitrate = parseBitrateDefinition();
    expect(T::Semicolon, ";");

    // The whole item is optional, so when the keyword is absent the field stays disengaged.
    if (accept(T::KwSendsWakeUpSignal)) {
        expect(T::Equals, "=");
        if (accept(T::KwYes)) {
            general.sends_wake_up_signal = true;
        } else if (accept(T::KwNo)) {
            general.sends_wake_up_signal = false;
        } else if (at(T::String)) {
            // A string literal is accepted in place of the keyword and compared exactly. "yes"
            // gives true, while "Yes" or any other text gives false.
            general.sends_wake_up_signal = takeText() == "yes";
        } else {
            // Nothing is consumed in this case and the field stays empty. The following
            // expect(";") then reports the same token again unless it happens to be `;`.
            error("Expected 'yes' or 'no'");
        }
        expect(T::Semicolon, ";");
    }
    if (accept(T::KwVoltRange)) {
        expect(T::Equals, "=");
        // The optionals are engaged even when the reading fails, because expectNumber returns 0.0
        // after reporting. A failed `volt_range` therefore holds 0.0 rather than staying empty.
        general.volt_from = expectNumber();
        expect(T::Comma, ",");
        general.volt_to = expectNumber();
        expect(T::Semicolon, ";");
    }
    if (accept(T::KwTempRange)) {
        expect(T::Equals, "=");
        general.temp_from = expectNumber();
        expect(T::Comma, ",");
        general.temp_to = expectNumber();
        expect(T::Semicolon, ";");
    }
    if (accept(T::KwConformance)) {
        expect(T::Equals, "=");
        general.conformance = expectString();
        expect(T::Semicolon, ";");
    }

    expect(T::RightBrace, "}");
    return general;
}

// automatic [min <v> kbps] [max <v> kbps] | select { <v> kbps {, <v> kbps} } | <v> kbps
NcfBitrateDefinition NcfParser::parseBitrateDefinition() {
    TraceScope scope(*this, "bitrate_definition");
    NcfBitrateDefinition bitrate;
    // With `automatic` alone, type is set and both limits stay disengaged. `automatic max 20 kbps`
    // fills max_br only.
    if (accept(T::KwAutomatic)) {
        bitrate.type = "automatic";
        if (accept(T::KwMin)) {
            bitrate.min_br = parseBitrateValue();
        }
        if (accept(T::KwMax)) {
            bitrate.max_br = parseBitrateValue();
        }
    } else if (accept(T::KwSelect)) {
        bitrate.type = "select";
        expect(T::LeftBrace, "{");
        // The select form needs at least one value. `select { }` reports at parseBitrateValue and
        // consumes the `}`, so the expect("}") after the loop reports whatever token follows.
        bitrate.rates.push_back(parseBitrateValue());
        while (accept(T::Comma)) {
            bitrate.rates.push_back(parseBitrateValue());
        }
        expect(T::RightBrace, "}");
    } else {
        bitrate.type = "fixed";
        bitrate.fixed_rate = parseBitrateValue();
    }
    return bitrate;
}

// diagnostic { NAD = <nad> [to <nad> | {, <nad>}] ; <optional items> }
// The optional items are taken in this order only, each at most once.
NcfDiagnosticDef NcfParser::parseDiagnosticDefinition() {
    TraceScope scope(*this, "diagnostic_definition");
    NcfDiagnosticDef diagnostic;
    expect(T::KwDiagnostic, "diagnostic");
    expect(T::LeftBrace, "{");

    expect(T::KwNad, "NAD");
    expect(T::Equals, "=");
    diagnostic.nad_lhs = expectInteger();
    // The range and list forms exclude each other. `NAD = 1, 2, 3;` gives nad_lhs 1 and nad_list
    // {2, 3}, while `NAD = 5 to 10;` gives nad_lhs 5 and nad_rhs 10. In `5 to 10, 11`, the comma
    // is reported by expect(";").
    if (accept(T::KwTo)) {
        diagnostic.nad_rhs = expectInteger();
    } else {
        while (accept(T::Comma)) {
            diagnostic.nad_list.push_back(expectInteger());
        }
    }
    expect(T::Semicolon, ";");

    // Because each optional item is tested once, in sequence, an item written out of this order is
    // not read. It is finally reported by expect("}").
    if (accept(T::KwDiagnosticClass)) {
        expect(T::Equals, "=");
        diagnostic.diagnostic_class = expectInteger();
        expect(T::Semicolon, ";");
    }
    if (accept(T::KwP2Min)) {
        expect(T::Equals, "=");
        diagnostic.p2_min = expectNumber();
        // A missing unit is only reported, and the value already read is kept.
        expect(T::KwMs, "ms");
        expect(T::Semicolon, ";");
    }
    if (accept(T::KwStMin)) {
        expect(T::Equals, "=");
        diagnostic.st_min = expectNumber();
        expect(T::KwMs, "ms");
        expect(T::Semicolon, ";");
    }
    if (accept(T::KwNAsTimeout)) {
        expect(T::Equals, "=");
        diagnostic.n_as_timeout = expectNumber();
        expect(T::KwMs, "ms");
        expect(T::Semicolon, ";");
    }
    if (accept(T::KwNCrTimeout)) {
        expect(T::Equals, "=");
        diagnostic.n_cr_timeout = expectNumber();
        expect(T::KwMs, "ms");
        expect(T::Semicolon, ";");
    }
    // The list needs at least one SID. Each SID goes through expectInteger, so a value written in
    // hex, such as 0xB2, is stored as 178.
    if (accept(T::KwSupportSid)) {
        expect(T::LeftBrace, "{");
        diagnostic.support_sids.push_back(expectInteger());
        while (accept(T::Comma)) {
            diagnostic.support_sids.push_back(expectInteger());
        }
        expect(T::RightBrace, "}");
        expect(T::Semicolon, ";");
    }
    if (accept(T::KwMaxMessageLength)) {
        expect(T::Equals, "=");
        diagnostic.max_message_length = expectInteger();
        expect(T::Semicolon, ";");
    }

    expect(T::RightBrace, "}");
    return diagnostic;
}

// frames { {publish|subscribe <frame>} }
std::vector<NcfSingleFrame> NcfParser::parseFrameDefinition() {
    TraceScope scope(*this, "frame_definition");
    std::vector<NcfSingleFrame> frames;
    expect(T::KwFrames, "frames");
    expect(T::LeftBrace, "{");
    // Only these two keywords start a frame, so the first token of any other kind ends the list
    // and must be the `}`.
    while (at(T::KwPublish) || at(T::KwSubscribe)) {
        frames.push_back(parseSingleFrame());
    }
    expect(T::RightBrace, "}");
    return frames;
}

// publish|subscribe <name> { <frame properties> [signals] }
NcfSingleFrame NcfParser::parseSingleFrame() {
    TraceScope scope(*this, "single_frame");
    NcfSingleFrame frame;
    // The kind is decided before advance() consumes the keyword. The loop in parseFrameDefinition
    // guarantees the keyword is publish or subscribe, so the fallback can only be subscribe.
    frame.kind = at(T::KwPublish) ? "publish" : "subscribe";
    advance();
    frame.name = takeText();
    expect(T::LeftBrace, "{");
    // The frame properties have no braces of their own. They are read inside the frame's braces,
    // ahead of the optional signals section.
    frame.properties = parseFrameProperties();
    if (at(T::KwSignals)) {
        frame.signals = parseSignalDefinition();
    }
    expect(T::RightBrace, "}");
    return frame;
}

// length = <n> ; [min_period = <n> ms ;] [max_period = <n> ms ;] [event_triggered_frame = <name> ;]
// The optional items are taken in this order only, each at most once.
NcfFrameProperties NcfParser::parseFrameProperties() {
    TraceScope scope(*this, "frame_properties");
    NcfFrameProperties properties;
    expect(T::KwLength, "length");
    expect(T::Equals, "=");
    properties.length = expectInteger();
    expect(T::Semicolon, ";");
    if (accept(T::KwMinPeriod)) {
        expect(T::Equals, "=");
        // The periods are read as integers, unlike the diagnostic times, which are numbers.
        // `min_period = 10.5 ms;` reports "Expected integer, found '10.5'" and stores 0.
        properties.min_period = expectInteger();
        expect(T::KwMs, "ms");
        expect(T::Semicolon, ";");
    }
    if (accept(T::KwMaxPeriod)) {
        expect(T::Equals, "=");
        properties.max_period = expectInteger();
        expect(T::KwMs, "ms");
        expect(T::Semicolon, ";");
    }
    if (accept(T::KwEventTriggeredFrame)) {
        expect(T::Equals, "=");
        // Any token is taken as the frame name, the same way frame and node names are.
        properties.event_triggered_frame = takeText();
        expect(T::Semicolon, ";");
    }
    return properties;
}

// signals { {<identifier> <signal>} }
std::vector<NcfSignalDef> NcfParser::parseSignalDefinition() {
    TraceScope scope(*this, "signal_definition");
    std::vector<NcfSignalDef> signals;
    expect(T::KwSignals, "signals");
    expect(T::LeftBrace, "{");
    // A signal entry must start with an Identifier token. A name that lexes as a keyword ends the
    // list, and the following expect("}") reports it.
    while (at(T::Identifier)) {
        signals.push_back(parseSignalEntry());
    }
    expect(T::RightBrace, "}");
    return signals;
}

// <identifier> { <signal properties> }
NcfSignalDef NcfParser::parseSignalEntry() {
    TraceScope scope(*this, "signal_entry");
    NcfSignalDef signal;
    signal.name = takeText();
    expect(T::LeftBrace, "{");
    signal.properties = parseSignalProperties();
    expect(T::RightBrace, "}");
    return signal;
}

// init_value, size and offset in any order, each at most once, then an
// optional encoding name, which ends the properties.
NcfSignalProperties NcfParser::parseSignalProperties() {
    TraceScope scope(*this, "signal_properties");
    NcfSignalProperties properties;
    // These flags limit each item to one reading. With `size = 8; size = 4;`, the second `size`
    // ends the loop, and parseSignalEntry then reports "Expected }, found 'size'".
    bool hasInitValue = false;
    bool hasSize = false;
    bool hasOffset = false;
    for (;;) {
        if (at(T::KwInitValue) && !hasInitValue) {
            // init_value = <n> ; | init_value = { <n> {, <n>} } ;
            advance();
            expect(T::Equals, "=");
            NcfInitValue& init = properties.init_value;
            // Whether the value is a list is decided by testing the brace before consuming it. The
            // expect on the next line therefore always succeeds.
            if (at(T::LeftBrace)) {
                expect(T::LeftBrace, "{");
                init.array_values.push_back(expectInteger());
                while (accept(T::Comma)) {
                    init.array_values.push_back(expectInteger());
                }
                expect(T::RightBrace, "}");
                // The flag is set only after the list is read. In the list form, scalar stays 0.
                init.is_array = true;
            } else {
                init.scalar = expectInteger();
            }
            expect(T::Semicolon, ";");
            hasInitValue = true;
        } else if (at(T::KwSize) && !hasSize) {
            advance();
            expect(T::Equals, "=");
            properties.size = expectInteger();
            expect(T::Semicolon, ";");
            hasSize = true;
        } else if (at(T::KwOffset) && !hasOffset) {
            advance();
            expect(T::Equals, "=");
            properties.offset = expectInteger();
            expect(T::Semicolon, ";");
            hasOffset = true;
        } else if (at(T::Identifier)) {
            // The encoding name must come last. Any property written after it is not read and is
            // reported by the closing expect("}").
            properties.encoding_name = takeText();
            expect(T::Semicolon, ";");
            break;
        } else {
            // "}", the end of the text, a repeated item or any other token.
            break;
        }
    }
    return properties;
}

// encoding { {<identifier> <encoding entry>} }
std::vector<NcfEncodingEntry> NcfParser::parseEncodingDefinition() {
    TraceScope scope(*this, "encoding_definition");
    std::vector<NcfEncodingEntry> encodings;
    expect(T::KwEncoding, "encoding");
    expect(T::LeftBrace, "{");
    while (at(T::Identifier)) {
        encodings.push_back(parseEncodingEntry());
    }
    expect(T::RightBrace, "}");
    return encodings;
}

// <identifier> { {logical_value|physical_value|bcd_value|ascii_value ...} }
NcfEncodingEntry NcfParser::parseEncodingEntry() {
    TraceScope scope(*this, "encoding_entry");
    NcfEncodingEntry entry;
    entry.name = takeText();
    expect(T::LeftBrace, "{");
    // The loop ends at the first token that is none of the four value keywords, so an entry may be
    // empty, as in `Enc { }`.
    while (at(T::KwLogicalValue) || at(T::KwPhysicalValue) || at(T::KwBcdValue) ||
           at(T::KwAsciiValue)) {
        entry.values.push_back(parseEncodingValue());
    }
    expect(T::RightBrace, "}");
    return entry;
}

// logical_value , <n> [, "<text>"] ;
// physical_value , <min> , <max> , <scale> , <offset> [, "<text>"] ;
// bcd_value ;
// ascii_value ;
NcfEncodingValue NcfParser::parseEncodingValue() {
    TraceScope scope(*this, "encoding_value");
    NcfEncodingValue value;
    // The caller enters this rule only on one of the four keywords, so exactly one branch runs and
    // type is never left empty.
    if (accept(T::KwLogicalValue)) {
        value.type = "logical";
        // The record is engaged before its items are read, so it is present even when those items
        // produce findings.
        NcfLogicalValue& logical = value.logical_value.emplace();
        expect(T::Comma, ",");
        logical.signal_value = expectInteger();
        if (accept(T::Comma)) {
            logical.text_info = expectString();
        }
        expect(T::Semicolon, ";");
    } else if (accept(T::KwPhysicalValue)) {
        value.type = "physical";
        NcfPhysicalRange& physical = value.physical_range.emplace();
        expect(T::Comma, ",");
        physical.min_value = expectInteger();
        expect(T::Comma, ",");
        physical.max_value = expectInteger();
        expect(T::Comma, ",");
        // The range bounds are integers, but scale and offset are numbers. `physical_value, 0,
        // 200, 0.5, -40;` gives min 0, max 200, scale 0.5 and offset -40.0.
        physical.scale = expectNumber();
        expect(T::Comma, ",");
        physical.offset_val = expectNumber();
        if (accept(T::Comma)) {
            physical.text_info = expectString();
        }
        expect(T::Semicolon, ";");
    } else if (accept(T::KwBcdValue)) {
        value.type = "bcd";
        expect(T::Semicolon, ";");
    } else if (accept(T::KwAsciiValue)) {
        value.type = "ascii";
        expect(T::Semicolon, ";");
    }
    return value;
}

// status_management { response_error = <name> ; [fault_state_signals = <name> {, <name>} ;] }
NcfStatusManagement NcfParser::parseStatusManagement() {
    TraceScope scope(*this, "status_management");
    NcfStatusManagement status;
    expect(T::KwStatusManagement, "status_management");
    expect(T::LeftBrace, "{");
    expect(T::KwResponseError, "response_error");
    expect(T::Equals, "=");
    // The response_error value is taken from whatever token comes next, whatever its kind.
    status.response_error = takeText();
    expect(T::Semicolon, ";");
    if (accept(T::KwFaultStateSignals)) {
        expect(T::Equals, "=");
        // At least one signal name is read after `=`. More names follow only while each one is
        // preceded by a comma.
        status.fault_state_signals.push_back(takeText());
        while (accept(T::Comma)) {
            status.fault_state_signals.push_back(takeText());
        }
        expect(T::Semicolon, ";");
    }
    expect(T::RightBrace, "}");
    return status;
}

// free_text { "<text>" }
std::string NcfParser::parseFreeText() {
    TraceScope scope(*this, "free_text");
    expect(T::KwFreeText, "free_text");
    expect(T::LeftBrace, "{");
    // The body is a single string literal. parseNodeDefinition calls this rule only when
    // `free_text` is the current token, so the first expect always succeeds.
    std::string text = expectString();
    expect(T::RightBrace, "}");
    return text;
}
