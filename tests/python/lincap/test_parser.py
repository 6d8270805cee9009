"""NcfParser from Python: arguments, the values a parse hands out, findings,
trace switch."""

import pathlib

import pytest

import lincap
from ncf_text import DOOR_MODULE, SEAT_HEATERS, ncf, node


def test_parse_door_module():
    parser = lincap.NcfParser(DOOR_MODULE)
    result = parser.parse()
    assert parser.get_diagnostics() == []
    assert (result.filename, result.language_version) == (DOOR_MODULE, "2.1")
    (door,) = result.nodes
    assert door.name == "DoorModule"

    general = door.general
    assert (general.protocol_version, general.supplier_id, general.function_id,
            general.variant_id) == ("2.1", 0x42, 0x1021, 1)
    bitrate = general.bitrate
    assert (bitrate.type, bitrate.min_br, bitrate.max_br, bitrate.rates, bitrate.fixed_rate) == (
        "automatic", 9.6, 19.2, [], None,
    )
    assert general.sends_wake_up_signal is True
    assert (general.volt_from, general.volt_to, general.temp_from, general.temp_to) == (
        8.0, 16.0, -40.0, 85.0,
    )
    assert all(type(value) is float for value in (general.volt_from, general.temp_from))
    assert general.conformance == "LIN2.1"

    diagnostic = door.diagnostic
    assert (diagnostic.nad_lhs, diagnostic.nad_rhs, diagnostic.nad_list) == (0x10, None, [0x11, 0x12])
    assert (diagnostic.diagnostic_class, diagnostic.p2_min, diagnostic.st_min,
            diagnostic.n_as_timeout, diagnostic.n_cr_timeout) == (2, 50.0, 0.0, 1000.0, 1000.0)
    assert type(diagnostic.p2_min) is float
    assert (diagnostic.support_sids, diagnostic.max_message_length) == ([0xB0, 0xB2, 0xB7], 32)

    status, event, command = door.frames
    assert [(f.kind, f.name) for f in door.frames] == [
        ("publish", "DoorStatus"), ("publish", "DoorEvent"), ("subscribe", "DoorCommand"),
    ]
    props = status.properties
    assert (props.length, props.min_period, props.max_period, props.event_triggered_frame) == (
        4, 10, 100, None,
    )
    assert event.properties.event_triggered_frame == "DoorEvents"
    assert (command.properties.min_period, command.properties.max_period) == (None, 50)
    assert [
        (s.name, s.properties.size, s.properties.offset, s.properties.encoding_name)
        for s in status.signals
    ] == [
        ("WindowPosition", 8, 0, "WindowPositionEncoding"),
        ("LockState", 2, 8, "LockStateEncoding"),
        ("DoorFault", 1, 10, None),
        ("SerialNumber", 16, 16, None),
    ]
    serial = status.signals[3].properties.init_value
    assert (serial.is_array, serial.scalar, serial.array_values) == (True, 0, [0xFF, 0xFF])
    request = command.signals[1].properties.init_value
    assert (request.is_array, request.scalar, request.array_values) == (False, 0x7F, [])

    window, lock, serial_encoding, counter = door.encodings
    assert [e.name for e in door.encodings] == [
        "WindowPositionEncoding", "LockStateEncoding", "SerialEncoding", "CounterEncoding",
    ]
    physical, logical = window.values
    assert (physical.type, physical.logical_value) == ("physical", None)
    rng = physical.physical_range
    assert (rng.min_value, rng.max_value, rng.scale, rng.offset_val, rng.text_info) == (
        0, 200, 0.5, 0.0, "%",
    )
    assert (logical.type, logical.physical_range) == ("logical", None)
    assert (logical.logical_value.signal_value, logical.logical_value.text_info) == (255, "invalid")
    assert [(v.logical_value.signal_value, v.logical_value.text_info) for v in lock.values] == [
        (0, "unlocked"), (1, "locked"), (2, "double locked"), (3, None),
    ]
    assert [(v.type, v.logical_value, v.physical_range)
            for v in serial_encoding.values + counter.values] == [
        ("ascii", None, None), ("bcd", None, None),
    ]
    assert (door.status.response_error, door.status.fault_state_signals) == (
        "DoorFault", ["DoorFault", "LockState"],
    )
    assert door.free_text == "Front left door. Window position in half percent steps."


def test_parse_seat_heaters():
    """Byte-order mark, select and fixed bitrates, a NAD range, Latin-1 strings
    handed out as UTF-8, a node without encoding and free text."""
    parser = lincap.NcfParser(SEAT_HEATERS)
    driver, passenger = parser.parse().nodes
    assert parser.get_diagnostics() == []
    assert driver.general.bitrate.rates == [10.4, 19.2]
    assert driver.general.sends_wake_up_signal is False
    assert (driver.diagnostic.nad_lhs, driver.diagnostic.nad_rhs) == (0x20, 0x2F)
    temperature = driver.encodings[1].values[0].physical_range
    assert (temperature.scale, temperature.offset_val, temperature.text_info) == (0.5, -40.0, "°C")
    assert driver.free_text == "Sitzheizung für Fahrer"
    assert passenger.general.bitrate.fixed_rate == 19.2
    assert passenger.general.sends_wake_up_signal is None
    assert passenger.diagnostic.p2_min == 25.5
    assert passenger.encodings == [] and passenger.free_text is None
    assert passenger.frames[0].signals == []


def test_empty_sections_give_defaults(parse_ncf):
    result, diagnostics = parse_ncf(ncf(node(bitrate="automatic")))
    assert diagnostics == []
    (n,) = result.nodes
    general, diagnostic = n.general, n.diagnostic
    assert [getattr(general, name) for name in (
        "sends_wake_up_signal", "volt_from", "volt_to", "temp_from", "temp_to", "conformance",
    )] == [None] * 6
    assert [getattr(general.bitrate, name) for name in (
        "type", "min_br", "max_br", "rates", "fixed_rate",
    )] == ["automatic", None, None, [], None]
    assert [getattr(diagnostic, name) for name in (
        "nad_rhs", "nad_list", "diagnostic_class", "p2_min", "st_min", "n_as_timeout",
        "n_cr_timeout", "support_sids", "max_message_length",
    )] == [None, [], None, None, None, None, None, [], None]
    assert (n.frames, n.encodings, n.free_text) == ([], [], None)
    assert (n.status.response_error, n.status.fault_state_signals) == ("E", [])


@pytest.mark.parametrize(
    "item, expected",
    [("", None), ("sends_wake_up_signal = yes;", True), ("sends_wake_up_signal = no;", False),
     ('sends_wake_up_signal = "yes";', True), ('sends_wake_up_signal = "no";', False)],
)
def test_sends_wake_up_signal_has_three_states(parse_ncf, item, expected):
    result, diagnostics = parse_ncf(ncf(node(general=item)))
    assert diagnostics == []
    assert result.nodes[0].general.sends_wake_up_signal is expected


@pytest.mark.parametrize(
    "nad, expected",
    [("1, 2, 3", (1, None, [2, 3])), ("1 to 4", (1, 4, [])), ("5", (5, None, []))],
)
def test_nad_forms(parse_ncf, nad, expected):
    result, _ = parse_ncf(ncf(node(diagnostic=f"NAD = {nad};")))
    d = result.nodes[0].diagnostic
    assert (d.nad_lhs, d.nad_rhs, d.nad_list) == expected


@pytest.mark.parametrize(
    "item, expected",
    [("init_value = {1, -2, 0x10};", (True, 0, [1, -2, 16])),
     ("init_value = -7;", (False, -7, [])),
     ("", (False, 0, []))],
)
def test_init_value_forms(parse_ncf, item, expected):
    frames = f"publish F {{ length = 1; signals {{ S {{ size = 1; {item} offset = 0; }} }} }}"
    result, _ = parse_ncf(ncf(node(frames=frames)))
    init = result.nodes[0].frames[0].signals[0].properties.init_value
    assert (init.is_array, init.scalar, init.array_values) == expected


def test_path_as_str_bytes_or_bytearray(ncf_file):
    path = ncf_file(ncf(version='"2.2"'))
    for argument in (path, path.encode(), bytearray(path.encode())):
        parser = lincap.NcfParser(argument)
        result = parser.parse()
        assert (result.filename, result.language_version, result.nodes) == (path, "2.2", [])
        assert parser.get_diagnostics() == []


@pytest.mark.parametrize(
    "args, kwargs",
    [((), {}), ((), {"arg0": "x.ncf"}), ((), {"path": "x.ncf"}), ((pathlib.Path("x.ncf"),), {}),
     ((None,), {}), ((5,), {}), (("a.ncf", "b.ncf"), {})],
)
def test_parser_argument_errors(args, kwargs):
    with pytest.raises(TypeError) as excinfo:
        lincap.NcfParser(*args, **kwargs)
    assert "incompatible constructor arguments" in str(excinfo.value)


@pytest.mark.parametrize(
    "path", ["", "/nonexistent/file.ncf", "/tmp", b"/nonexistent/bytes.ncf"]
)
def test_unreadable_path_raises_runtime_error(path):
    with pytest.raises(RuntimeError) as excinfo:
        lincap.NcfParser(path)
    text = path.decode() if isinstance(path, bytes) else path
    assert str(excinfo.value) == "Cannot open file " + text


def test_findings_are_copies_with_positions(ncf_file):
    # The free text's string runs to the end of the file.
    path = ncf_file(ncf(node(general="conformance = 21;", diagnostic="NAD = 0x1FFFFFFFF;",
                             free_text='"open')))
    parser = lincap.NcfParser(path)
    result = parser.parse()
    first = parser.get_diagnostics()
    assert [(d.message, d.line, d.column) for d in first] == [
        ("Expected string literal", 4, 119),
        ("Numeric value out of range or invalid: 0x1FFFFFFFF", 5, 22),
        ("Expected }, found '<EOF>'", 10, 1),
        ("Expected }, found '<EOF>'", 10, 1),
        ("Unterminated string literal", 8, 15),
    ]
    assert all(d.severity == lincap.Diagnostic.Error and d.file == path for d in first)
    n = result.nodes[0]
    assert (n.general.conformance, n.diagnostic.nad_lhs, n.free_text) == ("21", 0, "open }\n}\n")
    assert parser.get_diagnostics() is not first
    assert parser.get_diagnostics()[0] is not first[0]

    # A second parse goes on from the end of the text and appends the lexer's
    # finding again; the list handed out before keeps its copies.
    snapshot = [repr(d) for d in first]
    again = parser.parse()
    assert (again.filename, again.language_version, again.nodes) == (path, "<EOF>", [])
    second = parser.get_diagnostics()
    assert second[0].message == "Expected node_capability_file, found '<EOF>'"
    assert second[-1].message == "Unterminated string literal"
    assert [repr(d) for d in first] == snapshot


def test_clean_file_has_no_findings(ncf_file):
    parser = lincap.NcfParser(ncf_file(ncf(node())))
    assert parser.get_diagnostics() == []
    parser.parse()
    assert parser.get_diagnostics() == []


@pytest.mark.parametrize("flag", [True, False, 1, 0, None, 2.5])
def test_set_trace_accepts_truth_values(ncf_file, flag):
    parser = lincap.NcfParser(ncf_file(""))
    assert parser.set_trace(flag) is None


@pytest.mark.parametrize("call", [
    lambda p: p.set_trace("yes"),
    lambda p: p.set_trace(b"1"),
    lambda p: p.set_trace(on=True),
    lambda p: p.set_trace(arg0=True),
    lambda p: p.set_trace(),
    lambda p: p.parse(1),
    lambda p: p.get_diagnostics(1),
])
def test_method_argument_errors(ncf_file, call):
    parser = lincap.NcfParser(ncf_file(""))
    with pytest.raises(TypeError):
        call(parser)


def test_numbers_read_the_same_under_a_decimal_comma_locale(ncf_file, run_in_decimal_comma_locale):
    """A host program may switch to a locale whose decimal point is a comma;
    the file's numbers still use '.', and so do the text forms. The second
    and third ranges have too many digits or too large an exponent for the
    reader's own short conversion and go to the C library's."""
    path = ncf_file(ncf(node(
        bitrate="19.2 kbps", general="volt_range = 7.5, 18.25;",
        encoding="E { physical_value, 0, 200, 0.5, -12.25; "
                 "physical_value, 201, 254, 0.123456789012345678901, 1.5e30; "
                 "physical_value, 255, 255, 2.5e-30, -1e23; }",
    )))
    output = run_in_decimal_comma_locale(
        "import sys, lincap\n"
        "n = lincap.NcfParser(sys.argv[1]).parse().nodes[0]\n"
        "g, r = n.general, n.encodings[0].values[0].physical_range\n"
        "print(g.bitrate.fixed_rate, g.volt_from, g.volt_to, r.scale, r.offset_val)\n"
        "print(repr(g.bitrate))\n"
        "print(repr(r))\n"
        "for value in n.encodings[0].values[1:]:\n"
        "    print(value.physical_range.scale, value.physical_range.offset_val)\n",
        path,
    )
    assert output == (
        "19.2 7.5 18.25 0.5 -12.25\n"
        "NcfBitrateDefinition(type='fixed', min_br=None, max_br=None, rates=[], fixed_rate=19.2)\n"
        "NcfPhysicalRange(min_value=0, max_value=200, scale=0.5, offset_val=-12.25)\n"
        "0.12345678901234568 1.5e+30\n"
        "2.5e-30 -1e+23\n"
    )
