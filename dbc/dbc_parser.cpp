#include "dbc_parser.h"

#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>

#include "core/c_locale_number.h"
#include "core/short_number.h"

using T = DbcTokenType;

DbcParser::DbcParser(const std::string& path) : DbcParser(readSourceFile(path)) {}

DbcParser::DbcParser(SourceText source) : ParserCore(source.name), lexer(std::move(source)) {
    advance();
}

// ---------------------------------------------------------------------------
// Token primitives

void DbcParser::advance() { lexer.readToken(current); }

// The finding of expect(): the message, then the token that stands there.
void DbcParser::expectFailed(std::string_view message) {
    std::string text(message);
    text += " (got '";
    text += current.text;
    text += "')";
    error(std::move(text));
}

// The conversions read the longest numeric prefix of the text and ignore the
// rest. No digits at all, or a value the C library reports as out of range,
// gives a finding and 0. The common short numbers take an exact path of their
// own (core/short_number.h) with the same results; the rest goes to the
// C library.

std::int64_t DbcParser::toInt64(const std::string& text) {
    std::int64_t fast = 0;
    if (shortDecimalToInt64(text.data(), text.size(), fast)) {
        return fast;
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE) {
        error("Numeric value out of range or invalid: " + text);
        return 0;
    }
    return value;
}

// A leading minus sign is accepted and negates modulo 2^64 ("-1" is the
// largest value), as strtoull does.
std::uint64_t DbcParser::toUInt64(const std::string& text) {
    std::uint64_t fast = 0;
    if (shortDecimalToUInt64(text.data(), text.size(), fast)) {
        return fast;
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const unsigned long long value = std::strtoull(begin, &end, 10);
    if (end == begin || errno == ERANGE) {
        error("Numeric value out of range or invalid: " + text);
        return 0;
    }
    return value;
}

// Out of range covers underflow too: a value too small for full precision.
// The decimal point is '.' whatever the process locale.
double DbcParser::toDouble(const std::string& text) {
    double fast = 0.0;
    if (shortDecimalToDouble(text.data(), text.size(), fast)) {
        return fast;
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    const double value = strtodC(begin, &end);
    if (end == begin || errno == ERANGE) {
        error("Numeric value out of range or invalid: " + text);
        return 0.0;
    }
    return value;
}

std::string DbcParser::take() {
    std::string text = std::move(current.text);
    advance();
    return text;
}

// Numbers are converted while their token is current, so that a conversion
// finding stands at the number; 32-bit fields keep the low 32 bits.
std::uint32_t DbcParser::takeUInt32() {
    const auto value = static_cast<std::uint32_t>(toUInt64(current.text));
    advance();
    return value;
}

std::int32_t DbcParser::takeInt32() {
    const auto value = static_cast<std::int32_t>(static_cast<std::uint32_t>(toInt64(current.text)));
    advance();
    return value;
}

double DbcParser::takeDouble() {
    const double value = toDouble(current.text);
    advance();
    return value;
}

// Identifiers separated by one or more commas; commas after the last name are
// consumed, a comma before the first ends the list, and of two names without
// a comma between them only the first is taken.
void DbcParser::nameList(std::vector<std::string>& names) {
    if (!at(T::Identifier)) {
        return;
    }
    pendingNames.clear();
    pendingNames.push_back(take());
    while (at(T::Comma)) {
        while (at(T::Comma)) {
            advance();
        }
        if (!at(T::Identifier)) {
            break;
        }
        pendingNames.push_back(take());
    }
    // The list gets room for exactly its names, in one allocation.
    names.insert(names.end(), std::make_move_iterator(pendingNames.begin()),
                 std::make_move_iterator(pendingNames.end()));
    pendingNames.clear();
}

// Pairs of a number and an optional description, up to the first token that
// is not a number.
void DbcParser::valueDescriptions(ValueTable& table) {
    pendingDescriptions.clear();
    while (atNumber()) {
        ValueDescription description;
        description.value = takeDouble();
        if (at(T::String)) {
            description.description = take();
        }
        pendingDescriptions.push_back(std::move(description));
    }
    // The table gets room for exactly its descriptions, in one allocation.
    table.descriptions.insert(table.descriptions.end(),
                              std::make_move_iterator(pendingDescriptions.begin()),
                              std::make_move_iterator(pendingDescriptions.end()));
    pendingDescriptions.clear();
}

// ---------------------------------------------------------------------------
// Top level

DbcFile DbcParser::parse() {
    DbcFile file;
    file.filename = filename;
    diagnostics.clear();

    while (!at(T::EndOfFile)) {
        if (trace) {
            traceLine("Top-level: " + current.text);
        }
        switch (current.type) {
            case T::Semicolon: advance(); break;
            case T::KwVersion: parseVersion(file); break;
            case T::KwNs: parseNewSymbols(file); break;
            case T::KwBs: parseBitTiming(file); break;
            case T::KwBu: parseNodes(file); break;
            case T::KwValTable: parseValueTable(file); break;
            case T::KwBo: parseMessage(file); break;
            case T::KwEv: parseEnvironmentVariable(file); break;
            case T::KwVal: parseObjectValueTable(file); break;
            case T::KwSigGroup: parseSignalGroup(file); break;
            case T::KwSigValtype: parseSignalExtendedValueType(file); break;
            case T::KwBoTxBu: parseMessageTransmitter(file); break;
            case T::KwSgMulVal: parseSignalMultiplexValue(file); break;
            case T::KwCm: parseComment(file); break;
            case T::KwBaDef: parseAttributeDefinition(file); break;
            case T::KwBaDefRel: parseRelationAttributeDefinition(file); break;
            case T::KwBaDefDef:
            case T::KwBaDefDefRel: parseAttributeDefault(file); break;
            case T::KwBa: parseAttributeValue(file); break;
            case T::KwBaRel: parseRelationAttributeValue(file); break;
            default: recoverAtTopLevel(); break;
        }
    }

    diagnostics.insert(diagnostics.end(), lexer.diagnostics.begin(), lexer.diagnostics.end());
    return file;
}

// Reports the token and passes over everything up to the next token of
// topLevelSyncTokens. The reported token is never one of them, so at least
// one token is consumed and the top-level loop always moves on.
void DbcParser::recoverAtTopLevel() {
    error("Unexpected token at top-level: " + current.text);
    const auto isSync = [this] {
        for (DbcTokenType type : topLevelSyncTokens) {
            if (at(type)) {
                return true;
            }
        }
        return false;
    };
    while (!isSync()) {
        advance();
    }
}

// VERSION "text"
void DbcParser::parseVersion(DbcFile& file) {
    TraceScope scope(*this, "parseVersion");
    advance();
    if (at(T::String)) {
        file.version = take();
    } else {
        error("Expected version string after VERSION");
    }
}

// NS_ : name name ... up to BU_, BO_ or BS_ (keywords are names here too).
void DbcParser::parseNewSymbols(DbcFile& file) {
    TraceScope scope(*this, "parseNewSymbols");
    advance();
    expect(T::Colon, "Expected ':' after NS_");
    while (at(T::Identifier) ||
           (current.type >= T::KwVersion && !at(T::KwBu) && !at(T::KwBo) && !at(T::KwBs))) {
        file.new_symbols.push_back(take());
    }
}

// BS_ : [baudrate : btr1 , btr2]
void DbcParser::parseBitTiming(DbcFile& file) {
    TraceScope scope(*this, "parseBitTiming");
    advance();
    expect(T::Colon, "Expected ':' after BS_");
    if (!at(T::Integer)) {
        return;
    }
    file.baudrate = takeUInt32();
    expect(T::Colon, "Expected ':' after baudrate");
    if (at(T::Integer)) {
        file.btr1 = takeInt32();
    }
    expect(T::Comma, "Expected ',' after btr1");
    if (at(T::Integer)) {
        file.btr2 = takeInt32();
    }
}

// BU_ : node node ...
void DbcParser::parseNodes(DbcFile& file) {
    TraceScope scope(*this, "parseNodes");
    advance();
    expect(T::Colon, "Expected ':' after BU_");
    while (at(T::Identifier)) {
        file.nodes.push_back(take());
    }
}

// ---------------------------------------------------------------------------
// Messages, signals and value tables

namespace {

// "m", one or more decimal digits, then optionally one final "M": m0, m12, m3M.
bool isNumberedIndicator(const std::string& word) {
    std::size_t end = 1;
    while (end < word.size() && word[end] >= '0' && word[end] <= '9') {
        ++end;
    }
    return word.size() >= 2 && word[0] == 'm' && end > 1 &&
           (end == word.size() || (end + 1 == word.size() && word[end] == 'M'));
}

}  // namespace

// BO_ id name : size transmitter, then its SG_ lines.
void DbcParser::parseMessage(DbcFile& file) {
    TraceScope scope(*this, "parseMessage");
    advance();
    Message message;
    if (at(T::Integer)) {
        message.id = takeUInt32();
    }
    if (at(T::Identifier)) {
        message.name = take();
    }
    expect(T::Colon, "Expected ':' after message name");
    if (at(T::Integer)) {
        message.size = takeInt32();
    }
    if (at(T::Identifier)) {
        message.transmitter = take();
    }
    // The signals gather in a list that keeps its capacity from message to
    // message; the message then gets a list of exactly their number.
    pendingSignals.clear();
    while (at(T::KwSg)) {
        pendingSignals.push_back(parseSignal());
    }
    message.signals.assign(std::make_move_iterator(pendingSignals.begin()),
                           std::make_move_iterator(pendingSignals.end()));
    pendingSignals.clear();
    file.messages.push_back(std::move(message));
}

// SG_ name [indicator] : start|size@order sign (factor,offset) [min|max] "unit" receivers
Signal DbcParser::parseSignal() {
    TraceScope scope(*this, "parseSignal");
    advance();
    Signal signal;
    if (at(T::Identifier)) {
        signal.name = take();
        // Multiplexer indicator: M, m<digits>, m<digits>M, or m alone, which
        // takes a following Integer token as its number. Any other word is
        // left for the colon expectation.
        if (at(T::Identifier)) {
            if (current.text == "M" || isNumberedIndicator(current.text)) {
                signal.multiplexer_indicator = take();
            } else if (current.text == "m") {
                signal.multiplexer_indicator = take();
                if (at(T::Integer)) {
                    signal.multiplexer_indicator += current.text;
                    advance();
                }
            }
        }
    }
    expect(T::Colon, "Expected ':' after signal name");
    if (at(T::Integer)) {
        signal.start_bit = takeInt32();
    }
    expect(T::Pipe, "Expected '|'");
    if (at(T::Integer)) {
        signal.size = takeInt32();
    }
    expect(T::At, "Expected '@'");
    if (at(T::Integer)) {
        signal.byte_order = takeInt32();
    }
    if (at(T::Plus)) {
        signal.sign = '+';
        advance();
    } else if (at(T::Minus)) {
        signal.sign = '-';
        advance();
    }
    expect(T::LeftParen, "Expected '('");
    if (atNumber()) {
        signal.factor = takeDouble();
    }
    expect(T::Comma, "Expected ','");
    if (atNumber()) {
        signal.offset = takeDouble();
    }
    expect(T::RightParen, "Expected ')'");
    expect(T::LeftBracket, "Expected '['");
    if (atNumber()) {
        signal.minimum = takeDouble();
    }
    expect(T::Pipe, "Expected '|'");
    if (atNumber()) {
        signal.maximum = takeDouble();
    }
    expect(T::RightBracket, "Expected ']'");
    if (at(T::String)) {
        signal.unit = take();
    }
    nameList(signal.receivers);
    return signal;
}

// VAL_TABLE_ name value "description" ... ;
void DbcParser::parseValueTable(DbcFile& file) {
    TraceScope scope(*this, "parseValueTable");
    advance();
    ValueTable table;
    if (at(T::Identifier)) {
        table.name = take();
    }
    valueDescriptions(table);
    expect(T::Semicolon, "Expected ';' after VAL_TABLE_");
    file.value_tables.push_back(std::move(table));
}

// VAL_ id signal value "description" ... ;  or  VAL_ variable value "description" ... ;
// A signal's table is named "<id> <signal>", the id as its 32-bit decimal value.
void DbcParser::parseObjectValueTable(DbcFile& file) {
    TraceScope scope(*this, "parseObjectValueTable");
    advance();
    ValueTable table;
    if (at(T::Integer)) {
        const std::uint32_t id = takeUInt32();
        if (at(T::Identifier)) {
            table.name = std::to_string(id);
            table.name += ' ';
            table.name += current.text;
            advance();
        }
    } else if (at(T::Identifier)) {
        table.name = take();
    }
    valueDescriptions(table);
    expect(T::Semicolon, "Expected ';' after VAL_");
    file.value_tables.push_back(std::move(table));
}

// EV_ name : type [min|max] "unit" initial id access_type number nodes ;
void DbcParser::parseEnvironmentVariable(DbcFile& file) {
    TraceScope scope(*this, "parseEnvironmentVariable");
    advance();
    EnvironmentVariable variable;
    if (at(T::Identifier)) {
        variable.name = take();
    }
    expect(T::Colon, "Expected ':' after EV_ name");
    if (at(T::Integer)) {
        variable.type = takeInt32();
    }
    expect(T::LeftBracket, "Expected '['");
    if (atNumber()) {
        variable.min = takeDouble();
    }
    expect(T::Pipe, "Expected '|'");
    if (atNumber()) {
        variable.max = takeDouble();
    }
    expect(T::RightBracket, "Expected ']'");
    if (at(T::String)) {
        variable.unit = take();
    }
    if (atNumber()) {
        variable.initial_value = takeDouble();
    }
    if (at(T::Integer)) {
        variable.id = takeInt32();
    }
    if (at(T::Identifier)) {
        advance();  // access type, not kept
    }
    if (at(T::Integer)) {
        advance();  // not kept
    }
    nameList(variable.access_nodes);
    expect(T::Semicolon, "Expected ';' after EV_");
    file.environment_variables.push_back(std::move(variable));
}

// SIG_GROUP_ id name value : signal signal ... ;
void DbcParser::parseSignalGroup(DbcFile& file) {
    TraceScope scope(*this, "parseSignalGroup");
    advance();
    SignalGroup group;
    if (at(T::Integer)) {
        group.message_id = takeUInt32();
    }
    if (at(T::Identifier)) {
        group.name = take();
    }
    if (at(T::Integer)) {
        group.value = takeInt32();
    }
    expect(T::Colon, "Expected ':' after signal group value");
    while (at(T::Identifier)) {
        group.signals.push_back(take());
    }
    expect(T::Semicolon, "Expected ';' after SIG_GROUP_");
    file.signal_groups.push_back(std::move(group));
}

// SIG_VALTYPE_ id signal : type ;
void DbcParser::parseSignalExtendedValueType(DbcFile& file) {
    TraceScope scope(*this, "parseSignalExtendedValueType");
    advance();
    SignalExtendedValueType valueType;
    if (at(T::Integer)) {
        valueType.message_id = takeUInt32();
    }
    if (at(T::Identifier)) {
        valueType.signal_name = take();
    }
    expect(T::Colon, "Expected ':' after signal name");
    if (at(T::Integer)) {
        valueType.value_type = takeInt32();
    }
    expect(T::Semicolon, "Expected ';' after SIG_VALTYPE_");
    file.signal_extended_value_types.push_back(std::move(valueType));
}

// BO_TX_BU_ id : node, node ... ;
void DbcParser::parseMessageTransmitter(DbcFile& file) {
    TraceScope scope(*this, "parseMessageTransmitter");
    advance();
    MessageTransmitter transmitter;
    if (at(T::Integer)) {
        transmitter.message_id = takeUInt32();
    }
    expect(T::Colon, "Expected ':' after message id");
    nameList(transmitter.transmitters);
    expect(T::Semicolon, "Expected ';' after BO_TX_BU_");
    file.message_transmitters.push_back(std::move(transmitter));
}

// SG_MUL_VAL_ id signal switch first-last ;  read and dropped; one range only.
void DbcParser::parseSignalMultiplexValue(DbcFile&) {
    TraceScope scope(*this, "parseSignalMultiplexValue");
    advance();
    if (at(T::Integer)) {
        advance();  // message id
    }
    if (at(T::Identifier)) {
        advance();  // signal
    }
    if (at(T::Identifier)) {
        advance();  // multiplexer switch
    }
    if (at(T::Integer)) {
        advance();  // first value; "3-5" lexes as 3 and -5
    }
    if (at(T::Minus)) {
        advance();
    }
    if (at(T::Integer)) {
        advance();  // last value
    }
    expect(T::Semicolon, "Expected ';' after SG_MUL_VAL_");
}

// ---------------------------------------------------------------------------
// Comments and attributes

// CM_ [BU_ node | BO_ id | SG_ id signal | EV_ variable] "text" ;
void DbcParser::parseComment(DbcFile& file) {
    TraceScope scope(*this, "parseComment");
    advance();
    Comment comment;
    switch (current.type) {
        case T::KwBu:
            comment.type = Comment::Type::Node;
            advance();
            if (at(T::Identifier)) {
                comment.name = take();
            }
            break;
        case T::KwBo:
            comment.type = Comment::Type::Message;
            advance();
            if (at(T::Integer)) {
                comment.id = takeUInt32();
            }
            break;
        case T::KwSg:
            comment.type = Comment::Type::Signal;
            advance();
            if (at(T::Integer)) {
                comment.id = takeUInt32();
            }
            if (at(T::Identifier)) {
                comment.name = take();
            }
            break;
        case T::KwEv:
            comment.type = Comment::Type::EnvVar;
            advance();
            if (at(T::Identifier)) {
                comment.name = take();
            }
            break;
        default: break;
    }
    if (at(T::String)) {
        comment.comment = take();
    }
    expect(T::Semicolon, "Expected ';' after comment");
    file.comments.push_back(std::move(comment));
}

namespace {

using ObjectType = AttributeDefinition::ObjectType;

ObjectType definitionObject(DbcTokenType type) {
    switch (type) {
        case T::KwBu: return ObjectType::Node;
        case T::KwBo: return ObjectType::Message;
        case T::KwSg: return ObjectType::Signal;
        case T::KwEv: return ObjectType::EnvVar;
        default: return ObjectType::None;
    }
}

ObjectType relationDefinitionObject(DbcTokenType type) {
    switch (type) {
        case T::KwBuSgRel: return ObjectType::NodeSignalRel;
        case T::KwBuEvRel: return ObjectType::NodeEvRel;
        case T::KwBuBoRel: return ObjectType::NodeBoRel;
        default: return ObjectType::None;
    }
}

}  // namespace

// BA_DEF_ [BU_|BO_|SG_|EV_] "name" type ... ;
void DbcParser::parseAttributeDefinition(DbcFile& file) {
    TraceScope scope(*this, "parseAttributeDefinition");
    advance();
    AttributeDefinition definition;
    definition.object_type = definitionObject(current.type);
    if (definition.object_type != ObjectType::None) {
        advance();
    }
    attributeDefinitionBody(definition);
    expect(T::Semicolon, "Expected ';' after BA_DEF_");
    file.attribute_definitions.push_back(std::move(definition));
}

// BA_DEF_REL_ [BU_SG_REL_|BU_EV_REL_|BU_BO_REL_] "name" type ... ;
void DbcParser::parseRelationAttributeDefinition(DbcFile& file) {
    TraceScope scope(*this, "parseRelationAttributeDefinition");
    advance();
    AttributeDefinition definition;
    definition.object_type = relationDefinitionObject(current.type);
    if (definition.object_type != ObjectType::None) {
        advance();
    }
    attributeDefinitionBody(definition);
    expect(T::Semicolon, "Expected ';' after BA_DEF_REL_");
    file.attribute_definitions.push_back(std::move(definition));
}

// "name" then INT|HEX|FLOAT [min [max]] | STRING | ENUM "a", "b", ...
void DbcParser::attributeDefinitionBody(AttributeDefinition& definition) {
    if (at(T::String)) {
        definition.name = take();
    }
    switch (current.type) {
        case T::KwInt:
        case T::KwHex:
        case T::KwFloat:
            definition.value_type = take();
            if (atNumber()) {
                definition.min = takeDouble();
            }
            if (atNumber()) {
                definition.max = takeDouble();
            }
            break;
        case T::KwString: definition.value_type = take(); break;
        case T::KwEnum:
            definition.value_type = take();
            // Commas may lead, trail or repeat; two strings without a comma
            // between them end the list after the first.
            for (;;) {
                if (at(T::String)) {
                    definition.enum_values.push_back(take());
                }
                if (!at(T::Comma)) {
                    break;
                }
                advance();
            }
            break;
        default: break;
    }
}

// BA_DEF_DEF_ "name" value ;  and  BA_DEF_DEF_REL_ "name" value ;
void DbcParser::parseAttributeDefault(DbcFile& file) {
    TraceScope scope(*this, "parseAttributeDefault");
    advance();
    AttributeValue attributeDefault;
    if (at(T::String)) {
        attributeDefault.name = take();
    }
    if (atValue()) {
        attributeDefault.value = take();
    }
    expect(T::Semicolon, "Expected ';' after attribute default");
    file.attribute_defaults.push_back(std::move(attributeDefault));
}

// BA_ "name" [BU_ node | BO_ id | SG_ id signal | EV_ variable] value ;
void DbcParser::parseAttributeValue(DbcFile& file) {
    TraceScope scope(*this, "parseAttributeValue");
    advance();
    AttributeValue value;
    if (at(T::String)) {
        value.name = take();
    }
    switch (current.type) {
        case T::KwBu:
            value.object_type = AttributeValue::ObjectType::Node;
            advance();
            if (at(T::Identifier)) {
                value.object_name = take();
            }
            break;
        case T::KwBo:
            value.object_type = AttributeValue::ObjectType::Message;
            advance();
            if (at(T::Integer)) {
                value.message_id = takeUInt32();
            }
            break;
        case T::KwSg:
            value.object_type = AttributeValue::ObjectType::Signal;
            advance();
            if (at(T::Integer)) {
                value.message_id = takeUInt32();
            }
            if (at(T::Identifier)) {
                value.second_object_name = take();
            }
            break;
        case T::KwEv:
            value.object_type = AttributeValue::ObjectType::EnvVar;
            advance();
            if (at(T::Identifier)) {
                value.object_name = take();
            }
            break;
        default: break;
    }
    if (atValue()) {
        value.value = take();
    }
    expect(T::Semicolon, "Expected ';' after BA_");
    file.attribute_values.push_back(std::move(value));
}

// BA_REL_ "name" [BU_SG_REL_ node SG_ id signal | BU_EV_REL_ node EV_ variable
//                 | BU_BO_REL_ node BO_ id] value ;
void DbcParser::parseRelationAttributeValue(DbcFile& file) {
    TraceScope scope(*this, "parseRelationAttributeValue");
    advance();
    AttributeValue value;
    if (at(T::String)) {
        value.name = take();
    }
    switch (current.type) {
        case T::KwBuSgRel:
            value.object_type = AttributeValue::ObjectType::NodeSignalRel;
            advance();
            if (at(T::Identifier)) {
                value.object_name = take();
            }
            if (at(T::KwSg)) {
                advance();
                if (at(T::Integer)) {
                    value.message_id = takeUInt32();
                }
                if (at(T::Identifier)) {
                    value.second_object_name = take();
                }
            }
            break;
        case T::KwBuEvRel:
            value.object_type = AttributeValue::ObjectType::NodeEvRel;
            advance();
            if (at(T::Identifier)) {
                value.object_name = take();
            }
            if (at(T::KwEv)) {
                advance();
                if (at(T::Identifier)) {
                    value.second_object_name = take();
                }
            }
            break;
        case T::KwBuBoRel:
            value.object_type = AttributeValue::ObjectType::NodeBoRel;
            advance();
            if (at(T::Identifier)) {
                value.object_name = take();
            }
            if (at(T::KwBo)) {
                advance();
                if (at(T::Integer)) {
                    value.message_id = takeUInt32();
                }
            }
            break;
        default: break;
    }
    if (atValue()) {
        value.value = take();
    }
    expect(T::Semicolon, "Expected ';' after BA_REL_");
    file.attribute_values.push_back(std::move(value));
}
