"""Parses a DBC or NCF file and prints what it holds.

    python tools/show.py FILE.dbc|FILE.ncf
"""

import sys


def show_dbc(path):
    import cansig

    parser = cansig.DbcParser(path)
    dbc = parser.parse()
    print(repr(dbc))
    for message in dbc.messages:
        print(f"  {message.name} (id {message.id}, {message.size} bytes, from {message.transmitter})")
        for signal in message.signals:
            print(f"    {signal!r}")
    print(f"{len(dbc.comments)} comments, {len(dbc.attribute_values)} attribute values, "
          f"{len(dbc.value_tables)} value tables")
    return parser.get_diagnostics()


def show_ncf(path):
    import lincap

    parser = lincap.NcfParser(path)
    ncf = parser.parse()
    print(repr(ncf))
    for node in ncf.nodes:
        print(f"  node {node.name}: {node.general!r}")
        for frame in node.frames:
            print(f"    {frame!r} length={frame.properties.length}")
            for signal in frame.signals:
                print(f"      {signal!r}")
        for encoding in node.encodings:
            print(f"    {encoding!r}: {[value.type for value in encoding.values]}")
    return parser.get_diagnostics()


def main(path):
    diagnostics = show_ncf(path) if path.endswith(".ncf") else show_dbc(path)
    print(f"{len(diagnostics)} findings")
    for diagnostic in diagnostics:
        print(f"  {diagnostic}")


if __name__ == "__main__":
    main(sys.argv[1])
