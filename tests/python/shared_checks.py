"""Checks that hold for both modules.

Each module's test folder imports these with `from shared_checks import *`
and supplies the `reader` fixture (the imported module under test). The two
modules cannot share an interpreter, so each folder runs in its own pytest.
"""

import shutil
import subprocess

import pytest


def test_module_links_no_libpython(reader):
    readelf = shutil.which("readelf")
    if readelf is None:
        pytest.skip("readelf is not installed")
    dynamic = subprocess.run(
        [readelf, "-d", reader.__file__], check=True, capture_output=True, text=True
    ).stdout
    needed = [line for line in dynamic.splitlines() if "(NEEDED)" in line]
    assert needed, dynamic
    assert not [line for line in needed if "libpython" in line]


def test_module_docstring_is_one_line(reader):
    assert reader.__doc__
    assert "\n" not in reader.__doc__


def test_diagnostic_is_first_class_and_not_constructible(reader):
    with pytest.raises(TypeError) as excinfo:
        reader.Diagnostic()
    assert str(excinfo.value).endswith(": No constructor defined!")
    assert reader.Diagnostic.__module__ == reader.__name__


def test_diagnostic_properties_are_read_only_in_order(reader):
    names = ["severity", "file", "line", "column", "message"]
    props = [name for name, value in vars(reader.Diagnostic).items() if isinstance(value, property)]
    assert props == names
    for name in names:
        assert getattr(reader.Diagnostic, name).fset is None


def test_severity_members(reader):
    severity = reader.Diagnostic.Severity
    assert [(name, int(member)) for name, member in severity.__members__.items()] == [
        ("Error", 0),
        ("Warning", 1),
        ("Info", 2),
    ]
    for name, member in severity.__members__.items():
        # Exported onto the class: the very same objects.
        assert getattr(reader.Diagnostic, name) is member
        assert member.name == name
        assert hash(member) == member.value


@pytest.mark.parametrize(
    "member, expected_repr, expected_str",
    [
        ("Error", "<Severity.Error: 0>", "Severity.Error"),
        ("Warning", "<Severity.Warning: 1>", "Severity.Warning"),
        ("Info", "<Severity.Info: 2>", "Severity.Info"),
    ],
)
def test_severity_text_forms(reader, member, expected_repr, expected_str):
    value = getattr(reader.Diagnostic.Severity, member)
    assert repr(value) == expected_repr
    assert str(value) == expected_str


def test_severity_equality_is_strict(reader):
    severity = reader.Diagnostic.Severity
    error = severity.Error
    assert error == severity(0)
    assert error is not severity(0)
    assert error != 0 and not (error == 0)
    assert error != None  # noqa: E711 - the comparison itself is under test
    assert error != severity.Warning
    assert int(error) == 0
    assert [0, 1, 2][severity.Info] == 2  # index conversion


@pytest.mark.parametrize("op", ["<", "<=", ">", ">="])
def test_severity_has_no_ordering(reader, op):
    severity = reader.Diagnostic.Severity
    with pytest.raises(TypeError):
        eval(f"a {op} b", {"a": severity.Error, "b": severity.Warning})
