"""Fixtures for the tests of both modules."""

import os
import shutil
import subprocess
import sys

import pytest


@pytest.fixture
def run_in_decimal_comma_locale(tmp_path):
    """Returns run(code, *args): runs Python code in a child process whose
    locale is switched to de_DE.UTF-8 (decimal comma) before the code runs;
    returns the child's standard output. Skips when the locale cannot be
    built here."""
    localedef = shutil.which("localedef")
    if localedef is None:
        pytest.skip("localedef is not installed")
    locales = tmp_path / "locales"
    locales.mkdir()
    subprocess.run(
        [localedef, "-i", "de_DE", "-f", "UTF-8", str(locales / "de_DE.UTF-8")],
        capture_output=True,
    )
    if not (locales / "de_DE.UTF-8").exists():
        pytest.skip("cannot build the de_DE locale here")

    def run(code, *args):
        prologue = (
            "import locale\n"
            "locale.setlocale(locale.LC_ALL, 'de_DE.UTF-8')\n"
            "assert locale.localeconv()['decimal_point'] == ','\n"
        )
        result = subprocess.run(
            [sys.executable, "-c", prologue + code, *args],
            capture_output=True,
            text=True,
            env={**os.environ, "LOCPATH": str(locales)},
        )
        assert result.returncode == 0, result.stderr
        return result.stdout

    return run
