"""Builds small NCF texts for the lincap tests: a file of nodes whose sections
hold only what a test needs."""

import pathlib

DATA = pathlib.Path(__file__).resolve().parents[2] / "data"
DOOR_MODULE = str(DATA / "door_module.ncf")
SEAT_HEATERS = str(DATA / "seat_heaters.ncf")


def node(
    name="N",
    general="",
    bitrate="19.2 kbps",
    diagnostic="NAD = 1;",
    frames="",
    encoding=None,
    status="response_error = E;",
    free_text=None,
):
    """One node block. `general` is the items after the bitrate; `encoding`
    and `free_text` are left out when None."""
    text = (
        f"node {name} {{\n"
        f'  general {{ LIN_protocol_version = "2.1"; supplier = 1; function = 2; variant = 3;'
        f" bitrate = {bitrate}; {general} }}\n"
        f"  diagnostic {{ {diagnostic} }}\n"
        f"  frames {{ {frames} }}\n"
    )
    if encoding is not None:
        text += f"  encoding {{ {encoding} }}\n"
    text += f"  status_management {{ {status} }}\n"
    if free_text is not None:
        text += f"  free_text {{ {free_text} }}\n"
    return text + "}\n"


def ncf(*nodes, version='"2.1"'):
    """A whole file: the header, the language version and the nodes."""
    return f"node_capability_file;\nLIN_language_version = {version};\n" + "".join(nodes)
