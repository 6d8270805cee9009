"""The classes of cansig: order, constructors, defaults, read-only properties, enumerations."""

import pytest

import cansig
from record_walk import public_properties

RECORD_PROPERTIES = {
    "ValueDescription": ["value", "description"],
    "ValueTable": ["name", "descriptions"],
    "Signal": [
        "name", "multiplexer_indicator", "start_bit", "size", "byte_order", "sign",
        "factor", "offset", "minimum", "maximum", "unit", "receivers",
    ],
    "Message": ["id", "name", "size", "transmitter", "signals"],
    "Comment": ["type", "id", "name", "comment"],
    "AttributeDefinition": ["object_type", "name", "value_type", "enum_values", "min", "max"],
    "AttributeValue": [
        "name", "object_type", "object_name", "message_id", "second_object_name", "value",
    ],
    "EnvironmentVariable": [
        "name", "type", "min", "max", "unit", "initial_value", "id", "access_nodes",
    ],
    "SignalGroup": ["message_id", "name", "value", "signals"],
    "SignalExtendedValueType": ["message_id", "signal_name", "value_type"],
    "MessageTransmitter": ["message_id", "transmitters"],
    "DbcFile": [
        "filename", "version", "new_symbols", "nodes", "value_tables", "messages", "comments",
        "attribute_definitions", "attribute_defaults", "attribute_values",
        "environment_variables", "signal_groups", "signal_extended_value_types",
        "message_transmitters",
    ],
}


def test_classes_in_registration_order():
    classes = [name for name, value in vars(cansig).items() if isinstance(value, type)]
    assert classes == ["Diagnostic", *RECORD_PROPERTIES, "DbcParser"]
    for name in classes:
        cls = getattr(cansig, name)
        assert cls.__module__ == "cansig"
        assert cls.__doc__ is None


@pytest.mark.parametrize("name, properties", RECORD_PROPERTIES.items())
def test_record_properties_in_field_order_and_read_only(name, properties):
    cls = getattr(cansig, name)
    assert public_properties(cls) == properties
    record = cls()
    for prop in properties:
        with pytest.raises(AttributeError):
            setattr(record, prop, getattr(record, prop))
        with pytest.raises(AttributeError):
            delattr(record, prop)
    with pytest.raises(AttributeError):
        record.new_attribute = 1


@pytest.mark.parametrize("name", RECORD_PROPERTIES)
def test_record_constructor_takes_no_arguments(name):
    cls = getattr(cansig, name)
    with pytest.raises(TypeError):
        cls(1)
    with pytest.raises(TypeError):
        cls(name="x")


@pytest.mark.parametrize(
    "name, defaults",
    [
        ("ValueDescription", {"value": 0.0, "description": ""}),
        ("Signal", {
            "name": "", "multiplexer_indicator": "", "start_bit": 0, "size": 0,
            "byte_order": 0, "sign": "+", "factor": 1.0, "offset": 0.0, "minimum": 0.0,
            "maximum": 0.0, "unit": "", "receivers": [],
        }),
        ("Message", {"id": 0, "name": "", "size": 0, "transmitter": "", "signals": []}),
        ("Comment", {"type": cansig.Comment.Type.Generic, "id": 0, "name": "", "comment": ""}),
        ("AttributeDefinition", {
            "object_type": getattr(cansig.AttributeDefinition.ObjectType, "None"),
            "name": "", "value_type": "", "enum_values": [], "min": 0.0, "max": 0.0,
        }),
        ("AttributeValue", {
            "name": "", "object_type": getattr(cansig.AttributeValue.ObjectType, "None"),
            "object_name": "", "message_id": 0, "second_object_name": "", "value": "",
        }),
        ("EnvironmentVariable", {
            "name": "", "type": 0, "min": 0.0, "max": 0.0, "unit": "", "initial_value": 0.0,
            "id": 0, "access_nodes": [],
        }),
        ("DbcFile", {name: [] for name in RECORD_PROPERTIES["DbcFile"][2:]}
            | {"filename": "", "version": ""}),
    ],
)
def test_record_defaults(name, defaults):
    record = getattr(cansig, name)()
    assert {prop: getattr(record, prop) for prop in defaults} == defaults


@pytest.mark.parametrize("hidden", ["baudrate", "btr1", "btr2"])
def test_bit_timing_is_not_visible(hidden):
    assert not hasattr(cansig.DbcFile(), hidden)


ENUMS = [
    (cansig.Comment, "Type", ["Node", "Message", "Signal", "EnvVar", "Generic"]),
    (cansig.AttributeDefinition, "ObjectType",
     ["Node", "Message", "Signal", "EnvVar", "NodeSignalRel", "NodeEvRel", "NodeBoRel", "None"]),
    (cansig.AttributeValue, "ObjectType",
     ["Node", "Message", "Signal", "EnvVar", "NodeSignalRel", "NodeEvRel", "NodeBoRel", "None"]),
]


@pytest.mark.parametrize("owner, enum_name, members", ENUMS)
def test_nested_enumeration_members_exported(owner, enum_name, members):
    enum = getattr(owner, enum_name)
    assert enum.__qualname__ == f"{owner.__name__}.{enum_name}"
    assert list(enum.__members__) == members
    for value, name in enumerate(members):
        member = enum.__members__[name]
        assert getattr(owner, name) is member  # exported onto the owning class
        assert getattr(enum, name) is member
        assert int(member) == value == member.value
        assert member.name == name
        assert repr(member) == f"<{enum_name}.{name}: {value}>"
        assert str(member) == f"{enum_name}.{name}"
        assert enum(value) == member


def test_comment_exports_shadow_record_names_only_on_the_class():
    assert cansig.Comment.Message is cansig.Comment.Type.Message
    assert cansig.Message is not cansig.Comment.Message


def test_enumeration_value_is_a_new_equal_object():
    comment = cansig.Comment()
    generic = cansig.Comment.Type.Generic
    assert comment.type == generic == cansig.Comment.Generic
    assert comment.type is not generic
    assert comment.type != 4 and int(comment.type) == 4
    assert hash(comment.type) == 4


def test_enumerations_compare_strictly_and_have_no_order():
    definition_node = cansig.AttributeDefinition.ObjectType.Node
    value_node = cansig.AttributeValue.ObjectType.Node
    assert definition_node != value_node
    assert not (definition_node == value_node)
    assert definition_node != 0 and definition_node != None  # noqa: E711
    with pytest.raises(TypeError):
        _ = cansig.Comment.Type.Node < cansig.Comment.Type.Message
    with pytest.raises(TypeError):
        _ = cansig.Comment.Type.Node | cansig.Comment.Type.Message
