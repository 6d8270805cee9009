/*
 * Gives the cansig module its Python classes for DBC parsing. Each record class comes from
 * recordClass with a no-argument constructor and gets read-only attributes that mirror its C++
 * fields. It then gets repr and str texts through addTextForms. Enumeration fields are read
 * through getter properties, and their Python enumerations are nested inside the class that owns
 * them. Diagnostic is registered first and DbcParser last.
 */
#include "dbc_bindings.h"

#include <string>

#include "core/diagnostic_binding.h"
#include "core/file_error_binding.h"
#include "core/python_text.h"
#include "dbc/dbc_parser.h"
#include "dbc/dbc_records.h"
#include "dbc_text_forms.h"

// Lists convert to Python lists: texts to new str objects, records to views
// into their owner (reference_internal keeps the owner alive).
#include <pybind11/stl.h>

namespace py = pybind11;

namespace {

// A record class constructible without arguments, holding the defaults.
template <typename Record>
py::class_<Record> recordClass(py::module_& module, const char* name) {
    // No holder type is named, so pybind11 owns the Python instances through std::unique_ptr.
    py::class_<Record> cls(module, name);
    // py::init<>() runs the record's default member initializers, so Signal() in Python has factor
    // 1.0 and sign '+', its other numbers zero, and its texts and lists empty.
    cls.def(py::init<>());
    return cls;
}

template <typename Record>
void addTextForms(py::class_<Record>& cls) {
    // The lambda picks the dbcRepr overload for Record at compile time, so a record type without
    // an overload fails to compile here.
    cls.def("__repr__", [](const Record& record) { return dbcRepr(record); });
    // str() goes through strOfRecord instantiated for Record rather than calling dbcRepr directly.
    cls.def("__str__", &strOfRecord<Record>);
}

// The members of both attribute ObjectType enumerations, in value order.
template <typename Enum, typename Owner>
void defineObjectType(py::class_<Owner>& owner) {
    // The enumeration is registered as ObjectType inside the owner class; export_values also
    // copies each member onto the owner, so AttributeValue.Message and
    // AttributeValue.ObjectType.Message name the same value.
    py::enum_<Enum>(owner, "ObjectType")
        .value("Node", Enum::Node)
        .value("Message", Enum::Message)
        .value("Signal", Enum::Signal)
        .value("EnvVar", Enum::EnvVar)
        .value("NodeSignalRel", Enum::NodeSignalRel)
        .value("NodeEvRel", Enum::NodeEvRel)
        .value("NodeBoRel", Enum::NodeBoRel)
        .value("None", Enum::None)
        .export_values();
}

}  // namespace

// Every def_readonly binds a getter only, so assigning to one of these attributes from Python
// raises AttributeError.
void defineDbcModule(py::module_& module) {
    module.doc() = "Native Python module that parses CAN database (DBC) files.";

    // pybind11 rejects a second registration of the same C++ type, so Diagnostic must be
    // registered exactly once per module.
    registerDiagnostic(module);

    auto valueDescription = recordClass<ValueDescription>(module, "ValueDescription");
    valueDescription.def_readonly("value", &ValueDescription::value)
        .def_readonly("description", &ValueDescription::description);
    addTextForms(valueDescription);

    // Reading descriptions yields ValueDescription objects, so that class needs to exist before
    // the attribute is read; registering it first guarantees this.
    auto valueTable = recordClass<ValueTable>(module, "ValueTable");
    valueTable.def_readonly("name", &ValueTable::name)
        .def_readonly("descriptions", &ValueTable::descriptions);
    addTextForms(valueTable);

    // sign is a char, which pybind11 hands to Python as a one-character str such as '+'; the int32
    // fields become plain ints.
    auto signal = recordClass<Signal>(module, "Signal");
    signal.def_readonly("name", &Signal::name)
        .def_readonly("multiplexer_indicator", &Signal::multiplexer_indicator)
        .def_readonly("start_bit", &Signal::start_bit)
        .def_readonly("size", &Signal::size)
        .def_readonly("byte_order", &Signal::byte_order)
        .def_readonly("sign", &Signal::sign)
        .def_readonly("factor", &Signal::factor)
        .def_readonly("offset", &Signal::offset)
        .def_readonly("minimum", &Signal::minimum)
        .def_readonly("maximum", &Signal::maximum)
        .def_readonly("unit", &Signal::unit)
        .def_readonly("receivers", &Signal::receivers);
    addTextForms(signal);

    // id is a uint32, so Python sees an int from 0 to 4294967295.
    auto message = recordClass<Message>(module, "Message");
    message.def_readonly("id", &Message::id)
        .def_readonly("name", &Message::name)
        .def_readonly("size", &Message::size)
        .def_readonly("transmitter", &Message::transmitter)
        .def_readonly("signals", &Message::signals);
    addTextForms(message);

    // Enumeration fields are handed out as new objects holding a copy.
    auto comment = recordClass<Comment>(module, "Comment");
    comment.def_property_readonly("type", [](const Comment& c) { return c.type; })
        .def_readonly("id", &Comment::id)
        .def_readonly("name", &Comment::name)
        .def_readonly("comment", &Comment::comment);
    addTextForms(comment);
    // Type is defined after the property that returns it. pybind11 looks up the Python type of a
    // return value only when the getter runs, so this order works as long as both exist before
    // Python reads comment.type. export_values also puts Node through Generic directly on Comment.
    py::enum_<Comment::Type>(comment, "Type")
        .value("Node", Comment::Type::Node)
        .value("Message", Comment::Type::Message)
        .value("Signal", Comment::Type::Signal)
        .value("EnvVar", Comment::Type::EnvVar)
        .value("Generic", Comment::Type::Generic)
        .export_values();

    auto attributeDefinition = recordClass<AttributeDefinition>(module, "AttributeDefinition");
    attributeDefinition
        .def_property_readonly("object_type",
                               [](const AttributeDefinition& d) { return d.object_type; })
        .def_readonly("name", &AttributeDefinition::name)
        .def_readonly("value_type", &AttributeDefinition::value_type)
        .def_readonly("enum_values", &AttributeDefinition::enum_values)
        .def_readonly("min", &AttributeDefinition::min)
        .def_readonly("max", &AttributeDefinition::max);
    addTextForms(attributeDefinition);
    // The enumeration follows the object_type property for the same reason as Comment.Type.
    defineObjectType<AttributeDefinition::ObjectType>(attributeDefinition);

    auto attributeValue = recordClass<AttributeValue>(module, "AttributeValue");
    attributeValue.def_readonly("name", &AttributeValue::name)
        .def_property_readonly("object_type", [](const AttributeValue& v) { return v.object_type; })
        .def_readonly("object_name", &AttributeValue::object_name)
        .def_readonly("message_id", &AttributeValue::message_id)
        .def_readonly("second_object_name", &AttributeValue::second_object_name)
        .def_readonly("value", &AttributeValue::value);
    addTextForms(attributeValue);
    // AttributeValue gets its own ObjectType class even though its members match
    // AttributeDefinition's, because the two are different C++ enumeration types.
    defineObjectType<AttributeValue::ObjectType>(attributeValue);

    // Each read of access_nodes builds a new Python list, so appending to it leaves the record
    // unchanged.
    auto environmentVariable = recordClass<EnvironmentVariable>(module, "EnvironmentVariable");
    environmentVariable.def_readonly("name", &EnvironmentVariable::name)
        .def_readonly("type", &EnvironmentVariable::type)
        .def_readonly("min", &EnvironmentVariable::min)
        .def_readonly("max", &EnvironmentVariable::max)
        .def_readonly("unit", &EnvironmentVariable::unit)
        .def_readonly("initial_value", &EnvironmentVariable::initial_value)
        .def_readonly("id", &EnvironmentVariable::id)
        .def_readonly("access_nodes", &EnvironmentVariable::access_nodes);
    addTextForms(environmentVariable);

    auto signalGroup = recordClass<SignalGroup>(module, "SignalGroup");
    signalGroup.def_readonly("message_id", &SignalGroup::message_id)
        .def_readonly("name", &SignalGroup::name)
        .def_readonly("value", &SignalGroup::value)
        .def_readonly("signals", &SignalGroup::signals);
    addTextForms(signalGroup);

    auto extendedValueType =
        recordClass<SignalExtendedValueType>(module, "SignalExtendedValueType");
    extendedValueType.def_readonly("message_id", &SignalExtendedValueType::message_id)
        .def_readonly("signal_name", &SignalExtendedValueType::signal_name)
        .def_readonly("value_type", &SignalExtendedValueType::value_type);
    addTextForms(extendedValueType);

    auto messageTransmitter = recordClass<MessageTransmitter>(module, "MessageTransmitter");
    messageTransmitter.def_readonly("message_id", &MessageTransmitter::message_id)
        .def_readonly("transmitters", &MessageTransmitter::transmitters);
    addTextForms(messageTransmitter);

    // The bit-timing fields baudrate, btr1 and btr2 stay invisible to Python.
    auto dbcFile = recordClass<DbcFile>(module, "DbcFile");
    // Every read of messages returns a new list whose Message items point into this DbcFile, so
    // keeping dbc.messages[0] keeps the whole DbcFile alive.
    dbcFile.def_readonly("filename", &DbcFile::filename)
        .def_readonly("version", &DbcFile::version)
        .def_readonly("new_symbols", &DbcFile::new_symbols)
        .def_readonly("nodes", &DbcFile::nodes)
        .def_readonly("value_tables", &DbcFile::value_tables)
        .def_readonly("messages", &DbcFile::messages)
        .def_readonly("comments", &DbcFile::comments)
        .def_readonly("attribute_definitions", &DbcFile::attribute_definitions)
        .def_readonly("attribute_defaults", &DbcFile::attribute_defaults)
        .def_readonly("attribute_values", &DbcFile::attribute_values)
        .def_readonly("environment_variables", &DbcFile::environment_variables)
        .def_readonly("signal_groups", &DbcFile::signal_groups)
        .def_readonly("signal_extended_value_types", &DbcFile::signal_extended_value_types)
        .def_readonly("message_transmitters", &DbcFile::message_transmitters);
    // Printing a parse result never walks the messages, because the DbcFile repr writes only its
    // nodes list and a count.
    addTextForms(dbcFile);

    // A path that cannot be read raises RuntimeError naming the whole path.
    registerFileOpenErrorTranslator();

    // parse() returns by value: pybind11 moves the tree into the new object.
    // get_diagnostics() returns a reference: pybind11 copies every record.
    py::class_<DbcParser>(module, "DbcParser")
        .def(py::init<const std::string&>(), py::arg("filename") = std::string())
        .def("parse", &DbcParser::parse)
        .def("set_trace", &DbcParser::setTrace)
        .def("get_diagnostics", &DbcParser::getDiagnostics);
}
