import sys

import pytest

if sys.version_info >= (3, 12):
    # cansig is built for CPython 3.10 and 3.11 only.
    collect_ignore_glob = ["*"]
else:
    import cansig

    @pytest.fixture
    def reader():
        return cansig

    @pytest.fixture
    def dbc_file(tmp_path):
        """Writes DBC text (str or bytes) to a file and returns its path as str."""
        count = 0

        def write(text):
            nonlocal count
            count += 1
            path = tmp_path / f"test{count}.dbc"
            path.write_bytes(text.encode() if isinstance(text, str) else text)
            return str(path)

        return write

    @pytest.fixture
    def parse_dbc(dbc_file):
        """Parses DBC text; returns (DbcFile, list of Diagnostic)."""

        def parse(text):
            parser = cansig.DbcParser(dbc_file(text))
            return parser.parse(), parser.get_diagnostics()

        return parse
