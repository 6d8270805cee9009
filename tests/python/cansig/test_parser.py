"""DbcParser from Python: arguments, results, findings, trace switch."""

import pathlib

import pytest

import cansig
from sample_text import SAMPLE_DBC


def test_parse_sample(parse_dbc):
    dbc, diagnostics = parse_dbc(SAMPLE_DBC)
    assert diagnostics == []
    assert dbc.version == "1.0"
    assert dbc.new_symbols == ["CM_", "BA_DEF_"]
    assert dbc.nodes == ["Engine", "Gateway", "Dash"]
    assert [m.name for m in dbc.messages] == ["EngineData", "ExtendedFrame"]
    engine = dbc.messages[0]
    assert (engine.id, engine.size, engine.transmitter) == (100, 8, "Engine")
    speed, mode, torque = engine.signals
    assert (speed.start_bit, speed.size, speed.byte_order, speed.sign) == (24, 16, 1, "+")
    assert (speed.factor, speed.offset, speed.minimum, speed.maximum) == (0.125, 0, 0, 8191.875)
    assert (speed.unit, speed.receivers) == ("rpm", ["Gateway", "Dash"])
    assert (mode.multiplexer_indicator, torque.multiplexer_indicator) == ("M", "m1")
    assert torque.sign == "-"
    assert dbc.messages[1].id == 2147484672  # bit 31 set, read as unsigned
    assert [t.name for t in dbc.value_tables] == ["GearTable", "100 Mode"]
    assert [(d.value, d.description) for d in dbc.value_tables[1].descriptions] == [
        (0.0, "Off"),
        (1.0, "On"),
    ]
    assert [c.type for c in dbc.comments] == [
        cansig.Comment.Generic, cansig.Comment.Node, cansig.Comment.Message, cansig.Comment.Signal,
    ]
    rel = dbc.attribute_values[-1]
    assert (rel.object_type, rel.object_name, rel.message_id, rel.second_object_name, rel.value) == (
        cansig.AttributeValue.NodeSignalRel, "Dash", 100, "EngineSpeed", "10",
    )
    assert dbc.attribute_values[1].value == "1.50"
    assert dbc.attribute_defaults[0].name == "CycleTime"
    assert dbc.environment_variables[0].access_nodes == ["Engine", "Dash"]
    assert dbc.signal_groups[0].signals == ["EngineSpeed", "Mode"]
    assert dbc.signal_extended_value_types[0].value_type == 1
    assert dbc.message_transmitters[0].transmitters == ["Engine", "Gateway"]


def test_filename_by_position_keyword_bytes_and_bytearray(dbc_file):
    path = dbc_file("VERSION \"2\"")
    for parser in (
        cansig.DbcParser(path),
        cansig.DbcParser(filename=path),
        cansig.DbcParser(path.encode()),
        cansig.DbcParser(bytearray(path.encode())),
    ):
        dbc = parser.parse()
        assert (dbc.filename, dbc.version) == (path, "2")


@pytest.mark.parametrize("argument", [pathlib.Path("x.dbc"), 5, None])
def test_filename_of_another_type_is_refused(argument):
    with pytest.raises(TypeError):
        cansig.DbcParser(argument)


@pytest.mark.parametrize("path", ["", "/nonexistent/file.dbc", "/tmp"])
def test_unreadable_path_raises_runtime_error(path):
    with pytest.raises(RuntimeError) as excinfo:
        cansig.DbcParser(path)
    assert str(excinfo.value) == "Cannot open file " + path


def test_default_path_is_empty():
    with pytest.raises(RuntimeError) as excinfo:
        cansig.DbcParser()
    assert str(excinfo.value) == "Cannot open file "


def test_findings_are_copies_with_positions(dbc_file):
    path = dbc_file('VERSION 12\nBU_ A\nCM_ "open')
    parser = cansig.DbcParser(path)
    dbc = parser.parse()
    first = parser.get_diagnostics()
    assert [(d.message, d.line, d.column) for d in first] == [
        ("Expected version string after VERSION", 1, 9),
        ("Unexpected token at top-level: 12", 1, 9),
        ("Expected ':' after BU_ (got 'A')", 2, 5),
        ("Expected ';' after comment (got '<EOF>')", 3, 10),
        ("Unterminated string literal", 3, 5),
    ]
    assert all(d.severity == cansig.Diagnostic.Error and d.file == path for d in first)
    assert dbc.nodes == ["A"]
    assert parser.get_diagnostics() is not first

    # A second parse starts at the end of the text: an empty file and only
    # the lexer's finding; the list handed out before stays as it was.
    again = parser.parse()
    assert again.filename == path and again.messages == [] and again.version == ""
    assert [d.message for d in parser.get_diagnostics()] == ["Unterminated string literal"]
    assert len(first) == 5


def test_diagnostic_text_forms(dbc_file):
    path = dbc_file("BU_ it's")
    parser = cansig.DbcParser(path)
    parser.parse()
    diagnostic = parser.get_diagnostics()[0]
    expected = (
        f"Diagnostic(severity=<Severity.Error: 0>, file='{path}', line=1, column=5, "
        "message='Expected ':' after BU_ (got 'it')')"
    )
    assert repr(diagnostic) == expected
    assert str(diagnostic) == expected


@pytest.mark.parametrize("flag", [True, False, 1, 0, None, 2.5])
def test_set_trace_accepts_truth_values(dbc_file, flag):
    parser = cansig.DbcParser(dbc_file(""))
    assert parser.set_trace(flag) is None


@pytest.mark.parametrize("call", [
    lambda p: p.set_trace("yes"),
    lambda p: p.set_trace(on=True),
    lambda p: p.set_trace(),
    lambda p: p.parse(1),
    lambda p: p.get_diagnostics(1),
])
def test_method_argument_errors(dbc_file, call):
    parser = cansig.DbcParser(dbc_file(""))
    with pytest.raises(TypeError):
        call(parser)


def test_result_outlives_the_parser(dbc_file):
    parser = cansig.DbcParser(dbc_file(SAMPLE_DBC))
    dbc = parser.parse()
    del parser
    assert dbc.messages[0].signals[0].name == "EngineSpeed"


def test_numbers_read_the_same_under_a_decimal_comma_locale(dbc_file, run_in_decimal_comma_locale):
    """A host program may switch to a locale whose decimal point is a comma;
    the file's numbers still use '.', and so do the text forms. The second
    signal's numbers have too many digits or too large an exponent for the
    reader's own short conversion and go to the C library's."""
    path = dbc_file(
        'BO_ 1 M: 8 N\n SG_ S : 0|8@1+ (0.5,-12.25) [0|127.5] "" N\n'
        ' SG_ T : 8|8@1+ (0.123456789012345678901,1.5e30) [-2.5e-30|1e23] "" N\n'
    )
    output = run_in_decimal_comma_locale(
        "import sys, cansig\n"
        "s, t = cansig.DbcParser(sys.argv[1]).parse().messages[0].signals\n"
        "print(s.factor, s.offset, s.maximum)\n"
        "print(repr(s))\n"
        "print(t.factor, t.offset, t.minimum, t.maximum)\n",
        path,
    )
    assert output == (
        "0.5 -12.25 127.5\n"
        "Signal(name='S', multiplexer_indicator='', start_bit=0, size=8, byte_order=1, sign='+', "
        "factor=0.5, offset=-12.25, minimum=0, maximum=127.5, unit='', receivers=['N'])\n"
        "0.12345678901234568 1.5e+30 -2.5e-30 1e+23\n"
    )
