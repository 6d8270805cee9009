"""repr() and str() of every lincap record class."""

import os

import pytest

import lincap
from ncf_text import DOOR_MODULE, SEAT_HEATERS, ncf, node
from record_walk import walk


def frame(signals="", name="F", kind="publish", properties="length = 4;"):
    return f"{kind} {name} {{ {properties} signals {{ {signals} }} }}"


def general_of(f):
    return f.nodes[0].general


def bitrate_of(f):
    return f.nodes[0].general.bitrate


def diagnostic_of(f):
    return f.nodes[0].diagnostic


def signal_of(f):
    return f.nodes[0].frames[0].signals[0]


def init_value_of(f):
    return signal_of(f).properties.init_value


def encoding_value_of(f):
    return f.nodes[0].encodings[0].values[0]


def logical_of(f):
    return encoding_value_of(f).logical_value


def physical_of(f):
    return encoding_value_of(f).physical_range


# (NCF text, path from the NcfFile to the record, expected text)
CASES = [
    # NcfInitValue: True/False, negative numbers, hexadecimal values in decimal.
    pytest.param(
        ncf(node(frames=frame("S { size = 1; init_value = -7; offset = 0; }"))),
        init_value_of, "NcfInitValue(is_array=False, scalar=-7, array_values=[])", id="init-scalar"),
    pytest.param(
        ncf(node(frames=frame("S { size = 1; init_value = {1, -2, 0x10}; offset = 0; }"))),
        init_value_of, "NcfInitValue(is_array=True, scalar=0, array_values=[1, -2, 16])",
        id="init-array"),
    pytest.param(
        ncf(node(frames=frame("S { size = 1; offset = 0; }"))),
        init_value_of, "NcfInitValue(is_array=False, scalar=0, array_values=[])", id="init-missing"),
    # NcfBitrateDefinition: every number through Python's float repr.
    pytest.param(
        ncf(node(bitrate="select { 9.6 kbps, 19.2 kbps }")), bitrate_of,
        "NcfBitrateDefinition(type='select', min_br=None, max_br=None, rates=[9.6, 19.2], "
        "fixed_rate=None)", id="bitrate-select"),
    pytest.param(
        ncf(node(bitrate="select { 1 kbps, 1000000 kbps, 0.1234567 kbps, 0.00001 kbps }")),
        bitrate_of,
        "NcfBitrateDefinition(type='select', min_br=None, max_br=None, "
        "rates=[1.0, 1000000.0, 0.1234567, 1e-05], fixed_rate=None)", id="bitrate-python-floats"),
    pytest.param(
        ncf(node(bitrate="19.2 kbps")), bitrate_of,
        "NcfBitrateDefinition(type='fixed', min_br=None, max_br=None, rates=[], fixed_rate=19.2)",
        id="bitrate-fixed"),
    pytest.param(
        ncf(node(bitrate="20 kbps")), bitrate_of,
        "NcfBitrateDefinition(type='fixed', min_br=None, max_br=None, rates=[], fixed_rate=20.0)",
        id="bitrate-fixed-integral"),
    pytest.param(
        ncf(node(bitrate="automatic min 10 kbps")), bitrate_of,
        "NcfBitrateDefinition(type='automatic', min_br=10.0, max_br=None, rates=[], "
        "fixed_rate=None)", id="bitrate-automatic-min"),
    pytest.param(
        ncf(node(bitrate="automatic max 1000000 kbps")), bitrate_of,
        "NcfBitrateDefinition(type='automatic', min_br=None, max_br=1000000.0, rates=[], "
        "fixed_rate=None)", id="bitrate-automatic-max"),
    # NcfGeneralDef: the optional items are not shown.
    pytest.param(
        ncf(node(general='sends_wake_up_signal = yes; volt_range = 8, 16; conformance = "x";')),
        general_of,
        "NcfGeneralDef(protocol_version='2.1', supplier_id=1, function_id=2, variant_id=3)",
        id="general"),
    # NcfDiagnosticDef: nad_rhs through Python reads like a plain integer.
    pytest.param(
        ncf(node(diagnostic="NAD = 5 to 9; diagnostic_class = 2;")), diagnostic_of,
        "NcfDiagnosticDef(nad_lhs=5, nad_rhs=9)", id="nad-range"),
    pytest.param(
        ncf(node(diagnostic="NAD = 5, 6, 7; support_sid { 0xB0 };")), diagnostic_of,
        "NcfDiagnosticDef(nad_lhs=5, nad_rhs=None)", id="nad-list"),
    pytest.param(
        ncf(node(diagnostic="NAD = -1 to -16;")), diagnostic_of,
        "NcfDiagnosticDef(nad_lhs=-1, nad_rhs=-16)", id="nad-negative"),
    pytest.param(
        ncf(node(diagnostic="NAD = 0x7FFFFFFF to -2147483648;")), diagnostic_of,
        "NcfDiagnosticDef(nad_lhs=2147483647, nad_rhs=-2147483648)", id="nad-limits"),
    # NcfSignalProperties and NcfSignalDef: the init value is left out.
    pytest.param(
        ncf(node(frames=frame("LockState { size = 2; init_value = {1}; offset = 8; LockEnc; }"))),
        signal_of,
        "NcfSignalDef(name='LockState', properties="
        "NcfSignalProperties(size=2, offset=8, encoding_name='LockEnc'))", id="signal"),
    pytest.param(
        ncf(node(frames=frame("S { offset = -3; }"))), lambda f: signal_of(f).properties,
        "NcfSignalProperties(size=0, offset=-3, encoding_name=None)", id="signal-properties"),
    # NcfFrameProperties and NcfSingleFrame.
    pytest.param(
        ncf(node(frames=frame(properties="length = 4; min_period = 10 ms; "
                                         "event_triggered_frame = Ev;"))),
        lambda f: f.nodes[0].frames[0].properties, "NcfFrameProperties(length=4)",
        id="frame-properties"),
    pytest.param(
        ncf(node(frames=frame(name="DoorStatus", signals="S { size = 1; }"))),
        lambda f: f.nodes[0].frames[0], "NcfSingleFrame(kind='publish', name='DoorStatus')",
        id="frame"),
    pytest.param(
        ncf(node(frames=frame(kind="subscribe", name='"it\'s"'))),
        lambda f: f.nodes[0].frames[0], "NcfSingleFrame(kind='subscribe', name='it's')",
        id="frame-raw-quote"),
    # NcfLogicalValue: the optional text through Python's repr().
    pytest.param(
        ncf(node(encoding='E { logical_value, 3, "locked"; }')), logical_of,
        "NcfLogicalValue(signal_value=3, text_info='locked')", id="logical"),
    pytest.param(
        ncf(node(encoding="E { logical_value, -1; }")), logical_of,
        "NcfLogicalValue(signal_value=-1, text_info=None)", id="logical-no-text"),
    pytest.param(
        ncf(node(encoding='E { logical_value, 1, "it\'s"; }')), logical_of,
        "NcfLogicalValue(signal_value=1, text_info=\"it's\")", id="logical-single-quote"),
    pytest.param(
        ncf(node(encoding='E { logical_value, 1, "line\none"; }')), logical_of,
        "NcfLogicalValue(signal_value=1, text_info='line\\none')", id="logical-line-break"),
    pytest.param(
        ncf(node(encoding='E { logical_value, 1, "it\'s \\"x\\""; }')), logical_of,
        "NcfLogicalValue(signal_value=1, text_info='it\\'s \\\\\"x\\\\\"')",
        id="logical-both-quotes-and-backslashes"),
    pytest.param(
        ncf(node(encoding='E { logical_value, 1, "°C\t"; }')).encode("latin-1"), logical_of,
        "NcfLogicalValue(signal_value=1, text_info='°C\\t')", id="logical-latin1"),
    # NcfPhysicalRange: scale and offset in the stream form, text not shown.
    pytest.param(
        ncf(node(encoding='E { physical_value, 0, 200, 0.5, -40, "%"; }')), physical_of,
        "NcfPhysicalRange(min_value=0, max_value=200, scale=0.5, offset_val=-40)", id="physical"),
    pytest.param(
        ncf(node(encoding="E { physical_value, -40, -1, 1, 0; }")), physical_of,
        "NcfPhysicalRange(min_value=-40, max_value=-1, scale=1, offset_val=0)",
        id="physical-integral"),
    pytest.param(
        ncf(node(encoding="E { physical_value, 0, 1, 0.00001, 1000000; }")), physical_of,
        "NcfPhysicalRange(min_value=0, max_value=1, scale=1e-05, offset_val=1e+06)",
        id="physical-exponent"),
    pytest.param(
        ncf(node(encoding="E { physical_value, 0, 1, 0.1234567, 1234567; }")), physical_of,
        "NcfPhysicalRange(min_value=0, max_value=1, scale=0.123457, offset_val=1.23457e+06)",
        id="physical-six-digits"),
    pytest.param(
        ncf(node(encoding="E { physical_value, 0, 1, 0.0001, -0.0; }")), physical_of,
        "NcfPhysicalRange(min_value=0, max_value=1, scale=0.0001, offset_val=-0)",
        id="physical-negative-zero"),
    # NcfEncodingValue, NcfEncodingEntry, NcfStatusManagement.
    pytest.param(
        ncf(node(encoding="E { bcd_value; }")), encoding_value_of,
        "NcfEncodingValue(type='bcd')", id="encoding-value"),
    pytest.param(
        ncf(node(encoding='Enc { physical_value, 0, 1, 1, 0; logical_value, 1, "x"; }')),
        lambda f: f.nodes[0].encodings[0], "NcfEncodingEntry(name='Enc')", id="encoding-entry"),
    pytest.param(
        ncf(node(status="response_error = Err; fault_state_signals = A, B;")),
        lambda f: f.nodes[0].status, "NcfStatusManagement(response_error='Err')", id="status"),
    # NcfNodeDef and NcfFile: raw texts may hold quotes and line breaks.
    pytest.param(
        ncf(node(name="Door", free_text='"text"')), lambda f: f.nodes[0],
        "NcfNodeDef(name='Door')", id="node"),
    pytest.param(
        ncf(node(name='"it\'s\na \\"node\\""')), lambda f: f.nodes[0],
        "NcfNodeDef(name='it's\na \\\"node\\\"')", id="node-raw-text"),
    pytest.param(
        ncf(node(name="Door"), node(name="Seat")), lambda f: f,
        "NcfFile(filename='{path}', language_version='2.1', "
        "nodes=[NcfNodeDef(name='Door'), NcfNodeDef(name='Seat')])", id="file"),
    pytest.param(
        ncf(version='"2.1 \'beta\'\n"'), lambda f: f,
        "NcfFile(filename='{path}', language_version='2.1 'beta'\n', nodes=[])", id="file-empty"),
]


@pytest.mark.parametrize("text, read, expected", CASES)
def test_text_form(ncf_file, text, read, expected):
    path = ncf_file(text)
    parser = lincap.NcfParser(path)
    record = read(parser.parse())
    assert parser.get_diagnostics() == []
    expected = expected.replace("{path}", path)
    assert repr(record) == expected
    assert str(record) == expected
    assert repr(record) == expected  # the text forms leave the record as it was


@pytest.mark.parametrize("path", [DOOR_MODULE, SEAT_HEATERS])
def test_str_equals_repr_for_every_parsed_record(path):
    result = lincap.NcfParser(path).parse()
    classes = set()

    def check(record):
        classes.add(type(record).__name__)
        assert str(record) == repr(record)
        assert repr(record).startswith(type(record).__name__ + "(")

    walk(result, check)
    assert len(classes) == 15


def test_nested_texts_are_the_same_with_or_without_live_views():
    result = lincap.NcfParser(SEAT_HEATERS).parse()
    without_views = repr(result)
    nodes = result.nodes  # live views of both nodes
    signal = nodes[0].frames[1].signals[0]
    signal_text = repr(signal)
    properties = signal.properties
    assert repr(result) == without_views
    assert repr(signal) == signal_text
    assert signal_text == (
        "NcfSignalDef(name='SurfaceTemperature', properties="
        f"{properties!r})"
    )
    assert without_views.endswith(
        "nodes=[NcfNodeDef(name='SeatHeaterDriver'), NcfNodeDef(name='SeatHeaterPassenger')])"
    )


def test_non_utf8_text_raises_only_where_it_shows(parse_ncf):
    """A one-byte node name of 0x80 and above is taken like any token; strings
    are Latin-1 and always convert."""
    result, diagnostics = parse_ncf(
        ncf(node(name="\x80", free_text='"\xb0"',
                 frames=frame(properties="length = 1; event_triggered_frame = \xff;"),
                 status="response_error = E; fault_state_signals = \xfe, F;"),
            node(name="Fine")).encode("latin-1")
    )
    assert diagnostics == []
    bad, fine = result.nodes
    for action in (
        lambda: bad.name, lambda: repr(bad), lambda: str(bad), lambda: repr(result),
        lambda: str(result), lambda: bad.frames[0].properties.event_triggered_frame,
        lambda: bad.status.fault_state_signals,
    ):
        with pytest.raises(UnicodeDecodeError):
            action()
    assert bad.free_text == "°"
    assert repr(bad.frames[0].properties) == "NcfFrameProperties(length=1)"
    assert repr(bad.status) == "NcfStatusManagement(response_error='E')"
    assert repr(bad.general).startswith("NcfGeneralDef(")
    assert (fine.name, repr(fine)) == ("Fine", "NcfNodeDef(name='Fine')")
    assert result.language_version == "2.1"


def test_non_utf8_token_in_a_finding(parse_ncf):
    result, diagnostics = parse_ncf(ncf().encode() + b"\x80")
    (finding,) = diagnostics
    assert (finding.line, finding.column) == (3, 1)
    for action in (lambda: finding.message, lambda: repr(finding), lambda: str(finding)):
        with pytest.raises(UnicodeDecodeError):
            action()
    assert repr(result).endswith("nodes=[])")


def test_non_utf8_path_shows_in_filename(ncf_file):
    raw = ncf_file(ncf()).encode()
    odd = raw[: raw.rindex(b"/") + 1] + b"\xff.ncf"
    os.link(raw, odd)
    parser = lincap.NcfParser(odd)
    result = parser.parse()
    with pytest.raises(UnicodeDecodeError):
        result.filename
    with pytest.raises(UnicodeDecodeError):
        repr(result)
    assert (result.language_version, result.nodes, parser.get_diagnostics()) == ("2.1", [], [])
