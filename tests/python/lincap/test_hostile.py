"""Large and hostile inputs: every one parses to a result, with findings where
the text is wrong."""

import random

import lincap
from ncf_text import ncf, node


def parse(path):
    parser = lincap.NcfParser(str(path))
    return parser.parse(), parser.get_diagnostics()


def test_megabytes_of_random_bytes(tmp_path):
    path = tmp_path / "random.ncf"
    path.write_bytes(random.Random(20261214).randbytes(8 << 20))
    result, diagnostics = parse(path)
    assert diagnostics
    assert all(d.line >= 1 and d.column >= 1 for d in diagnostics)
    assert result.nodes == []


def test_random_bytes_after_a_valid_header(tmp_path):
    # The header parses, then the first token that starts no node stops it.
    path = tmp_path / "tail.ncf"
    path.write_bytes(ncf().encode() + random.Random(7).randbytes(4 << 20))
    result, diagnostics = parse(path)
    assert result.language_version == "2.1"
    assert diagnostics[0].message.startswith("Unexpected token at top level: '")


def test_many_nodes_on_one_very_long_line(tmp_path):
    count = 20_000
    text = ncf(*(node(name=f"N{i}", frames=f"publish F{i} {{ length = 2; }}") for i in range(count)))
    path = tmp_path / "one_line.ncf"
    path.write_text(text.replace("\n", " "))
    result, diagnostics = parse(path)
    assert diagnostics == []
    assert len(result.nodes) == count
    assert result.nodes[-1].frames[0].name == f"F{count - 1}"


def test_very_long_string_literal(tmp_path):
    text = "x" * (6 << 20)
    path = tmp_path / "long_string.ncf"
    path.write_text(ncf(node(free_text=f'"{text}"')))
    result, diagnostics = parse(path)
    assert diagnostics == []
    assert result.nodes[0].free_text == text


def test_a_huge_token_reported_by_every_expectation(tmp_path):
    # A node whose sections are replaced by one huge word: each expectation
    # of the general section reports it until the protocol version, a string
    # reading, takes it; every later section then runs into the end.
    word = "w" * (2 << 20)
    path = tmp_path / "huge_token.ncf"
    path.write_text(f'node_capability_file; LIN_language_version = "2.1"; node N {{ {word} }}')
    result, diagnostics = parse(path)
    assert result.nodes[0].general.protocol_version == word
    assert [d.message for d in diagnostics[:5]] == [
        f"Expected general, found '{word}'",
        f"Expected {{, found '{word}'",
        f"Expected LIN_protocol_version, found '{word}'",
        f"Expected =, found '{word}'",
        "Expected string literal",
    ]
    assert diagnostics[-1].message == "Expected }, found '<EOF>'"
