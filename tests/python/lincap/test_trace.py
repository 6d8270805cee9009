"""The rule trace as a child process sees it on its standard output."""

import subprocess
import sys
import textwrap

SCRIPT = textwrap.dedent(
    """
    import sys, lincap
    parser = lincap.NcfParser(sys.argv[1])
    for switch in sys.argv[2:]:
        parser.set_trace(switch == "on")
        print("parse", switch, flush=True)
        parser.parse()
    """
)

SMALL_NODE = (
    "node_capability_file;\n"
    'LIN_language_version = "2.1";\n'
    "node N {\n"
    ' general { LIN_protocol_version = "2.1"; supplier = 1; function = 2; variant = 3;'
    " bitrate = 19.2 kbps; }\n"
    " diagnostic { NAD = 1; }\n"
    " frames { publish F { length = 1; signals { S { size = 1; } } } }\n"
    " status_management { response_error = S; }\n"
    "}\n"
)


def run_traced(path, *switches):
    return subprocess.run(
        [sys.executable, "-c", SCRIPT, path, *switches], check=True, capture_output=True
    ).stdout


def test_trace_lines(ncf_file):
    assert run_traced(ncf_file(SMALL_NODE), "on") == (
        b"parse on\n"
        b"[TRACE] ENTER ncf_file at 1:1 ('node_capability_file')\n"
        b"  [TRACE] ENTER language_version at 2:1 ('LIN_language_version')\n"
        b"  [TRACE] EXIT at 3:1 ('node')\n"
        b"  [TRACE] ENTER node_definition at 3:1 ('node')\n"
        b"    [TRACE] ENTER general_definition at 4:2 ('general')\n"
        b"      [TRACE] ENTER bitrate_definition at 4:93 ('19.2')\n"
        b"      [TRACE] EXIT at 4:102 (';')\n"
        b"    [TRACE] EXIT at 5:2 ('diagnostic')\n"
        b"    [TRACE] ENTER diagnostic_definition at 5:2 ('diagnostic')\n"
        b"    [TRACE] EXIT at 6:2 ('frames')\n"
        b"    [TRACE] ENTER frame_definition at 6:2 ('frames')\n"
        b"      [TRACE] ENTER single_frame at 6:11 ('publish')\n"
        b"        [TRACE] ENTER frame_properties at 6:23 ('length')\n"
        b"        [TRACE] EXIT at 6:35 ('signals')\n"
        b"        [TRACE] ENTER signal_definition at 6:35 ('signals')\n"
        b"          [TRACE] ENTER signal_entry at 6:45 ('S')\n"
        b"            [TRACE] ENTER signal_properties at 6:49 ('size')\n"
        b"            [TRACE] EXIT at 6:59 ('}')\n"
        b"          [TRACE] EXIT at 6:61 ('}')\n"
        b"        [TRACE] EXIT at 6:63 ('}')\n"
        b"      [TRACE] EXIT at 6:65 ('}')\n"
        b"    [TRACE] EXIT at 7:2 ('status_management')\n"
        b"    [TRACE] ENTER status_management at 7:2 ('status_management')\n"
        b"    [TRACE] EXIT at 8:1 ('}')\n"
        b"  [TRACE] EXIT at 9:1 ('<EOF>')\n"
        b"[TRACE] EXIT at 9:1 ('<EOF>')\n"
    )


def test_no_trace_when_off_and_depth_kept_for_a_later_trace(ncf_file):
    """A parse without trace still counts its rules: the next traced parse,
    which starts at the end of the text, is not indented."""
    assert run_traced(ncf_file(SMALL_NODE), "off", "on") == (
        b"parse off\n"
        b"parse on\n"
        b"[TRACE] ENTER ncf_file at 9:1 ('<EOF>')\n"
        b"  [TRACE] ENTER language_version at 9:1 ('<EOF>')\n"
        b"  [TRACE] EXIT at 9:1 ('<EOF>')\n"
        b"[TRACE] EXIT at 9:1 ('<EOF>')\n"
    )


def test_token_text_is_written_raw(ncf_file):
    # A stray string after the header: its text shows unescaped and unquoted.
    path = ncf_file('node_capability_file;\nLIN_language_version = "2";\n"it\'s \\ raw\n"')
    assert run_traced(path, "on") == (
        b"parse on\n"
        b"[TRACE] ENTER ncf_file at 1:1 ('node_capability_file')\n"
        b"  [TRACE] ENTER language_version at 2:1 ('LIN_language_version')\n"
        b"  [TRACE] EXIT at 3:1 ('it's \\ raw\n')\n"
        b"[TRACE] EXIT at 3:1 ('it's \\ raw\n')\n"
    )
