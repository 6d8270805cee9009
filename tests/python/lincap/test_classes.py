"""The classes of lincap: order, members, no constructors, read-only properties."""

import pytest

import lincap
from ncf_text import DOOR_MODULE
from record_walk import public_properties, walk

RECORD_PROPERTIES = {
    "NcfInitValue": ["is_array", "scalar", "array_values"],
    "NcfBitrateDefinition": ["type", "min_br", "max_br", "rates", "fixed_rate"],
    "NcfGeneralDef": [
        "protocol_version", "supplier_id", "function_id", "variant_id", "bitrate",
        "sends_wake_up_signal", "volt_from", "volt_to", "temp_from", "temp_to", "conformance",
    ],
    "NcfDiagnosticDef": [
        "nad_lhs", "nad_rhs", "nad_list", "diagnostic_class", "p2_min", "st_min",
        "n_as_timeout", "n_cr_timeout", "support_sids", "max_message_length",
    ],
    "NcfSignalProperties": ["init_value", "size", "offset", "encoding_name"],
    "NcfSignalDef": ["name", "properties"],
    "NcfFrameProperties": ["length", "min_period", "max_period", "event_triggered_frame"],
    "NcfSingleFrame": ["kind", "name", "properties", "signals"],
    "NcfLogicalValue": ["signal_value", "text_info"],
    "NcfPhysicalRange": ["min_value", "max_value", "scale", "offset_val", "text_info"],
    "NcfEncodingValue": ["type", "logical_value", "physical_range"],
    "NcfEncodingEntry": ["name", "values"],
    "NcfStatusManagement": ["response_error", "fault_state_signals"],
    "NcfNodeDef": ["name", "general", "diagnostic", "frames", "encodings", "status", "free_text"],
    "NcfFile": ["filename", "language_version", "nodes"],
}

# What pybind11 gives every class, with or without a constructor.
CLASS_BASICS = {"__init__", "__doc__", "__module__", "_pybind11_conduit_v1_"}


def test_classes_in_registration_order():
    classes = [name for name, value in vars(lincap).items() if isinstance(value, type)]
    assert classes == ["Diagnostic", *RECORD_PROPERTIES, "NcfParser"]
    for name in classes:
        cls = getattr(lincap, name)
        assert cls.__module__ == "lincap"
        assert cls.__doc__ is None
        assert cls.__bases__ == lincap.Diagnostic.__bases__  # pybind11's base only


def test_module_holds_nothing_but_the_classes():
    public = [name for name in vars(lincap) if not name.startswith("__")]
    assert public == ["Diagnostic", *RECORD_PROPERTIES, "NcfParser"]
    assert "NCF" in lincap.__doc__


@pytest.mark.parametrize("name, properties", RECORD_PROPERTIES.items())
def test_record_members_in_order(name, properties):
    cls = getattr(lincap, name)
    assert public_properties(cls) == properties
    members = [member for member in vars(cls) if member not in CLASS_BASICS]
    assert members == [*properties, "__repr__", "__str__"]
    for prop in properties:
        assert getattr(cls, prop).fset is None


def test_parser_members_in_order():
    members = [member for member in vars(lincap.NcfParser) if member not in CLASS_BASICS]
    assert members == ["parse", "set_trace", "get_diagnostics"]
    assert "arg0: str" in lincap.NcfParser.__init__.__doc__


@pytest.mark.parametrize("name", ["Diagnostic", *RECORD_PROPERTIES])
@pytest.mark.parametrize("args, kwargs", [((), {}), ((1,), {}), ((), {"name": "x"})])
def test_record_classes_have_no_constructor(name, args, kwargs):
    with pytest.raises(TypeError) as excinfo:
        getattr(lincap, name)(*args, **kwargs)
    assert str(excinfo.value) == f"lincap.{name}: No constructor defined!"


def test_properties_are_read_only_and_records_take_no_new_attributes():
    """Every record of a parsed tree refuses assignment, deletion and new
    attributes; the values stay as they were."""
    ncf = lincap.NcfParser(DOOR_MODULE).parse()

    def check(record):
        for prop in public_properties(type(record)):
            before = repr(getattr(record, prop))
            with pytest.raises(AttributeError):
                setattr(record, prop, None)
            with pytest.raises(AttributeError):
                delattr(record, prop)
            assert repr(getattr(record, prop)) == before
        with pytest.raises(AttributeError):
            record.new_attribute = 1
        assert not hasattr(record, "__dict__")

    seen = set()
    walk(ncf, lambda record: (check(record), seen.add(type(record).__name__)))
    assert seen == set(RECORD_PROPERTIES)


def test_parser_takes_no_new_attributes():
    parser = lincap.NcfParser(DOOR_MODULE)
    with pytest.raises(AttributeError):
        parser.trace = True
