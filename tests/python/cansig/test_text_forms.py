"""repr() and str() of every cansig record class."""

import pytest

import cansig
from sample_text import SAMPLE_DBC


@pytest.mark.parametrize(
    "cls, expected",
    [
        ("ValueDescription", "ValueDescription(value=0, description='')"),
        ("ValueTable", "ValueTable(name='', descriptions=[])"),
        ("Signal", "Signal(name='', multiplexer_indicator='', start_bit=0, size=0, byte_order=0, "
                   "sign='+', factor=1, offset=0, minimum=0, maximum=0, unit='', receivers=[])"),
        ("Message", "Message(id=0, name='', size=0, transmitter='', signals=[])"),
        ("Comment", "Comment(type=<Type.Generic: 4>, id=0, name='', comment='')"),
        ("AttributeDefinition", "AttributeDefinition(object_type=<ObjectType.None: 7>, name='', "
                                "value_type='', enum_values=[], min=0, max=0)"),
        ("AttributeValue", "AttributeValue(name='', object_type=<ObjectType.None: 7>, "
                           "object_name='', message_id=0, second_object_name='', value='')"),
        ("EnvironmentVariable", "EnvironmentVariable(name='', type=0, min=0, max=0, unit='', "
                                "initial_value=0, id=0, access_nodes=[])"),
        ("SignalGroup", "SignalGroup(message_id=0, name='', value=0, signals=[])"),
        ("SignalExtendedValueType",
         "SignalExtendedValueType(message_id=0, signal_name='', value_type=0)"),
        ("MessageTransmitter", "MessageTransmitter(message_id=0, transmitters=[])"),
        ("DbcFile", "DbcFile(filename='', version='', nodes=[], messages_count=0)"),
    ],
)
def test_default_records(cls, expected):
    record = getattr(cansig, cls)()
    assert repr(record) == expected
    assert str(record) == expected


def test_parsed_records(parse_dbc, dbc_file):
    dbc, _ = parse_dbc(SAMPLE_DBC)
    engine, extended = dbc.messages
    speed, mode, torque = engine.signals
    assert repr(speed) == (
        "Signal(name='EngineSpeed', multiplexer_indicator='', start_bit=24, size=16, "
        "byte_order=1, sign='+', factor=0.125, offset=0, minimum=0, maximum=8191.88, "
        "unit='rpm', receivers=['Gateway', 'Dash'])"
    )
    assert repr(torque) == (
        "Signal(name='Torque', multiplexer_indicator='m1', start_bit=8, size=16, "
        "byte_order=1, sign='-', factor=0.1, offset=-1000, minimum=-1000, maximum=1e+06, "
        "unit='Nm', receivers=['Gateway'])"
    )
    assert repr(extended) == (
        "Message(id=2147484672, name='ExtendedFrame', size=8, transmitter='Gateway', "
        "signals=[Signal(name='Tiny', multiplexer_indicator='', start_bit=0, size=8, "
        "byte_order=0, sign='+', factor=1e-05, offset=-0, minimum=0, maximum=1, unit='', "
        "receivers=['Dash'])])"
    )
    assert repr(engine) == (
        "Message(id=100, name='EngineData', size=8, transmitter='Engine', signals=["
        + ", ".join(repr(s) for s in (speed, mode, torque)) + "])"
    )
    assert repr(dbc.value_tables[0]) == (
        "ValueTable(name='GearTable', descriptions=[ValueDescription(value=0, description='P'), "
        "ValueDescription(value=1, description='R'), ValueDescription(value=2, description='N'), "
        "ValueDescription(value=3, description='D')])"
    )
    assert [repr(c) for c in dbc.comments[:3]] == [
        "Comment(type=<Type.Generic: 4>, id=0, name='', comment='Powertrain bus')",
        "Comment(type=<Type.Node: 0>, id=0, name='Engine', comment='The engine controller')",
        "Comment(type=<Type.Message: 1>, id=100, name='', comment='Engine data, it's 'quoted'')",
    ]
    assert repr(dbc.attribute_definitions[0]) == (
        "AttributeDefinition(object_type=<ObjectType.Message: 1>, name='CycleTime', "
        "value_type='INT', enum_values=[], min=0, max=10000)"
    )
    assert repr(dbc.attribute_definitions[2]).endswith(
        "value_type='ENUM', enum_values=['Raw', 'Scaled'], min=0, max=0)"
    )
    assert repr(dbc.attribute_values[-1]) == (
        "AttributeValue(name='Timeout', object_type=<ObjectType.NodeSignalRel: 4>, "
        "object_name='Dash', message_id=100, second_object_name='EngineSpeed', value='10')"
    )
    assert repr(dbc.environment_variables[0]) == (
        "EnvironmentVariable(name='Temperature', type=0, min=-40, max=125, unit='degC', "
        "initial_value=20, id=7, access_nodes=['Engine', 'Dash'])"
    )
    assert repr(dbc.signal_groups[0]) == (
        "SignalGroup(message_id=100, name='Group1', value=1, signals=['EngineSpeed', 'Mode'])"
    )
    assert repr(dbc.signal_extended_value_types[0]) == (
        "SignalExtendedValueType(message_id=100, signal_name='Torque', value_type=1)"
    )
    assert repr(dbc.message_transmitters[0]) == (
        "MessageTransmitter(message_id=100, transmitters=['Engine', 'Gateway'])"
    )
    path = dbc.filename
    assert repr(dbc) == (
        f"DbcFile(filename='{path}', version='1.0', nodes=['Engine', 'Gateway', 'Dash'], "
        "messages_count=2)"
    )


def test_str_equals_repr_for_every_parsed_record(parse_dbc):
    from record_walk import walk

    dbc, _ = parse_dbc(SAMPLE_DBC)

    def check(record):
        assert str(record) == repr(record)
        assert repr(record) == repr(record)

    assert walk(dbc, check) > 30


def test_texts_are_written_raw(parse_dbc):
    dbc, _ = parse_dbc('CM_ BU_ N "line one\nit\'s a \\"back\\\\slash\\"";\nBU_: Solo')
    assert repr(dbc.comments[0]) == (
        "Comment(type=<Type.Node: 0>, id=0, name='N', "
        "comment='line one\nit's a \\\"back\\\\slash\\\"')"
    )
    assert repr(dbc).endswith("nodes=['Solo'], messages_count=0)")


def test_non_utf8_text_raises_only_where_it_shows(parse_dbc):
    dbc, diagnostics = parse_dbc(
        b'BO_ 1 M: 8 N\n SG_ Temp : 0|8@1+ (1,0) [0|1] "\xb0C" N\n'
    )
    assert diagnostics == []
    message = dbc.messages[0]
    signal = message.signals[0]
    assert signal.name == "Temp" and signal.size == 8
    for action in (lambda: signal.unit, lambda: repr(signal), lambda: str(signal),
                   lambda: repr(message), lambda: repr(dbc.messages)):
        with pytest.raises(UnicodeDecodeError):
            action()
    assert repr(dbc).endswith("messages_count=1)")


def test_non_utf8_path_shows_in_filename(dbc_file):
    path = dbc_file("")
    raw = path.encode()
    # The same file reached through a bytes path that is not valid UTF-8.
    import os

    odd = raw[: raw.rindex(b"/") + 1] + b"\xff.dbc"
    os.link(raw, odd)
    dbc = cansig.DbcParser(odd).parse()
    with pytest.raises(UnicodeDecodeError):
        dbc.filename
    with pytest.raises(UnicodeDecodeError):
        repr(dbc)
    assert dbc.nodes == []
