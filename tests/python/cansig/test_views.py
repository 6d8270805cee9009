"""Record views and lists: what a property read hands out and how long it lives."""

import gc
import weakref

import cansig
from sample_text import SAMPLE_DBC


def test_lists_are_new_on_every_read(parse_dbc):
    dbc, _ = parse_dbc(SAMPLE_DBC)
    nodes = dbc.nodes
    assert nodes is not dbc.nodes
    nodes.append("Intruder")
    assert dbc.nodes == ["Engine", "Gateway", "Dash"]
    messages = dbc.messages
    messages.clear()
    assert len(dbc.messages) == 2


def test_live_view_is_handed_out_again(parse_dbc):
    dbc, _ = parse_dbc(SAMPLE_DBC)
    first = dbc.messages[0]
    assert dbc.messages[0] is first
    signal = first.signals[1]
    assert first.signals[1] is signal


def test_views_keep_their_owner_alive(parse_dbc):
    dbc, _ = parse_dbc(SAMPLE_DBC)
    owner = weakref.ref(dbc)
    signal = dbc.messages[0].signals[0]
    description = dbc.value_tables[0].descriptions[3]
    del dbc
    gc.collect()
    assert owner() is not None
    assert signal.name == "EngineSpeed" and signal.receivers == ["Gateway", "Dash"]
    assert description.description == "D"
    del signal, description
    gc.collect()
    assert owner() is None


def test_message_stays_valid_after_the_file_is_dropped(parse_dbc):
    dbc, _ = parse_dbc(SAMPLE_DBC)
    message = dbc.messages[0]
    del dbc
    gc.collect()
    assert [s.name for s in message.signals] == ["EngineSpeed", "Mode", "Torque"]
    assert repr(message).startswith("Message(id=100, name='EngineData'")


def test_records_made_in_python_are_independent():
    assert cansig.Message().signals == []
    assert cansig.DbcFile().messages == []
