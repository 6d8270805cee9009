/*
 * Builds the repr() texts handed to Python for every DBC record, each by streaming the class name
 * and its fields into an ostringstream. Lists of texts go through formatStringList. Lists of
 * records go through reprList and enumerations through pythonRepr, both taken from
 * core/python_text.h.
 */
#include "dbc_text_forms.h"

#include <sstream>

#include "core/python_text.h"

// Each text is wrapped in single quotes and the separator is written only between items: {"FL",
// "FR"} gives ['FL', 'FR'], and an empty list gives [].
std::string formatStringList(const std::vector<std::string>& texts) {
    std::ostringstream out;
    out << '[';
    for (std::size_t i = 0; i < texts.size(); ++i) {
        out << '\'' << texts[i] << '\'';
        if (i + 1 < texts.size()) {
            out << ", ";
        }
    }
    out << ']';
    return out.str();
}

std::string dbcRepr(const ValueDescription& r) {
    std::ostringstream out;
    // value is a double, so 3.0 prints as 3: ValueDescription(value=3, description='On').
    out << "ValueDescription(value=" << r.value << ", description='" << r.description << "')";
    return out.str();
}

std::string dbcRepr(const ValueTable& r) {
    // Built by string concatenation rather than a stream, since no number needs formatting here.
    return "ValueTable(name='" + r.name + "', descriptions=" + reprList(r.descriptions) + ")";
}

std::string dbcRepr(const Signal& r) {
    std::ostringstream out;
    // sign is a char and is written as itself between quotes, as in sign='-'; a factor of 0.1
    // prints as 0.1, but 1234567.0 prints as 1.23457e+06.
    out << "Signal(name='" << r.name << "', multiplexer_indicator='" << r.multiplexer_indicator
        << "', start_bit=" << r.start_bit << ", size=" << r.size
        << ", byte_order=" << r.byte_order << ", sign='" << r.sign << "', factor=" << r.factor
        << ", offset=" << r.offset << ", minimum=" << r.minimum << ", maximum=" << r.maximum
        << ", unit='" << r.unit << "', receivers=" << formatStringList(r.receivers) << ")";
    return out.str();
}

std::string dbcRepr(const Message& r) {
    std::ostringstream out;
    // id is unsigned 32-bit, so it always prints as a non-negative decimal number.
    out << "Message(id=" << r.id << ", name='" << r.name << "', size=" << r.size
        << ", transmitter='" << r.transmitter << "', signals=" << reprList(r.signals) << ")";
    return out.str();
}

std::string dbcRepr(const Comment& r) {
    std::ostringstream out;
    // type is a scoped enumeration with no stream operator, so pythonRepr turns it into text
    // first.
    out << "Comment(type=" << pythonRepr(r.type) << ", id=" << r.id << ", name='" << r.name
        << "', comment='" << r.comment << "')";
    return out.str();
}

std::string dbcRepr(const AttributeDefinition& r) {
    std::ostringstream out;
    // min and max use the default double form, so an attribute range ending at 4294967295 shows up
    // as max=4.29497e+09.
    out << "AttributeDefinition(object_type=" << pythonRepr(r.object_type) << ", name='" << r.name
        << "', value_type='" << r.value_type << "', enum_values=" << formatStringList(r.enum_values)
        << ", min=" << r.min << ", max=" << r.max << ")";
    return out.str();
}

std::string dbcRepr(const AttributeValue& r) {
    std::ostringstream out;
    out << "AttributeValue(name='" << r.name << "', object_type=" << pythonRepr(r.object_type)
        << ", object_name='" << r.object_name << "', message_id=" << r.message_id
        << ", second_object_name='" << r.second_object_name << "', value='" << r.value << "')";
    return out.str();
}

std::string dbcRepr(const EnvironmentVariable& r) {
    std::ostringstream out;
    // type and id are int32 values and print as bare numbers, without the quotes that name and
    // unit get.
    out << "EnvironmentVariable(name='" << r.name << "', type=" << r.type << ", min=" << r.min
        << ", max=" << r.max << ", unit='" << r.unit << "', initial_value=" << r.initial_value
        << ", id=" << r.id << ", access_nodes=" << formatStringList(r.access_nodes) << ")";
    return out.str();
}

std::string dbcRepr(const SignalGroup& r) {
    std::ostringstream out;
    out << "SignalGroup(message_id=" << r.message_id << ", name='" << r.name
        << "', value=" << r.value << ", signals=" << formatStringList(r.signals) << ")";
    return out.str();
}

std::string dbcRepr(const SignalExtendedValueType& r) {
    std::ostringstream out;
    out << "SignalExtendedValueType(message_id=" << r.message_id << ", signal_name='"
        << r.signal_name << "', value_type=" << r.value_type << ")";
    return out.str();
}

std::string dbcRepr(const MessageTransmitter& r) {
    std::ostringstream out;
    out << "MessageTransmitter(message_id=" << r.message_id
        << ", transmitters=" << formatStringList(r.transmitters) << ")";
    return out.str();
}

// Stays short for any file: the nodes and the number of messages only.
std::string dbcRepr(const DbcFile& r) {
    // messages_count is the vector's size, printed in place of the messages: a file with 120
    // messages shows messages_count=120.
    std::ostringstream out;
    out << "DbcFile(filename='" << r.filename << "', version='" << r.version
        << "', nodes=" << formatStringList(r.nodes) << ", messages_count=" << r.messages.size()
        << ")";
    return out.str();
}
