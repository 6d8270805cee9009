// DbcParser: comments, attribute definitions, defaults and values, plain and
// relation forms.

#include <gtest/gtest.h>

#include "test_dbc_parser.h"

namespace {

using namespace dbc_test;

// Fixture with no state of its own: every comment case goes through the same checkCase call, so a
// new case needs only another ParseCase entry below.
class DbcParserComment : public testing::TestWithParam<ParseCase> {};

// Each case pairs DBC text with the record listing and the line, column and message findings it
// must give; a record is listed even when its statement ended in a finding.
TEST_P(DbcParserComment, GivesRecordsAndFindings) { checkCase(GetParam()); }

// Worked cases: BU_, BO_, SG_ and EV_ give Node, Message, Signal and EnvVar comments, and bare
// text gives Generic. 2147483748 stays whole as an id, and the two-line text keeps its newline and
// its backslash escapes as written. When the id is the name Abc, the record keeps id 0 and empty
// text, and both findings sit at column 9 because Abc stays current for the top-level loop. An
// oversized id costs only the id, and text cut off before ';' is still recorded, with its finding
// at the end position, column 14.
INSTANTIATE_TEST_SUITE_P(
    Cases, DbcParserComment,
    testing::Values(
        ParseCase{"every_object_kind",
                  "CM_ \"Generic text\";\n"
                  "CM_ BU_ ECU \"node\";\n"
                  "CM_ BO_ 2147483748 \"msg\";\n"
                  "CM_ SG_ 100 Speed \"sig\";\n"
                  "CM_ EV_ Var \"env\";\n",
                  "comment Generic id=0 name='' text='Generic text'\n"
                  "comment Node id=0 name='ECU' text='node'\n"
                  "comment Message id=2147483748 name='' text='msg'\n"
                  "comment Signal id=100 name='Speed' text='sig'\n"
                  "comment EnvVar id=0 name='Var' text='env'\n",
                  {}},
        ParseCase{"text_over_two_lines",
                  "CM_ SG_ 1 S \"line one\nline \\\"two\\\"\";",
                  "comment Signal id=1 name='S' text='line one\nline \\\"two\\\"'\n",
                  {}},
        ParseCase{"without_text", "CM_ ;", "comment Generic id=0 name='' text=''\n", {}},
        ParseCase{"message_id_written_as_a_name",
                  "CM_ BO_ Abc \"text\";",
                  "comment Message id=0 name='' text=''\n",
                  {{1, 9, "Expected ';' after comment (got 'Abc')"},
                   {1, 9, "Unexpected token at top-level: Abc"}}},
        ParseCase{"id_out_of_range",
                  "CM_ SG_ 99999999999999999999 S \"t\";",
                  "comment Signal id=0 name='S' text='t'\n",
                  {{1, 9, "Numeric value out of range or invalid: 99999999999999999999"}}},
        ParseCase{"cut_off",
                  "CM_ BU_ N \"x\"",
                  "comment Node id=0 name='N' text='x'\n",
                  {{1, 14, "Expected ';' after comment (got '<EOF>')"}}}),
    caseName);

// Fixture for BA_DEF_ and BA_DEF_REL_ cases; like the comment fixture it holds nothing and defers
// to checkCase.
class DbcParserAttributeDefinition : public testing::TestWithParam<ParseCase> {};

// Every statement in these cases yields one attribute_definition record, even one cut short.
// BU_SG_REL_ after a plain BA_DEF_ leaves a None record with empty name and type, and the
// top-level loop then reports the same token a second time.
TEST_P(DbcParserAttributeDefinition, GivesRecordsAndFindings) { checkCase(GetParam()); }

// BO_, BU_, SG_, EV_ and no keyword give Message, Node, Signal, EnvVar and None. Bounds that are
// not written stay 0, so HEX 5 reads min=5 max=0, and 1e3 prints as 1000. Enum lists skip leading,
// doubled and trailing commas, but a string with no comma before it ends the list, leaving 'B' for
// the top level at column 26. A bound of 1e999 is reported at its own column 23 and read as 0,
// while the next bound 5 is still taken. BU_SG_REL_, BU_EV_REL_ and BU_BO_REL_ map to
// NodeSignalRel, NodeEvRel and NodeBoRel.
INSTANTIATE_TEST_SUITE_P(
    Cases, DbcParserAttributeDefinition,
    testing::Values(
        ParseCase{"object_kinds_and_value_types",
                  "BA_DEF_ BO_ \"GenMsgCycleTime\" INT 0 65535;\n"
                  "BA_DEF_ BU_ \"A\" HEX 5;\n"
                  "BA_DEF_ SG_ \"B\" FLOAT;\n"
                  "BA_DEF_  \"BusType\" STRING ;\n"
                  "BA_DEF_ EV_ \"F\" FLOAT -1.5 1e3;\n"
                  "BA_DEF_ BO_ \"X\";\n",
                  "attribute_definition Message 'GenMsgCycleTime' type='INT' enum=[] min=0 "
                  "max=65535\n"
                  "attribute_definition Node 'A' type='HEX' enum=[] min=5 max=0\n"
                  "attribute_definition Signal 'B' type='FLOAT' enum=[] min=0 max=0\n"
                  "attribute_definition None 'BusType' type='STRING' enum=[] min=0 max=0\n"
                  "attribute_definition EnvVar 'F' type='FLOAT' enum=[] min=-1.5 max=1000\n"
                  "attribute_definition Message 'X' type='' enum=[] min=0 max=0\n",
                  {}},
        ParseCase{"enum_commas_lead_repeat_and_trail",
                  "BA_DEF_ EV_ \"E\" ENUM ,\"A\",,\"B\", ;",
                  "attribute_definition EnvVar 'E' type='ENUM' enum=['A', 'B'] min=0 max=0\n",
                  {}},
        ParseCase{"enum_strings_without_comma",
                  "BA_DEF_ BO_ \"E\" ENUM \"A\" \"B\";",
                  "attribute_definition Message 'E' type='ENUM' enum=['A'] min=0 max=0\n",
                  {{1, 26, "Expected ';' after BA_DEF_ (got 'B')"},
                   {1, 26, "Unexpected token at top-level: B"}}},
        ParseCase{"bound_out_of_range",
                  "BA_DEF_ BO_ \"X\" FLOAT 1e999 5;",
                  "attribute_definition Message 'X' type='FLOAT' enum=[] min=0 max=5\n",
                  {{1, 23, "Numeric value out of range or invalid: 1e999"}}},
        ParseCase{"cut_off",
                  "BA_DEF_ BO_ \"X\" INT 0",
                  "attribute_definition Message 'X' type='INT' enum=[] min=0 max=0\n",
                  {{1, 22, "Expected ';' after BA_DEF_ (got '<EOF>')"}}},
        ParseCase{"relation_keyword_in_a_plain_definition",
                  "BA_DEF_ BU_SG_REL_ \"X\" STRING;",
                  "attribute_definition None '' type='' enum=[] min=0 max=0\n",
                  {{1, 9, "Expected ';' after BA_DEF_ (got 'BU_SG_REL_')"},
                   {1, 9, "Unexpected token at top-level: BU_SG_REL_"}}},
        ParseCase{"relation_definitions",
                  "BA_DEF_REL_ BU_SG_REL_ \"R1\" INT 0 10;\n"
                  "BA_DEF_REL_ BU_EV_REL_ \"R2\" STRING;\n"
                  "BA_DEF_REL_ BU_BO_REL_ \"R3\" ENUM \"a\",\"b\";\n"
                  "BA_DEF_REL_ \"R4\" HEX 1 2;\n",
                  "attribute_definition NodeSignalRel 'R1' type='INT' enum=[] min=0 max=10\n"
                  "attribute_definition NodeEvRel 'R2' type='STRING' enum=[] min=0 max=0\n"
                  "attribute_definition NodeBoRel 'R3' type='ENUM' enum=['a', 'b'] min=0 max=0\n"
                  "attribute_definition None 'R4' type='HEX' enum=[] min=1 max=2\n",
                  {}},
        // BU_ is no relation kind: it stays current, fails the closing
        // expectation and then starts a node list at the top level.
        ParseCase{"plain_object_keyword_in_a_relation_definition",
                  "BA_DEF_REL_ BU_ \"X\" INT 0 1;",
                  "attribute_definition None '' type='' enum=[] min=0 max=0\n",
                  {{1, 13, "Expected ';' after BA_DEF_REL_ (got 'BU_')"},
                   {1, 17, "Expected ':' after BU_ (got 'X')"},
                   {1, 17, "Unexpected token at top-level: X"}}}),
    caseName);

// Fixture for defaults (BA_DEF_DEF_, BA_DEF_DEF_REL_) and values (BA_, BA_REL_); both record kinds
// print the same object, message_id, second and value fields.
class DbcParserAttributeValue : public testing::TestWithParam<ParseCase> {};

// Values and defaults keep the written token text, so 1.50 stays '1.50' and the string loses only
// its quotes. A bare name where a value belongs leaves value empty and is reported twice at its
// own column.
TEST_P(DbcParserAttributeValue, GivesRecordsAndFindings) { checkCase(GetParam()); }

// Object kinds fill different fields: a node or environment variable name goes to object and a
// message id goes to message_id, while a signal puts its message id in message_id and its name in
// second. Relation values put the node in object, followed by the signal's id and name, the
// variable name or the message id. Without the second keyword, object is kept but value stays
// empty. Records are grouped by kind, so the message that BO_ starts is listed first. With no name
// before 2, the ':' check fails at column 19, yet 2 becomes its size.
INSTANTIATE_TEST_SUITE_P(
    Cases, DbcParserAttributeValue,
    testing::Values(
        ParseCase{"defaults_keep_the_written_value",
                  "BA_DEF_DEF_ \"GenMsgCycleTime\" 100;\n"
                  "BA_DEF_DEF_REL_ \"GenMsgCycleTime\" 100;\n"
                  "BA_DEF_DEF_ \"F\" 1.50;\n"
                  "BA_DEF_DEF_ \"N\" -5;\n"
                  "BA_DEF_DEF_REL_ \"S\" \"#ffffff\";\n"
                  "BA_DEF_DEF_ \"E\";\n",
                  "attribute_default 'GenMsgCycleTime' None object='' message_id=0 second='' "
                  "value='100'\n"
                  "attribute_default 'GenMsgCycleTime' None object='' message_id=0 second='' "
                  "value='100'\n"
                  "attribute_default 'F' None object='' message_id=0 second='' value='1.50'\n"
                  "attribute_default 'N' None object='' message_id=0 second='' value='-5'\n"
                  "attribute_default 'S' None object='' message_id=0 second='' value='#ffffff'\n"
                  "attribute_default 'E' None object='' message_id=0 second='' value=''\n",
                  {}},
        ParseCase{"default_written_as_a_name",
                  "BA_DEF_DEF_ \"E\" Ident;",
                  "attribute_default 'E' None object='' message_id=0 second='' value=''\n",
                  {{1, 17, "Expected ';' after attribute default (got 'Ident')"},
                   {1, 17, "Unexpected token at top-level: Ident"}}},
        ParseCase{"values_for_every_object_kind",
                  "BA_ \"BusType\" \"CAN\";\n"
                  "BA_ \"A\" BU_ ECU 1;\n"
                  "BA_ \"A\" BO_ 2147483748 2.50;\n"
                  "BA_ \"A\" SG_ 100 Speed \"x\";\n"
                  "BA_ \"A\" EV_ Var -3;\n",
                  "attribute_value 'BusType' None object='' message_id=0 second='' value='CAN'\n"
                  "attribute_value 'A' Node object='ECU' message_id=0 second='' value='1'\n"
                  "attribute_value 'A' Message object='' message_id=2147483748 second='' "
                  "value='2.50'\n"
                  "attribute_value 'A' Signal object='' message_id=100 second='Speed' "
                  "value='x'\n"
                  "attribute_value 'A' EnvVar object='Var' message_id=0 second='' value='-3'\n",
                  {}},
        ParseCase{"value_written_as_a_name",
                  "BA_ \"A\" BO_ 1 Ident;",
                  "attribute_value 'A' Message object='' message_id=1 second='' value=''\n",
                  {{1, 15, "Expected ';' after BA_ (got 'Ident')"},
                   {1, 15, "Unexpected token at top-level: Ident"}}},
        ParseCase{"value_message_id_out_of_range",
                  "BA_ \"A\" SG_ 99999999999999999999 S 1;",
                  "attribute_value 'A' Signal object='' message_id=0 second='S' value='1'\n",
                  {{1, 13, "Numeric value out of range or invalid: 99999999999999999999"}}},
        ParseCase{"value_cut_off",
                  "BA_ \"A\"",
                  "attribute_value 'A' None object='' message_id=0 second='' value=''\n",
                  {{1, 8, "Expected ';' after BA_ (got '<EOF>')"}}},
        ParseCase{"relation_values",
                  "BA_REL_ \"R\" BU_SG_REL_ ECU SG_ 100 Speed 5;\n"
                  "BA_REL_ \"R\" BU_EV_REL_ ECU EV_ Var \"x\";\n"
                  "BA_REL_ \"R\" BU_BO_REL_ ECU BO_ 2147483748 1.0;\n"
                  "BA_REL_ \"R\" 3;\n",
                  "attribute_value 'R' NodeSignalRel object='ECU' message_id=100 "
                  "second='Speed' value='5'\n"
                  "attribute_value 'R' NodeEvRel object='ECU' message_id=0 second='Var' "
                  "value='x'\n"
                  "attribute_value 'R' NodeBoRel object='ECU' message_id=2147483748 second='' "
                  "value='1.0'\n"
                  "attribute_value 'R' None object='' message_id=0 second='' value='3'\n",
                  {}},
        ParseCase{"relation_value_without_its_second_keyword",
                  "BA_REL_ \"R\" BU_EV_REL_ ECU Var 1;",
                  "attribute_value 'R' NodeEvRel object='ECU' message_id=0 second='' value=''\n",
                  {{1, 28, "Expected ';' after BA_REL_ (got 'Var')"},
                   {1, 28, "Unexpected token at top-level: Var"}}},
        // BO_ is no relation kind: it returns to the top level and starts a
        // message there.
        ParseCase{"plain_object_keyword_in_a_relation_value",
                  "BA_REL_ \"R\" BO_ 1 2;",
                  "message 1 '' size=2 transmitter=''\n"
                  "attribute_value 'R' None object='' message_id=0 second='' value=''\n",
                  {{1, 13, "Expected ';' after BA_REL_ (got 'BO_')"},
                   {1, 19, "Expected ':' after message name (got '2')"}}}),
    caseName);

}  // namespace
