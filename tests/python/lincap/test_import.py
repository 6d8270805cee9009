"""Importing lincap: the module definition with its create and exec steps, and
(in child processes) subinterpreters refused on the builds that can say so
(CPython 3.12 and later)."""

import ctypes
import subprocess
import sys
import types

import pytest

import lincap

# Runs `import lincap` in a new subinterpreter with the default (isolated)
# settings and prints the exception that ended it; then imports lincap in the
# main interpreter, which must still work.
SUBINTERPRETER_SCRIPT = """
import sys
if sys.argv[1] == "main-first":
    import lincap
if sys.version_info >= (3, 13):
    import _interpreters as interpreters
    iid = interpreters.create()
    failure = interpreters.run_string(iid, "import lincap")
    print(f"{failure.type.__name__}: {failure.msg}")
else:
    import _xxsubinterpreters as interpreters
    iid = interpreters.create()
    try:
        interpreters.run_string(iid, "import lincap")
    except interpreters.RunFailedError as error:
        print(error)
interpreters.destroy(iid)
import lincap
print(lincap.NcfParser.__name__)
"""


@pytest.mark.skipif(sys.version_info < (3, 12), reason="the 3.10 and 3.11 builds have no such slot")
@pytest.mark.parametrize("order", ["main-first", "sub-first"])
def test_import_in_a_subinterpreter_is_refused(order):
    result = subprocess.run(
        [sys.executable, "-c", SUBINTERPRETER_SCRIPT, order], capture_output=True, text=True
    )
    assert result.returncode == 0, result.stderr
    failure, main = result.stdout.splitlines()
    error = "module lincap does not support loading in subinterpreters"
    if sys.version_info >= (3, 13):
        assert failure == f"ImportError: {error}"
    else:
        assert failure == f"<class 'ImportError'>: {error}"
    assert main == "NcfParser"


# The module definition that PyInit_lincap returns, read through ctypes.
class ModuleDef(ctypes.Structure):
    _fields_ = [
        ("ob_refcnt", ctypes.c_ssize_t), ("ob_type", ctypes.c_void_p),
        ("m_init", ctypes.c_void_p), ("m_index", ctypes.c_ssize_t), ("m_copy", ctypes.c_void_p),
        ("m_name", ctypes.c_char_p), ("m_doc", ctypes.c_char_p), ("m_size", ctypes.c_ssize_t),
        ("m_methods", ctypes.c_void_p), ("m_slots", ctypes.c_void_p),
    ]


class ModuleDefSlot(ctypes.Structure):
    _fields_ = [("slot", ctypes.c_int), ("value", ctypes.c_void_p)]


PY_MOD_CREATE, PY_MOD_EXEC, PY_MOD_MULTIPLE_INTERPRETERS = 1, 2, 3
CREATE = ctypes.PYFUNCTYPE(ctypes.py_object, ctypes.py_object, ctypes.c_void_p)
EXEC = ctypes.PYFUNCTYPE(ctypes.c_int, ctypes.py_object)


@pytest.fixture(scope="module")
def module_def():
    init = ctypes.PyDLL(lincap.__file__).PyInit_lincap
    init.restype = ctypes.c_void_p
    address = init()
    definition = ModuleDef.from_address(address)
    slots = []
    for slot in (ModuleDefSlot * 5).from_address(definition.m_slots):
        if slot.slot == 0:
            break
        slots.append((slot.slot, slot.value))
    return address, definition, dict(slots), [slot for slot, _ in slots]


def test_module_definition(module_def):
    _, definition, slots, order = module_def
    assert (definition.m_name, definition.m_doc, definition.m_size, definition.m_methods) == (
        b"lincap", None, 0, None,
    )
    if sys.version_info >= (3, 12):
        assert order == [PY_MOD_CREATE, PY_MOD_EXEC, PY_MOD_MULTIPLE_INTERPRETERS]
        # Py_MOD_MULTIPLE_INTERPRETERS_NOT_SUPPORTED is the null pointer.
        assert slots[PY_MOD_MULTIPLE_INTERPRETERS] is None
    else:
        assert order == [PY_MOD_CREATE, PY_MOD_EXEC]


@pytest.mark.parametrize(
    "module_spec", [types.SimpleNamespace(), types.SimpleNamespace(name=None)]
)
def test_create_step_needs_a_module_name(module_def, module_spec):
    address, _, slots, _ = module_def
    with pytest.raises(ImportError) as excinfo:
        CREATE(slots[PY_MOD_CREATE])(module_spec, address)
    assert str(excinfo.value) == "module spec is missing a name"


def test_create_and_exec_steps_use_the_module_cache(module_def):
    address, _, slots, _ = module_def
    create, execute = CREATE(slots[PY_MOD_CREATE]), EXEC(slots[PY_MOD_EXEC])
    assert create(types.SimpleNamespace(name="lincap"), address) is lincap
    assert execute(lincap) == 0  # cached: nothing is registered again

    # A name that is not cached: a new empty module, whose registration then
    # fails because the classes exist already; it stays out of the cache.
    module_spec = types.SimpleNamespace(name="lincap_again")
    fresh = create(module_spec, address)
    assert fresh is not lincap and fresh.__name__ == "lincap_again"
    fresh.__spec__ = module_spec
    with pytest.raises(ImportError) as excinfo:
        execute(fresh)
    assert str(excinfo.value).startswith('generic_type: type "Diagnostic" is already registered')
    assert fresh.__doc__ == lincap.__doc__ and not hasattr(fresh, "Diagnostic")
    assert create(module_spec, address) is not fresh


def test_python_error_in_exec_step_becomes_its_cause(module_def):
    address, _, slots, _ = module_def
    # __spec__ is None here: reading __spec__.name raises AttributeError.
    bare = CREATE(slots[PY_MOD_CREATE])(types.SimpleNamespace(name="lincap_bare"), address)
    assert bare.__spec__ is None
    with pytest.raises(ImportError) as excinfo:
        EXEC(slots[PY_MOD_EXEC])(bare)
    assert str(excinfo.value) == "initialization failed"
    assert isinstance(excinfo.value.__cause__, AttributeError)
    assert excinfo.value.__context__ is excinfo.value.__cause__
