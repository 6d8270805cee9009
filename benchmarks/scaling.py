"""Checks that parse time grows linearly with the size of large and hostile
inputs: each input kind is generated at one size and at four times that size,
parsed a few times, and the ratio of the best times is printed (about 4 for
linear growth, 16 for quadratic). Inputs that fit the processor caches at
the smaller size read a little faster per byte than at the larger one, so
ratios somewhat above 4 on small inputs are cache effects, not growth: a
larger --scale shows the difference.

    .venv/3.11/bin/python benchmarks/scaling.py [--scale N]

Each module runs in a child process of its own (cansig and lincap cannot share
an interpreter). Inputs are written to a temporary folder.
"""

import argparse
import random
import subprocess
import sys
import tempfile
import time
from pathlib import Path

REPEATS = 3


def dbc_inputs(units):
    """name -> text (bytes) for `units` units of each hostile kind."""
    rng = random.Random(1)
    return {
        "random bytes": rng.randbytes(units * 64),
        "one long line of nodes": ("BU_: " + " ".join(f"N{i}" for i in range(units))).encode(),
        "one long string literal": b'CM_ "' + b"x" * (units * 16) + b'";',
        "repeated messages": b"".join(
            b'BO_ %d M%d: 8 N\n SG_ S m1 : 0|8@1+ (0.5,0) [0|127.5] "u" N\n' % (i, i)
            for i in range(units // 4)
        ),
        "a huge token reported nine times": b"BO_ 1 M: 8 N\n SG_ S " + b"w" * (units * 16),
        "stray tokens skipped by recovery": b"= " * (units * 8),
    }


def ncf_inputs(units):
    rng = random.Random(2)
    header = b'node_capability_file; LIN_language_version = "2.1";\n'
    node = (
        b'node N%d { general { LIN_protocol_version = "2.1"; supplier = 1; function = 2;'
        b" variant = 3; bitrate = 19.2 kbps; } diagnostic { NAD = 1; }"
        b" frames { publish F { length = 2; signals { S { size = 8; offset = 0; } } } }"
        b" status_management { response_error = S; } } "
    )
    return {
        "random bytes": rng.randbytes(units * 64),
        "many nodes on one line": header + b"".join(node % i for i in range(units // 16)),
        "one long string literal": header
        + b"node N { free_text { \"" + b"x" * (units * 16) + b'" } }',
        "a huge token in every expectation": header + b"node N { " + b"w" * (units * 16) + b" }",
    }


def best_time(parser_class, path):
    times = []
    for _ in range(REPEATS):
        start = time.perf_counter()
        parser_class(str(path)).parse()
        times.append(time.perf_counter() - start)
    return min(times)


def measure(module_name, scale):
    module = __import__(module_name)
    parser_class = module.DbcParser if module_name == "cansig" else module.NcfParser
    make = dbc_inputs if module_name == "cansig" else ncf_inputs
    small, large = make(scale), make(scale * 4)
    with tempfile.TemporaryDirectory() as folder:
        for name in small:
            paths = []
            for size_name, texts in (("small", small), ("large", large)):
                path = Path(folder) / f"{size_name}.input"
                path.write_bytes(texts[name])
                paths.append((path, len(texts[name])))
            (small_path, small_size), (large_path, large_size) = paths
            t_small = best_time(parser_class, small_path)
            t_large = best_time(parser_class, large_path)
            print(
                f"{module_name:7} {name:34} {small_size / 1e6:7.1f} MB {t_small * 1e3:8.1f} ms"
                f" | {large_size / 1e6:7.1f} MB {t_large * 1e3:8.1f} ms"
                f" | ratio {t_large / t_small:5.2f}"
            )


def main():
    arguments = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    arguments.add_argument("--scale", type=int, default=200_000, help="units of the smaller input")
    arguments.add_argument("--module", choices=["cansig", "lincap"], help=argparse.SUPPRESS)
    options = arguments.parse_args()
    if options.module:
        measure(options.module, options.scale)
        return
    for module_name in ("cansig", "lincap"):
        subprocess.run(
            [sys.executable, __file__, "--module", module_name, "--scale", str(options.scale)],
            check=True,
        )


if __name__ == "__main__":
    main()
