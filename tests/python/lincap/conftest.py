import lincap
import pytest


@pytest.fixture
def reader():
    return lincap


@pytest.fixture
def ncf_file(tmp_path):
    """Writes NCF text (str or bytes) to a file and returns its path as str."""
    count = 0

    def write(text):
        nonlocal count
        count += 1
        path = tmp_path / f"test{count}.ncf"
        path.write_bytes(text.encode() if isinstance(text, str) else text)
        return str(path)

    return write


@pytest.fixture
def parse_ncf(ncf_file):
    """Parses NCF text; returns (NcfFile, list of Diagnostic)."""

    def parse(text):
        parser = lincap.NcfParser(ncf_file(text))
        return parser.parse(), parser.get_diagnostics()

    return parse
