"""Large and hostile inputs: every one parses to a result, with findings where
the text is wrong."""

import random

import cansig


def parse(path):
    parser = cansig.DbcParser(str(path))
    return parser.parse(), parser.get_diagnostics()


def test_megabytes_of_random_bytes(tmp_path):
    path = tmp_path / "random.dbc"
    path.write_bytes(random.Random(20261214).randbytes(8 << 20))
    dbc, diagnostics = parse(path)
    assert diagnostics
    assert all(d.line >= 1 and d.column >= 1 for d in diagnostics)
    repr(dbc.messages)  # may hold anything, but must stay readable or raise cleanly


def test_one_very_long_line(tmp_path):
    names = [f"Node{i}" for i in range(300_000)]
    path = tmp_path / "long_line.dbc"
    path.write_text("BU_: " + " ".join(names) + " ;")
    dbc, diagnostics = parse(path)
    assert diagnostics == []
    assert dbc.nodes == names


def test_very_long_string_literal(tmp_path):
    text = "x" * (6 << 20)
    path = tmp_path / "long_string.dbc"
    path.write_text(f'CM_ "{text}";\nCM_ "{text}')
    dbc, diagnostics = parse(path)
    assert [c.comment for c in dbc.comments] == [text, text]
    assert [(d.message, d.line) for d in diagnostics] == [
        ("Expected ';' after comment (got '<EOF>')", 2),
        ("Unterminated string literal", 2),
    ]


def test_a_huge_token_reported_by_every_expectation(tmp_path):
    word = "w" * (2 << 20)
    path = tmp_path / "huge_token.dbc"
    path.write_text(f"BO_ 1 M: 8 N\n SG_ S {word}\n")
    dbc, diagnostics = parse(path)
    assert len(diagnostics) == 9
    assert all(d.message.endswith(f"(got '{word}')") for d in diagnostics)
    assert dbc.messages[0].signals[0].receivers == [word]


def test_deeply_repeated_statements(tmp_path):
    count = 100_000
    path = tmp_path / "repeated.dbc"
    path.write_text(
        "".join(
            f'BO_ {i} M{i}: 8 N\n SG_ S{i} m{i % 7} : 0|8@1+ (1,0) [0|255] "" N\n' for i in range(count)
        )
        + "BU_: N\n"
        + "SG_ Stray : 0|1@1+ (1,0) [0|1] \"\" N\n" * count
    )
    dbc, diagnostics = parse(path)
    assert len(dbc.messages) == count
    assert dbc.messages[-1].signals[0].multiplexer_indicator == f"m{(count - 1) % 7}"
    # Signal lines after another statement belong to no message: the first
    # is one unexpected token, and recovery skips all of them.
    assert [d.message for d in diagnostics] == ["Unexpected token at top-level: SG_"]
