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
