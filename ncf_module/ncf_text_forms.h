#pragma once

#include <string>

#include "ncf/ncf_records.h"

// The repr() texts of the NCF record classes: the class name and some of its
// fields in constructor-call shape. Texts are written raw between single
// quotes, integers in decimal, scale and offset_val in the default ostream
// form (6 significant digits); optional values, lists and the nested signal
// properties through Python's repr() of the converted value.

std::string ncfRepr(const NcfInitValue& record);
std::string ncfRepr(const NcfBitrateDefinition& record);
std::string ncfRepr(const NcfGeneralDef& record);
std::string ncfRepr(const NcfDiagnosticDef& record);
std::string ncfRepr(const NcfSignalProperties& record);
std::string ncfRepr(const NcfSignalDef& record);
std::string ncfRepr(const NcfFrameProperties& record);
std::string ncfRepr(const NcfSingleFrame& record);
std::string ncfRepr(const NcfLogicalValue& record);
std::string ncfRepr(const NcfPhysicalRange& record);
std::string ncfRepr(const NcfEncodingValue& record);
std::string ncfRepr(const NcfEncodingEntry& record);
std::string ncfRepr(const NcfStatusManagement& record);
std::string ncfRepr(const NcfNodeDef& record);
std::string ncfRepr(const NcfFile& record);
