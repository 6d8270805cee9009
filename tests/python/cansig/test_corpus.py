"""Real CAN databases: every file parses, and every record reads and prints."""

import pathlib

import pytest

import cansig
from record_walk import is_record, public_properties

CORPUS = pathlib.Path(__file__).resolve().parents[4] / "shared" / "corpus" / "dbc"
FILES = sorted(CORPUS.glob("*.dbc")) if CORPUS.is_dir() else []


def read_everything(record, text):
    """Reads every property and repr() of the record and of every record below
    it. A text may fail to decode only if its bytes are in the file and are not
    UTF-8; repr() may fail only where some text below it failed. Returns True
    when a text in this subtree failed to decode."""
    failed = False
    for name in public_properties(type(record)):
        try:
            value = getattr(record, name)
        except UnicodeDecodeError as error:
            assert error.object in text
            failed = True
            continue
        for item in value if isinstance(value, list) else [value]:
            if is_record(item):
                failed |= read_everything(item, text)
    try:
        assert str(record) == repr(record)
    except UnicodeDecodeError:
        assert failed
    return failed


@pytest.mark.skipif(not FILES, reason="the DBC corpus is not present")
@pytest.mark.parametrize("path", FILES, ids=lambda p: p.name)
def test_corpus_file_reads_completely(path):
    text = path.read_bytes()
    parser = cansig.DbcParser(str(path))
    dbc = parser.parse()
    for diagnostic in parser.get_diagnostics():
        repr(diagnostic)

    lines = text.splitlines()
    assert len(dbc.messages) == sum(1 for line in lines if line.startswith(b"BO_ "))
    assert sum(len(m.signals) for m in dbc.messages) == sum(
        1 for line in lines if line.split()[:1] == [b"SG_"]
    )
    failed = read_everything(dbc, text)
    try:
        text.decode("utf-8")
    except UnicodeDecodeError:
        return
    assert not failed
