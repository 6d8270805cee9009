"""The rule trace as a child process sees it on its standard output."""

import subprocess
import sys
import textwrap

SCRIPT = textwrap.dedent(
    """
    import sys, cansig
    parser = cansig.DbcParser(sys.argv[1])
    parser.set_trace(sys.argv[2] == "on")
    print("python output", flush=True)
    parser.parse()
    """
)


def run_traced(path, switch):
    return subprocess.run(
        [sys.executable, "-c", SCRIPT, path, switch], check=True, capture_output=True
    ).stdout


def test_trace_lines(dbc_file):
    path = dbc_file('VERSION "1"\nBO_ 1 M: 8 N\n SG_ S : 0|8@1+ (1,0) [0|1] "" N\n;\n')
    assert run_traced(path, "on") == (
        b"python output\n"
        b"[TRACE] Top-level: VERSION at 1:1 ('VERSION')\n"
        b"[TRACE] ENTER parseVersion at 1:1 ('VERSION')\n"
        b"[TRACE] EXIT at 2:1 ('BO_')\n"
        b"[TRACE] Top-level: BO_ at 2:1 ('BO_')\n"
        b"[TRACE] ENTER parseMessage at 2:1 ('BO_')\n"
        b"  [TRACE] ENTER parseSignal at 3:2 ('SG_')\n"
        b"  [TRACE] EXIT at 4:1 (';')\n"
        b"[TRACE] EXIT at 4:1 (';')\n"
        b"[TRACE] Top-level: ; at 4:1 (';')\n"
    )


def test_no_trace_when_off(dbc_file):
    path = dbc_file('VERSION "1"\n')
    assert run_traced(path, "off") == b"python output\n"


def test_token_text_is_written_raw(dbc_file):
    # A stray string at the top level: its text shows unescaped, twice.
    path = dbc_file('"it\'s \\\\ raw"')
    assert run_traced(path, "on") == (
        b"python output\n"
        b"[TRACE] Top-level: it's \\\\ raw at 1:1 ('it's \\\\ raw')\n"
    )
