"""Benchmark of both readers: the file-read limit, parse, full walk, a peer library, peak memory.

Run it through benchmarks/run, which prepares the interpreter (cantools
installed, the freshly built modules on PYTHONPATH) and the C++ timing program.
Every figure is the median of several repetitions, the rates also with the best
run; each module is measured in a process of its own, since cansig and lincap
cannot be imported into one interpreter.
"""

import argparse
import gc
import json
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

import generate  # noqa: E402

DATA = os.path.join(HERE, "data")
MB = 1e6


def timed(out, key, repetitions, step):
    """Runs `step` the given number of times; stores the median wall time in
    out[key] and the best (shortest) in out[key + "_best"]. Returns the last
    result; each earlier one is released before the next run."""
    times = []
    result = None
    for _ in range(repetitions):
        result = None
        gc.collect()
        start = time.perf_counter()
        result = step()
        times.append(time.perf_counter() - start)
    out[key] = statistics.median(times)
    out[key + "_best"] = min(times)
    return result


def median_time(repetitions, step):
    """Median wall time of `step()` over the repetitions, and its last result."""
    out = {}
    result = timed(out, "seconds", repetitions, step)
    return out["seconds"], result


def median_times_alternating(repetitions, first, second):
    """Median wall times of two steps run in turn, so that a change of load on
    a shared machine falls on both alike."""
    first_times, second_times = [], []
    for _ in range(repetitions):
        for step, times in ((first, first_times), (second, second_times)):
            gc.collect()
            start = time.perf_counter()
            step()
            times.append(time.perf_counter() - start)
    return statistics.median(first_times), statistics.median(second_times)


def limit(path):
    """What no reader can beat: the file's bytes into memory and one pass over them."""
    with open(path, "rb") as f:
        data = f.read()
    return data.count(b"\n")


# ---------------------------------------------------------------------------
# Walking a result tree from Python


class Walker:
    """Reads every property of every record, as a user going through the whole
    result would. Property names are looked up once per class."""

    def __init__(self):
        self.properties = {}

    def names(self, cls):
        names = self.properties.get(cls)
        if names is None:
            names = [n for n, v in vars(cls).items() if isinstance(v, property)]
            if hasattr(cls, "__members__"):  # an enumeration member, not a record
                names = []
            self.properties[cls] = names
        return names

    def walk(self, record):
        """Returns the number of records and values read."""
        count = 1
        for name in self.names(type(record)):
            value = getattr(record, name)
            if type(value) is list:
                for item in value:
                    count += self.walk(item) if self.names(type(item)) else 1
            elif self.names(type(value)):
                count += self.walk(value)
            else:
                count += 1
        return count


# ---------------------------------------------------------------------------
# Workers: one process per module


def dbc_worker(args):
    import cansig

    full, half = args.files
    size = os.path.getsize(full)
    reps = args.repetitions
    out = {"bytes": size}

    timed(out, "limit_s", reps, lambda: limit(full))
    db = timed(out, "parse_s", reps, lambda: cansig.DbcParser(full).parse())
    parser = cansig.DbcParser(full)
    parser.parse()
    out["findings"] = len(parser.get_diagnostics())
    out["messages"] = len(db.messages)
    out["signals"] = sum(len(m.signals) for m in db.messages)
    walker = Walker()
    out["walk_s"], out["walk_items"] = median_time(reps, lambda: walker.walk(db))

    # repr() of the file stays short; repr() of every message costs in proportion.
    half_db = cansig.DbcParser(half).parse()
    out["half_bytes"] = os.path.getsize(half)
    out["repr_len"] = len(repr(db))
    out["half_repr_len"] = len(repr(half_db))
    # Apart from the path and the count of messages, the two texts are the same.
    out["repr_same"] = all(
        repr(d).replace(d.filename, "").replace(f"messages_count={len(d.messages)}", "") ==
        repr(db).replace(db.filename, "").replace(f"messages_count={len(db.messages)}", "")
        for d in (half_db,))
    out["repr_file_s"], out["half_repr_file_s"] = median_times_alternating(
        reps, lambda: repr(db), lambda: repr(half_db))
    out["walk_growth_s"], out["half_walk_s"] = median_times_alternating(
        reps, lambda: walker.walk(db), lambda: walker.walk(half_db))
    out["repr_all_s"], out["half_repr_all_s"] = median_times_alternating(
        reps, lambda: sum(len(repr(m)) for m in db.messages),
        lambda: sum(len(repr(m)) for m in half_db.messages))
    del half_db

    if args.peer_repetitions > 0:
        import cantools

        load = lambda: cantools.database.load_file(full, strict=False)  # noqa: E731
        out["peer"] = f"cantools {cantools.__version__}"
        peer_db = timed(out, "peer_s", args.peer_repetitions, load)
        out["peer_messages"] = len(peer_db.messages)
        out["peer_signals"] = sum(len(m.signals) for m in peer_db.messages)
    print(json.dumps(out))


def ncf_worker(args):
    import lincap

    full, half = args.files
    reps = args.repetitions
    out = {"bytes": os.path.getsize(full), "half_bytes": os.path.getsize(half)}
    timed(out, "limit_s", reps, lambda: limit(full))
    ncf = timed(out, "parse_s", reps, lambda: lincap.NcfParser(full).parse())
    parser = lincap.NcfParser(full)
    parser.parse()
    out["findings"] = len(parser.get_diagnostics())
    out["nodes"] = len(ncf.nodes)
    walker = Walker()
    out["walk_s"], out["walk_items"] = median_time(reps, lambda: walker.walk(ncf))
    half_ncf = lincap.NcfParser(half).parse()
    out["walk_growth_s"], out["half_walk_s"] = median_times_alternating(
        reps, lambda: walker.walk(ncf), lambda: walker.walk(half_ncf))
    out["repr_all_s"], out["half_repr_all_s"] = median_times_alternating(
        reps, lambda: sum(len(repr(n)) for n in ncf.nodes),
        lambda: sum(len(repr(n)) for n in half_ncf.nodes))
    print(json.dumps(out))


# The child reports the high-water mark of its own address space (VmHWM). Its
# ru_maxrss would not do: Linux carries the parent's peak over into a child
# across fork and exec, so a big benchmark process would inflate the figure.
PARSE_ONLY = {
    "dbc": "import sys, cansig\nif len(sys.argv) > 1: cansig.DbcParser(sys.argv[1]).parse()\n",
    "ncf": "import sys, lincap\nif len(sys.argv) > 1: lincap.NcfParser(sys.argv[1]).parse()\n",
}
REPORT_PEAK = """
for line in open("/proc/self/status"):
    if line.startswith("VmHWM:"):
        print(int(line.split()[1]) * 1024)
"""


def peak_rss(kind, path=None):
    """Peak resident memory (bytes) of a child process that imports the module
    and, given a path, parses that file and nothing else."""
    command = [sys.executable, "-c", PARSE_ONLY[kind] + REPORT_PEAK] + ([path] if path else [])
    done = subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True)
    return int(done.stdout.split()[-1])


def peak_memory(kind, path, repetitions):
    base = statistics.median(peak_rss(kind) for _ in range(repetitions))
    peak = statistics.median(peak_rss(kind, path) for _ in range(repetitions))
    return peak, base


def worker_run(kind, files, args):
    command = [sys.executable, __file__, "--worker", kind, "--repetitions", str(args.repetitions),
               "--peer-repetitions", str(args.peer_repetitions), *files]
    done = subprocess.run(command, check=True, stdout=subprocess.PIPE, text=True)
    return json.loads(done.stdout.strip().splitlines()[-1])


def cpp_run(program, kind, path, repetitions):
    done = subprocess.run([program, kind, path, str(repetitions)], check=True,
                          stdout=subprocess.PIPE, text=True)
    return json.loads(done.stdout)


def lincap_parses():
    """lincap gets its NcfParser class in a later step of the project."""
    probe = "import lincap, sys; sys.exit(0 if hasattr(lincap, 'NcfParser') else 1)"
    return subprocess.run([sys.executable, "-c", probe], stderr=subprocess.DEVNULL).returncode == 0


# ---------------------------------------------------------------------------
# Report


def rate(bytes_, seconds):
    return f"{bytes_ / MB / seconds:8.1f} MB/s"


def row(label, seconds, bytes_, note="", best=None):
    """One figure: the median time and rate, the best run's rate if given."""
    best_text = f" (best {bytes_ / MB / best:6.1f})" if best else " " * 13
    print(f"  {label:<44} {seconds * 1e3:9.1f} ms {rate(bytes_, seconds)}{best_text}  {note}".rstrip())


def growth(label, full_s, half_s, full_bytes, half_bytes):
    size_ratio = full_bytes / half_bytes
    cost_ratio = full_s / half_s
    verdict = "linear" if 0.7 <= cost_ratio / size_ratio <= 1.4 else "NOT linear"
    print(f"  {label:<44} x{cost_ratio:4.2f} for x{size_ratio:4.2f} the size: {verdict}")


def report_memory(kind, path, size, repetitions):
    peak, base = peak_memory(kind, path, repetitions)
    extra = peak - base
    print(f"  {'peak RSS of a parse-only process':<44} {peak / MB:9.1f} MB  "
          f"(interpreter and module alone {base / MB:.1f} MB; parse adds {extra / MB:.1f} MB "
          f"= {extra / size:.2f} x the file)")


def report_dbc(result, cpp, args, full):
    size = result["bytes"]
    print(f"\nDBC  {os.path.relpath(full)}: {size / MB:.1f} MB, {result['messages']} messages, "
          f"{result['signals']} signals, {result['findings']} findings")
    row("limit: read the bytes + count line feeds", result["limit_s"], size,
        best=result["limit_s_best"])
    row("C++: DbcParser(path).parse()", cpp["parse_s"], size,
        f"(lexer alone {cpp['lex_mbps']:.0f} MB/s)", best=cpp["parse_best_s"])
    row("cansig.DbcParser(path).parse()", result["parse_s"], size,
        f"parse/limit time = {result['parse_s'] / result['limit_s']:.1f}", best=result["parse_s_best"])
    row(f"full walk from Python ({result['walk_items']} items)", result["walk_s"], size)
    if "peer_s" in result:
        row(f"{result['peer']}: load_file(strict=False)", result["peer_s"], size,
            f"peer/parse time = {result['peer_s'] / result['parse_s']:.0f}", best=result["peer_s_best"])
        print(f"  {'':<44} (peer read {result['peer_messages']} messages, "
              f"{result['peer_signals']} signals)")
    report_memory("dbc", full, size, args.memory_repetitions)
    same = "same text but path and count" if result["repr_same"] else "DIFFERENT TEXT"
    print(f"  {'repr(DbcFile) at half and full size':<44} {result['half_repr_len']} and "
          f"{result['repr_len']} characters ({same}); "
          f"{result['half_repr_file_s'] * 1e6:.1f} and {result['repr_file_s'] * 1e6:.1f} us")
    growth("full walk, half -> full size", result["walk_growth_s"], result["half_walk_s"], size,
           result["half_bytes"])
    growth("repr() of every message, half -> full", result["repr_all_s"], result["half_repr_all_s"],
           size, result["half_bytes"])


def report_ncf(result, cpp, args, full):
    size = cpp["bytes"]
    nodes = result["nodes"] if result else cpp["records"]
    findings = result["findings"] if result else cpp["findings"]
    print(f"\nNCF  {os.path.relpath(full)}: {size / MB:.1f} MB, {nodes} nodes, {findings} findings")
    if result:
        row("limit: read the bytes + count line feeds", result["limit_s"], size,
            best=result["limit_s_best"])
    row("C++: NcfParser(path).parse()", cpp["parse_s"], size,
        f"(lexer alone {cpp['lex_mbps']:.0f} MB/s)", best=cpp["parse_best_s"])
    if not result:
        print("  lincap has no NcfParser yet: the Python figures are left out.")
        return
    row("lincap.NcfParser(path).parse()", result["parse_s"], size,
        f"parse/limit time = {result['parse_s'] / result['limit_s']:.1f}", best=result["parse_s_best"])
    row(f"full walk from Python ({result['walk_items']} items)", result["walk_s"], size)
    report_memory("ncf", full, size, args.memory_repetitions)
    growth("full walk, half -> full size", result["walk_growth_s"], result["half_walk_s"], size,
           result["half_bytes"])
    growth("repr() of every node, half -> full", result["repr_all_s"], result["half_repr_all_s"],
           size, result["half_bytes"])


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--repetitions", type=int, default=7, help="runs per figure (median)")
    parser.add_argument("--peer-repetitions", type=int, default=3,
                        help="runs of the peer library (0: leave it out)")
    parser.add_argument("--memory-repetitions", type=int, default=3)
    parser.add_argument("--messages", type=int, default=16000, help="messages in the DBC file")
    parser.add_argument("--nodes", type=int, default=1500, help="node blocks in the NCF file")
    parser.add_argument("--reader-bench", help="the C++ timing program (benchmarks/reader_bench.cpp)")
    parser.add_argument("--only", choices=["dbc", "ncf"], help="measure one reader only")
    parser.add_argument("--worker", choices=["dbc", "ncf"], help=argparse.SUPPRESS)
    parser.add_argument("files", nargs="*", help=argparse.SUPPRESS)
    args = parser.parse_args()

    if args.worker == "dbc":
        return dbc_worker(args)
    if args.worker == "ncf":
        return ncf_worker(args)

    os.makedirs(DATA, exist_ok=True)
    print(f"Python {sys.version.split()[0]}; {args.repetitions} repetitions per figure, median "
          f"(and the best run's MB/s); {os.cpu_count()} cores")
    if args.only != "ncf":
        files = [os.path.join(DATA, f"bench-{n}.dbc") for n in (args.messages, args.messages // 2)]
        generate.write(files[0], generate.dbc_text(args.messages))
        generate.write(files[1], generate.dbc_text(args.messages // 2))
        cpp = cpp_run(args.reader_bench, "dbc", files[0], args.repetitions)
        report_dbc(worker_run("dbc", files, args), cpp, args, files[0])
    if args.only != "dbc":
        files = [os.path.join(DATA, f"bench-{n}.ncf") for n in (args.nodes, args.nodes // 2)]
        generate.write(files[0], generate.ncf_text(args.nodes))
        generate.write(files[1], generate.ncf_text(args.nodes // 2))
        cpp = cpp_run(args.reader_bench, "ncf", files[0], args.repetitions)
        result = worker_run("ncf", files, args) if lincap_parses() else None
        report_ncf(result, cpp, args, files[0])


if __name__ == "__main__":
    main()
