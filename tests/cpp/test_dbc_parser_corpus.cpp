// DbcParser on whole files: a sample that uses every statement kind, and the
// real files of the corpus folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "test_dbc_parser.h"

namespace {

namespace fs = std::filesystem;
using namespace dbc_test;

// The sample file must parse with no diagnostics. describe lists records grouped by kind rather
// than in file order, so value tables precede messages and the environment variable comes after
// the attribute values.
TEST(DbcSample, EveryStatementKindGivesItsRecords) {
    const std::string path = std::string(TEST_DATA_DIR) + "/sample.dbc";
    // The path is kept as given and must reappear unchanged as file.filename.
    DbcParser parser(path);
    const DbcFile file = parser.parse();
    EXPECT_EQ(file.filename, path);
    EXPECT_TRUE(parser.getDiagnostics().empty());
    // Checked on the field as well as in the bit_timing line of the listing.
    EXPECT_EQ(file.baudrate, 500000u);
    // VAL_ tables are named by message id and signal, as in '512 DriverDoor'. mux carries the
    // indicator as written: M, m0, m1 or m2M. The two-line signal comment keeps its newline, and
    // defaults keep their written text, as in '0.50'.
    EXPECT_EQ(describe(file),
              "version '2.1 body network'\n"
              "new_symbols ['NS_DESC_', 'CM_', 'BA_DEF_', 'BA_', 'VAL_', 'BA_DEF_DEF_', "
              "'VAL_TABLE_', 'SIG_GROUP_', 'SIG_VALTYPE_', 'BO_TX_BU_', 'BA_DEF_REL_', "
              "'BA_REL_', 'BA_DEF_DEF_REL_', 'BU_SG_REL_', 'BU_EV_REL_', 'BU_BO_REL_', "
              "'SG_MUL_VAL_']\n"
              "bit_timing 500000 1 2\n"
              "nodes ['BodyCtrl', 'Dash', 'Gateway']\n"
              "value_table 'OnOff' {1='On', 0='Off'}\n"
              "value_table 'DoorState' {2='Open', 1='Ajar', 0='Closed'}\n"
              "value_table '512 DriverDoor' {2='Open', 1='Ajar', 0='Closed'}\n"
              "value_table 'CabinTemp' {0='Cold', 1='Warm'}\n"
              "message 512 'DoorStatus' size=8 transmitter='BodyCtrl'\n"
              "  signal 'DriverDoor' mux='' start=0 size=2 order=1 sign=+ factor=1 offset=0 "
              "min=0 max=2 unit='' receivers=['Dash', 'Gateway']\n"
              "  signal 'LampLevel' mux='' start=8 size=8 order=1 sign=- factor=0.5 offset=-10 "
              "min=-10 max=117.5 unit='%' receivers=['Dash']\n"
              "  signal 'Voltage' mux='' start=23 size=16 order=0 sign=+ factor=0.001 offset=0 "
              "min=0 max=65.535 unit='V' receivers=['Gateway']\n"
              "message 2566844926 'DiagMux' size=8 transmitter='Gateway'\n"
              "  signal 'Page' mux='M' start=0 size=8 order=1 sign=+ factor=1 offset=0 "
              "min=0 max=255 unit='' receivers=['Dash']\n"
              "  signal 'Temp' mux='m0' start=8 size=16 order=1 sign=- factor=0.1 offset=-40 "
              "min=-40 max=215 unit='degC' receivers=['Dash']\n"
              "  signal 'Humidity' mux='m1' start=8 size=8 order=1 sign=+ factor=1 offset=0 "
              "min=0 max=100 unit='%' receivers=['Dash']\n"
              "  signal 'SubPage' mux='m2M' start=16 size=4 order=1 sign=+ factor=1 offset=0 "
              "min=0 max=15 unit='' receivers=['Dash']\n"
              "comment Generic id=0 name='' text='Body network of the test bench'\n"
              "comment Node id=0 name='BodyCtrl' text='Body control unit'\n"
              "comment Message id=512 name='' text='Door and lamp status'\n"
              "comment Signal id=2566844926 name='Temp' text='Cabin temperature\n"
              "measured at the roof'\n"
              "comment EnvVar id=0 name='CabinTemp' text='Set point'\n"
              "attribute_definition Message 'GenMsgCycleTime' type='INT' enum=[] min=0 "
              "max=65535\n"
              "attribute_definition Signal 'GenSigStartValue' type='FLOAT' enum=[] min=-1000 "
              "max=1000\n"
              "attribute_definition Node 'NodeLayer' type='HEX' enum=[] min=0 max=255\n"
              "attribute_definition EnvVar 'EnvUnit' type='STRING' enum=[] min=0 max=0\n"
              "attribute_definition None 'BusType' type='STRING' enum=[] min=0 max=0\n"
              "attribute_definition Message 'VFrameFormat' type='ENUM' enum=['StandardCAN', "
              "'ExtendedCAN', 'J1939PG'] min=0 max=0\n"
              "attribute_definition NodeSignalRel 'GenSigTimeoutTime' type='INT' enum=[] min=0 "
              "max=65535\n"
              "attribute_definition NodeEvRel 'EvAccess' type='ENUM' enum=['Read', 'Write'] "
              "min=0 max=0\n"
              "attribute_definition NodeBoRel 'GenMsgTimeout' type='FLOAT' enum=[] min=0 "
              "max=10.5\n"
              "attribute_default 'GenMsgCycleTime' None object='' message_id=0 second='' "
              "value='100'\n"
              "attribute_default 'GenSigStartValue' None object='' message_id=0 second='' "
              "value='0.50'\n"
              "attribute_default 'BusType' None object='' message_id=0 second='' value='CAN'\n"
              "attribute_default 'GenSigTimeoutTime' None object='' message_id=0 second='' "
              "value='0'\n"
              "attribute_value 'BusType' None object='' message_id=0 second='' value='CAN'\n"
              "attribute_value 'NodeLayer' Node object='BodyCtrl' message_id=0 second='' "
              "value='1'\n"
              "attribute_value 'GenMsgCycleTime' Message object='' message_id=512 second='' "
              "value='50'\n"
              "attribute_value 'VFrameFormat' Message object='' message_id=2566844926 "
              "second='' value='1'\n"
              "attribute_value 'GenSigStartValue' Signal object='' message_id=512 "
              "second='LampLevel' value='-2.5'\n"
              "attribute_value 'EnvUnit' EnvVar object='CabinTemp' message_id=0 second='' "
              "value='C'\n"
              "attribute_value 'GenSigTimeoutTime' NodeSignalRel object='Dash' message_id=512 "
              "second='DriverDoor' value='250'\n"
              "attribute_value 'EvAccess' NodeEvRel object='Dash' message_id=0 "
              "second='CabinTemp' value='Read'\n"
              "attribute_value 'GenMsgTimeout' NodeBoRel object='Gateway' message_id=512 "
              "second='' value='1.5'\n"
              "environment_variable 'CabinTemp' type=1 min=-40 max=85 unit='degC' initial=21 "
              "id=3 access=['BodyCtrl', 'Dash']\n"
              "signal_group 2566844926 'Climate' value=1 signals=['Temp', 'Humidity']\n"
              "signal_value_type 512 'Voltage' type=1\n"
              "message_transmitter 512 ['BodyCtrl', 'Gateway']\n");
}

// The whole sample traced: one top-level line per statement, every rule
// entered at its keyword, signals one level deeper, depth back at 0.
TEST(DbcSample, TraceHasOneTopLevelLinePerStatement) {
    // Tracing is switched on before parse, and CapturedStdout is created before parse runs, so
    // every trace line is collected.
    DbcParser parser(std::string(TEST_DATA_DIR) + "/sample.dbc");
    parser.setTrace(true);
    CapturedStdout out;
    parser.parse();
    const std::string trace = out.text();
    // Counts every occurrence, restarting one character after each match so that overlapping
    // matches are counted too.
    const auto count = [&trace](const std::string& needle) {
        std::size_t n = 0;
        for (std::size_t at = trace.find(needle); at != std::string::npos;
             at = trace.find(needle, at + 1)) {
            ++n;
        }
        return n;
    };
    // 4 header statements, 2 VAL_TABLE_, 2 BO_, BO_TX_BU_, EV_, 5 CM_, 9 BA_DEF(_REL)_,
    // 4 defaults, 9 BA_(REL_), 2 VAL_, SIG_GROUP_, SIG_VALTYPE_, 2 SG_MUL_VAL_.
    EXPECT_EQ(count("[TRACE] Top-level: "), 43u);
    // One ENTER per statement, plus one for each of the seven signals inside the two messages.
    EXPECT_EQ(count("[TRACE] ENTER "), 43u + 7u);
    EXPECT_EQ(count("  [TRACE] ENTER parseSignal at "), 7u);
    // Every ENTER has a matching EXIT: 43 + 7.
    EXPECT_EQ(count("[TRACE] EXIT at "), 50u);
    // The 158 characters are exactly these four lines, 46 + 46 + 28 + 38; VERSION exits at 4:1, on
    // the NS_ that follows.
    EXPECT_EQ(trace.substr(0, 158),
              "[TRACE] Top-level: VERSION at 1:1 ('VERSION')\n"
              "[TRACE] ENTER parseVersion at 1:1 ('VERSION')\n"
              "[TRACE] EXIT at 4:1 ('NS_')\n"
              "[TRACE] Top-level: NS_ at 4:1 ('NS_')\n");
    EXPECT_EQ(parser.trace_depth, 0);
}

// ---------------------------------------------------------------------------
// Corpus

const fs::path kCorpus = fs::path(CORPUS_DIR) / "dbc";

// Uses the error_code form of directory_iterator, so a missing corpus folder yields an empty list
// instead of an exception. Files are sorted so the loop and its failure messages come in a fixed
// order.
std::vector<fs::path> corpusFiles() {
    std::vector<fs::path> files;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(kCorpus, ec)) {
        if (entry.path().extension() == ".dbc") {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Expected counts taken from the raw text, without going through the parser.
struct LineCounts {
    std::size_t messages = 0;  // lines starting with "BO_ "
    std::size_t signals = 0;   // lines whose first word is "SG_"
};

// Splits on '\n'; the last piece is checked even without a trailing newline, and empty text gives
// zero counts. BO_ counts only at column 0 with a blank after it, so BO_TX_BU_ lines are not
// counted as messages.
LineCounts countLines(const std::string& text) {
    LineCounts counts;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            end = text.size();
        }
        const std::string line = text.substr(start, end - start);
        if (line.compare(0, 4, "BO_ ") == 0) {
            ++counts.messages;
        }
        // Signals may be indented. The first word ends at a blank, a tab or '\r', so a word
        // followed by '\r' in a CRLF file still compares equal to SG_; with no end character,
        // substr runs to the end of the line.
        const std::size_t first = line.find_first_not_of(" \t");
        if (first != std::string::npos) {
            const std::size_t after = line.find_first_of(" \t\r", first);
            if (line.substr(first, after - first) == "SG_") {
                ++counts.signals;
            }
        }
        // Skips the newline; after the last piece, start passes the end of the text and the loop
        // stops.
        start = end + 1;
    }
    return counts;
}

// For each corpus file, expects no diagnostics, one message per BO_ line and as many signals as
// SG_ lines; the whole test is skipped when the folder holds no .dbc file.
TEST(DbcCorpus, EveryFileParsesCleanlyWithOneRecordPerLine) {
    const std::vector<fs::path> files = corpusFiles();
    if (files.empty()) {
        GTEST_SKIP() << "no corpus at " << kCorpus;
    }
    for (const fs::path& path : files) {
        SCOPED_TRACE(path.string());
        DbcParser parser(path.string());
        // The counts come from the text the lexer loaded, so they see exactly what the parser
        // sees.
        const LineCounts expected = countLines(parser.lexer.source);
        const DbcFile file = parser.parse();
        // gtest evaluates the streamed message only when the expectation fails, that is when the
        // list is not empty, so front() always has an element there.
        EXPECT_TRUE(parser.getDiagnostics().empty())
            << parser.getDiagnostics().front().line << ": "
            << parser.getDiagnostics().front().message;
        std::size_t signals = 0;
        for (const Message& message : file.messages) {
            signals += message.signals.size();
        }
        // Requiring at least one message per file keeps the equalities below from passing on an
        // empty parse.
        EXPECT_GT(expected.messages, 0u);
        EXPECT_EQ(file.messages.size(), expected.messages);
        EXPECT_EQ(signals, expected.signals);
    }
}

// Loads one corpus file, or skips the test when the corpus is absent.
#define LOAD_CORPUS_FILE(file, name)                                   \
    const fs::path file##Path = kCorpus / (name);                      \
    if (!fs::exists(file##Path)) {                                     \
        GTEST_SKIP() << "no corpus file " << file##Path;               \
    }                                                                  \
    DbcParser file##Parser(file##Path.string());                       \
    const DbcFile file = file##Parser.parse();                         \
    ASSERT_TRUE(file##Parser.getDiagnostics().empty())

// Linear search returning the first message with that name, or nullptr; the pointer stays valid
// only while the file is alive and unchanged.
const Message* findMessage(const DbcFile& file, const std::string& name) {
    for (const Message& message : file.messages) {
        if (message.name == name) return &message;
    }
    return nullptr;
}

// The same linear search, over a message's signals.
const Signal* findSignal(const Message& message, const std::string& name) {
    for (const Signal& signal : message.signals) {
        if (signal.name == name) return &signal;
    }
    return nullptr;
}

// The same search over value tables, whose names for VAL_ statements include the message id, as in
// '782 Command'.
const ValueTable* findTable(const DbcFile& file, const std::string& name) {
    for (const ValueTable& table : file.value_tables) {
        if (table.name == name) return &table;
    }
    return nullptr;
}

// BO_ 2152177664 OTA_Electric_Pwr_Readiness_LS: 1 XXX (bit 31 set)
TEST(DbcCorpus, ExtendedMessageIdKeepsBit31) {
    // The macro declares gmPath, gmParser and gm, skips the test when the file is absent, and
    // stops the test on any diagnostic.
    LOAD_CORPUS_FILE(gm, "gm_global_a_lowspeed_1818125.dbc");
    const Message* message = findMessage(gm, "OTA_Electric_Pwr_Readiness_LS");
    ASSERT_NE(message, nullptr);
    // The id 2152177664 is printed whole, so bit 31 survives into the message id.
    EXPECT_EQ(describe(*message),
              "message 2152177664 'OTA_Electric_Pwr_Readiness_LS' size=1 transmitter='XXX'\n"
              "  signal 'RmtRflshElecPwrRdness' mux='' start=7 size=8 order=0 sign=+ "
              "factor=0.025 offset=0 min=0 max=6.375 unit='AmpHour' receivers=['XXX']\n");
}

// Battery_Module_1 switches on Cell_Bank_Number_1 M; Voltage_1_0_A is m0.
TEST(DbcCorpus, MultiplexedSignals) {
    LOAD_CORPUS_FILE(hv, "gm_global_a_high_voltage_management.dbc");
    const Message* message = findMessage(hv, "Battery_Module_1");
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->id, 512u);
    // 25 signals, with the m0 signal first and the M switch last.
    ASSERT_EQ(message->signals.size(), 25u);
    EXPECT_EQ(describe(message->signals.front()),
              "  signal 'Voltage_1_0_A' mux='m0' start=4 size=12 order=0 sign=+ "
              "factor=0.00125 offset=0 min=0 max=0 unit='V' receivers=['K16_BECM']\n");
    EXPECT_EQ(describe(message->signals.back()),
              "  signal 'Cell_Bank_Number_1' mux='M' start=55 size=3 order=0 sign=+ factor=1 "
              "offset=0 min=0 max=0 unit='' receivers=['K16_BECM']\n");
    // A signal from the middle confirms indicators past m0, here m7.
    const Signal* m7 = findSignal(*message, "Voltage_1_7_C");
    ASSERT_NE(m7, nullptr);
    EXPECT_EQ(m7->multiplexer_indicator, "m7");
}

// VAL_TABLE_ ForwardReverse 1 "Reverse" 0 "Forward" ; and
// VAL_ 1264 CAN_RX_YAW_RATE_VALIDITY 1 "Valid" 0 "Invalid" ; in a CRLF file.
TEST(DbcCorpus, ValueTablesOfBothKinds) {
    // ESR.dbc has CRLF line ends; its first table comes from VAL_TABLE_, while the one named with
    // 1264 comes from a VAL_ statement.
    LOAD_CORPUS_FILE(esr, "ESR.dbc");
    ASSERT_FALSE(esr.value_tables.empty());
    EXPECT_EQ(describe(esr.value_tables.front()),
              "value_table 'ForwardReverse' {1='Reverse', 0='Forward'}\n");
    const ValueTable* table = findTable(esr, "1264 CAN_RX_YAW_RATE_VALIDITY");
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(describe(*table),
              "value_table '1264 CAN_RX_YAW_RATE_VALIDITY' {1='Valid', 0='Invalid'}\n");

    // A second macro use in one test works because the prefix hv makes its three names distinct
    // from esr's.
    LOAD_CORPUS_FILE(hv, "gm_global_a_high_voltage_management.dbc");
    const ValueTable* command = findTable(hv, "782 Command");
    ASSERT_NE(command, nullptr);
    EXPECT_EQ(describe(*command),
              "value_table '782 Command' {1='12V_Only', 2='HV_Only', 3='12V_and_HV'}\n");
}

// The corpus holds no BA_REL_ or BA_DEF_REL_ statement; its files name the
// relation keywords in their NS_ lists, where they are symbols like any other.
TEST(DbcCorpus, RelationKeywordsInNewSymbolsAndTransmitters) {
    LOAD_CORPUS_FILE(hv, "gm_global_a_high_voltage_management.dbc");
    // The NS_ list keeps all 28 entries in order, keywords and plain names alike, and still ends
    // before BU_, so the node list below is intact.
    EXPECT_EQ(list(hv.new_symbols),
              "['NS_DESC_', 'CM_', 'BA_DEF_', 'BA_', 'VAL_', 'CAT_DEF_', 'CAT_', 'FILTER', "
              "'BA_DEF_DEF_', 'EV_DATA_', 'ENVVAR_DATA_', 'SGTYPE_', 'SGTYPE_VAL_', "
              "'BA_DEF_SGTYPE_', 'BA_SGTYPE_', 'SIG_TYPE_REF_', 'VAL_TABLE_', 'SIG_GROUP_', "
              "'SIG_VALTYPE_', 'SIGTYPE_VALTYPE_', 'BO_TX_BU_', 'BA_DEF_REL_', 'BA_REL_', "
              "'BA_DEF_DEF_REL_', 'BU_SG_REL_', 'BU_EV_REL_', 'BU_BO_REL_', 'SG_MUL_VAL_']");
    EXPECT_EQ(list(hv.nodes), "['K16_BECM', 'K114B_HPCM', 'T18_BatteryCharger']");
    EXPECT_TRUE(hv.attribute_values.empty());

    LOAD_CORPUS_FILE(cadillac, "cadillac_ct6_powertrain.dbc");
    // Each message_transmitters record holds a message id and its transmitter list; the first here
    // names two transmitters for message 338.
    ASSERT_EQ(cadillac.message_transmitters.size(), 4u);
    EXPECT_EQ(cadillac.message_transmitters[0].message_id, 338u);
    EXPECT_EQ(list(cadillac.message_transmitters[0].transmitters), "['K124_ASCM', 'NEO']");
    ASSERT_EQ(cadillac.attribute_values.size(), 3u);
    // BusType is the first of the three values, with kind None and no object.
    EXPECT_EQ(describe("attribute_value", cadillac.attribute_values[0]),
              "attribute_value 'BusType' None object='' message_id=0 second='' value='CAN'\n");
}

}  // namespace
