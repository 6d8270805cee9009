"""Record views and lists: what a property read hands out and how long it lives."""

import gc
import weakref

import pytest

import lincap
from ncf_text import DOOR_MODULE


@pytest.fixture
def door():
    return lincap.NcfParser(DOOR_MODULE).parse()


# (path from the NcfFile to a list property, its value in door_module.ncf)
LISTS = [
    (lambda f: f.nodes, None),
    (lambda f: f.nodes[0].frames, None),
    (lambda f: f.nodes[0].frames[0].signals, None),
    (lambda f: f.nodes[0].encodings, None),
    (lambda f: f.nodes[0].encodings[1].values, None),
    (lambda f: f.nodes[0].frames[0].signals[3].properties.init_value.array_values, [255, 255]),
    (lambda f: f.nodes[0].diagnostic.nad_list, [17, 18]),
    (lambda f: f.nodes[0].diagnostic.support_sids, [176, 178, 183]),
    (lambda f: f.nodes[0].status.fault_state_signals, ["DoorFault", "LockState"]),
    (lambda f: f.nodes[0].general.bitrate.rates, []),
]


@pytest.mark.parametrize("read, value", LISTS)
def test_lists_are_new_on_every_read(door, read, value):
    first = read(door)
    assert type(first) is list
    assert read(door) is not first
    if value is not None:
        assert first == value
    length = len(first)
    first.append("intruder")
    first.clear()
    assert len(read(door)) == length


def test_live_view_is_handed_out_again(door):
    node = door.nodes[0]
    assert door.nodes[0] is node
    assert node.general is node.general
    assert node.general.bitrate is node.general.bitrate
    signal = node.frames[0].signals[1]
    assert node.frames[0].signals[1] is signal
    assert signal.properties is signal.properties
    logical = node.encodings[0].values[1].logical_value
    assert node.encodings[0].values[1].logical_value is logical
    # Same address, other class: the signal's properties start with its init value.
    assert signal.properties.init_value is not signal.properties


def test_views_keep_the_file_alive_after_parser_and_file_are_dropped():
    parser = lincap.NcfParser(DOOR_MODULE)
    ncf = parser.parse()
    owner = weakref.ref(ncf)
    general = ncf.nodes[0].general
    signal = ncf.nodes[0].frames[0].signals[3]
    logical = ncf.nodes[0].encodings[1].values[2].logical_value
    del parser, ncf
    gc.collect()
    assert owner() is not None
    assert general.bitrate.max_br == 19.2 and general.conformance == "LIN2.1"
    assert repr(general.bitrate).startswith("NcfBitrateDefinition(type='automatic'")
    assert signal.properties.init_value.array_values == [255, 255]
    assert repr(signal) == (
        "NcfSignalDef(name='SerialNumber', properties="
        "NcfSignalProperties(size=16, offset=16, encoding_name=None))"
    )
    assert (logical.signal_value, logical.text_info) == (2, "double locked")
    del general, signal
    gc.collect()
    assert owner() is not None
    del logical
    gc.collect()
    assert owner() is None


def test_node_outlives_the_file():
    ncf = lincap.NcfParser(DOOR_MODULE).parse()
    node = ncf.nodes[0]
    del ncf
    gc.collect()
    assert [f.name for f in node.frames] == ["DoorStatus", "DoorEvent", "DoorCommand"]
    assert node.status.fault_state_signals == ["DoorFault", "LockState"]


def test_each_parse_gives_an_independent_tree(ncf_file):
    path = ncf_file(open(DOOR_MODULE, "rb").read())
    first = lincap.NcfParser(path).parse()
    second = lincap.NcfParser(path).parse()
    assert first.nodes[0] is not second.nodes[0]
    assert repr(first) == repr(second)
