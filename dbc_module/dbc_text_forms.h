#pragma once

#include <string>
#include <vector>

#include "dbc/dbc_records.h"

// The repr() texts of the DBC record classes: the class name and its fields in
// constructor-call shape. Texts are written raw between single quotes;
// doubles in the default ostream form (6 significant digits).

std::string formatStringList(const std::vector<std::string>& texts);

std::string dbcRepr(const ValueDescription& record);
std::string dbcRepr(const ValueTable& record);
std::string dbcRepr(const Signal& record);
std::string dbcRepr(const Message& record);
std::string dbcRepr(const Comment& record);
std::string dbcRepr(const AttributeDefinition& record);
std::string dbcRepr(const AttributeValue& record);
std::string dbcRepr(const EnvironmentVariable& record);
std::string dbcRepr(const SignalGroup& record);
std::string dbcRepr(const SignalExtendedValueType& record);
std::string dbcRepr(const MessageTransmitter& record);
std::string dbcRepr(const DbcFile& record);
