#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/parser_core.h"
#include "dbc_lexer.h"
#include "dbc_records.h"

// Recursive-descent reader of one DBC file. Problems in the text never stop a
// parse; they become Diagnostic records (see ParserCore).
//
// One method per statement rule, named after the rule; each opens its
// TraceScope first, consumes its keyword and reads its elements in order.
// An optional element is taken only when the current token has its kind; a
// required one goes through expect(), which reports a mismatch and leaves
// the token current. Nothing is ever skipped inside a statement; only the
// top level skips ahead after a token that starts no statement.
class DbcParser : public ParserCore<DbcToken> {
public:
    // Reads the whole file; throws std::runtime_error "Cannot open file <path>".
    explicit DbcParser(const std::string& path);
    // Parses text already in memory; `source.name` plays the part of the path.
    explicit DbcParser(SourceText source);

    // Parses from the current token to the end of the text. The parser is not
    // rewound: a second call starts at the end and returns an empty file.
    DbcFile parse();

    // Token primitives: the only way the rules touch tokens.
    void advance();
    void expect(DbcTokenType type, std::string_view message) {
        if (at(type)) {
            advance();
        } else {
            expectFailed(message);
        }
    }
    std::int64_t toInt64(const std::string& text);
    std::uint64_t toUInt64(const std::string& text);
    double toDouble(const std::string& text);

    // Header statements.
    void parseVersion(DbcFile& file);
    void parseNewSymbols(DbcFile& file);
    void parseBitTiming(DbcFile& file);
    void parseNodes(DbcFile& file);

    // Messages, signals, value tables and what belongs to messages.
    void parseMessage(DbcFile& file);
    Signal parseSignal();
    void parseValueTable(DbcFile& file);
    void parseObjectValueTable(DbcFile& file);
    void parseEnvironmentVariable(DbcFile& file);
    void parseSignalGroup(DbcFile& file);
    void parseSignalExtendedValueType(DbcFile& file);
    void parseMessageTransmitter(DbcFile& file);
    void parseSignalMultiplexValue(DbcFile& file);

    // Comments and attributes.
    void parseComment(DbcFile& file);
    void parseAttributeDefinition(DbcFile& file);
    void parseRelationAttributeDefinition(DbcFile& file);
    void parseAttributeDefault(DbcFile& file);
    void parseAttributeValue(DbcFile& file);
    void parseRelationAttributeValue(DbcFile& file);

    // Where the top level resumes after a token that starts no statement.
    // The relation statements, SG_MUL_VAL_ and ';' start statements too but
    // are passed over while resynchronising.
    static constexpr std::array<DbcTokenType, 16> topLevelSyncTokens = {
        DbcTokenType::KwVersion,  DbcTokenType::KwNs,         DbcTokenType::KwBs,
        DbcTokenType::KwBu,       DbcTokenType::KwValTable,   DbcTokenType::KwBo,
        DbcTokenType::KwCm,       DbcTokenType::KwBaDef,      DbcTokenType::KwBaDefDef,
        DbcTokenType::KwBa,       DbcTokenType::KwVal,        DbcTokenType::KwEv,
        DbcTokenType::KwSigValtype, DbcTokenType::KwBoTxBu, DbcTokenType::KwSigGroup,
        DbcTokenType::EndOfFile,
    };

    DbcLexer lexer;

private:
    // Element forms shared by several rules; they trace nothing themselves.
    bool at(DbcTokenType type) const { return current.type == type; }
    bool atNumber() const { return at(DbcTokenType::Integer) || at(DbcTokenType::Float); }
    bool atValue() const { return atNumber() || at(DbcTokenType::String); }
    std::string take();  // moves the current token's text out, then advances
    std::uint32_t takeUInt32();
    std::int32_t takeInt32();
    double takeDouble();
    void nameList(std::vector<std::string>& names);
    void valueDescriptions(ValueTable& table);
    void attributeDefinitionBody(AttributeDefinition& definition);
    void recoverAtTopLevel();
    void expectFailed(std::string_view message);

    // Lists being read, kept from statement to statement with their capacity;
    // the records get lists of exactly their size.
    std::vector<Signal> pendingSignals;
    std::vector<std::string> pendingNames;
    std::vector<ValueDescription> pendingDescriptions;
};
