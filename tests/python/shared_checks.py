"""Checks that hold for both modules.

Each module's test folder imports these with `from shared_checks import *`
and supplies the `reader` fixture (the imported module under test). The two
modules cannot share an interpreter, so each folder runs in its own pytest.
"""

import importlib.util
import os
import pathlib
import shutil
import subprocess
import sys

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


PARSER_CLASS = {"cansig": "DbcParser", "lincap": "NcfParser"}


# Each builds, from an existing folder, a path that cannot be read.
@pytest.mark.parametrize(
    "make_path",
    [
        pytest.param(lambda folder: b"/no/such\xff", id="bytes-not-utf8"),
        pytest.param(lambda folder: bytearray(b"/no/such\xff"), id="bytearray-not-utf8"),
        pytest.param(lambda folder: str(folder) + "\x00x", id="nul-after-folder"),
        pytest.param(lambda folder: os.fsencode(folder) + b"\x00\xff", id="bytes-nul-after-folder"),
        pytest.param(lambda folder: str(folder / "no-such-\u00e9\u20ac"), id="non-ascii"),
    ],
)
def test_unreadable_path_error_names_the_whole_path(reader, tmp_path, make_path):
    """The text shows the path as given, decoded as Python decodes file
    names: bytes that are not UTF-8 and a NUL byte with what follows it."""
    path = make_path(tmp_path)
    with pytest.raises(RuntimeError) as excinfo:
        getattr(reader, PARSER_CLASS[reader.__name__])(path)
    as_given = os.fsdecode(bytes(path) if isinstance(path, bytearray) else path)
    assert str(excinfo.value) == "Cannot open file " + as_given


def run_python(code, *args, python=sys.executable):
    return subprocess.run([python, "-c", code, *args], capture_output=True, text=True)


def test_reimport_returns_the_same_module(reader):
    result = run_python(
        "import sys, importlib\n"
        f"import {reader.__name__} as first\n"
        f"del sys.modules['{reader.__name__}']\n"
        f"second = importlib.import_module('{reader.__name__}')\n"
        "assert second is first, (first, second)\n"
        "assert second.Diagnostic is first.Diagnostic\n"
    )
    assert result.returncode == 0, result.stderr


OTHER_MODULE = {"cansig": "lincap", "lincap": "cansig"}


def test_other_module_cannot_share_the_interpreter(reader):
    other = OTHER_MODULE[reader.__name__]
    spec = importlib.util.find_spec(other)
    if spec is None or not (spec.origin or "").endswith(".so"):
        pytest.skip(f"{other} is not built for this interpreter")
    result = run_python(
        f"import {other}\n"
        "try:\n"
        f"    import {reader.__name__}\n"
        "except ImportError as error:\n"
        "    print(error)\n"
    )
    assert result.returncode == 0, result.stderr
    assert result.stdout.startswith('generic_type: type "Diagnostic" is already registered')


def builds_for_other_versions(module_name):
    """The module as built for the other interpreters of this checkout (the
    test command builds them all into .venv/<version> before any test runs)."""
    venvs = pathlib.Path(__file__).resolve().parents[2] / ".venv"
    this = f"python{sys.version_info.major}.{sys.version_info.minor}"
    return sorted(
        path
        for path in venvs.glob(f"*/lib/python3.*/site-packages/{module_name}.cpython-*.so")
        if path.parts[-3] != this
    )


def minor(version_text):
    return int(version_text.split(".")[1])


def test_build_for_another_version_refuses_to_import(reader, tmp_path):
    """A build imported under another CPython version fails with ImportError.
    The module's own check runs when the dynamic loader accepts the file: for
    an older build under 3.11 or 3.12. A build for a newer version needs
    functions an older interpreter lacks, and 3.13 no longer exports one that
    older builds use; there the loader refuses the file first."""
    builds = builds_for_other_versions(reader.__name__)
    if not builds:
        pytest.skip("no build for another interpreter version in this checkout")
    here = sys.version_info.minor
    for build in builds:
        built_for = build.parts[-3].removeprefix("python")
        folder = tmp_path / built_for
        folder.mkdir()
        plain = folder / f"{reader.__name__}.so"
        shutil.copy(build, plain)
        result = run_python(
            "import sys\n"
            "sys.path.insert(0, sys.argv[1])\n"
            "try:\n"
            f"    import {reader.__name__}\n"
            "except ImportError as error:\n"
            "    print(error, end='')\n",
            str(folder),
        )
        assert result.returncode == 0, result.stderr
        version_message = (
            f"Python version mismatch: module was compiled for Python {built_for}, "
            f"but the interpreter version is incompatible: {sys.version}."
        )
        if minor(built_for) < here <= 12:
            assert result.stdout == version_message
        else:
            assert result.stdout == version_message or result.stdout.startswith(
                f"{plain}: undefined symbol: "
            ), result.stdout
