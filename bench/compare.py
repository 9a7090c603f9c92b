#!/usr/bin/env python3
"""Compares, in one run on the same generated files, the whole process
`qfparams convert` with Python's configparser reading and writing the file, a
reader and writer on inih that builds nothing, and `cat`, the floor. Prints the
median wall time of several runs, the ratio to qfparams and the peak memory
(GNU time's maximum resident set size).

    bench/compare.py [--build build/bench] [--params 100000] [--runs 5] [--seed 7]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def run_once(command, stdout_path):
    """Wall time in seconds and peak RSS in KiB of one run under GNU time."""
    with tempfile.NamedTemporaryFile("r", suffix=".time") as report:
        with open(stdout_path, "wb") if stdout_path else open(os.devnull, "wb") as out:
            start = time.perf_counter()
            subprocess.run(["/usr/bin/time", "-v", "-o", report.name] + command,
                           stdout=out, check=True)
            elapsed = time.perf_counter() - start
        peak = next(int(line.split(":")[1]) for line in report
                    if "Maximum resident set size" in line)
    return elapsed, peak


def measure(command, runs, stdout_path=None):
    results = [run_once(command, stdout_path) for _ in range(runs)]
    return statistics.median(r[0] for r in results), max(r[1] for r in results)


def compare(source, target):
    with open(source, "rb") as f:
        original = f.read()
    with open(target, "rb") as f:
        written = f.read()
    if written == original:
        return "same bytes"
    # configparser ends every section with a blank line.
    if written.replace(b"\n\n", b"\n") == original:
        return "same but blank lines"
    return "DIFFERENT"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "bench"))
    parser.add_argument("--params", type=int, default=100_000)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()

    qfgen = os.path.join(args.build, "bench", "qfgen")
    inih = os.path.join(args.build, "bench", "inih_convert")
    qfload = os.path.join(args.build, "bench", "qfload")
    qfparams = os.path.join(args.build, "src", "cli", "qfparams")
    for tool in (qfgen, inih, qfload, qfparams):
        if not os.access(tool, os.X_OK):
            sys.exit(f"missing {tool}: build with -DQF_BUILD_BENCH=ON first")
    configparser = [sys.executable, os.path.join(HERE, "configparser_convert.py")]

    work = tempfile.mkdtemp(prefix="qf-compare-")
    try:
        print(f"{args.params} parameters, seed {args.seed}, median of {args.runs} runs, "
              f"files in {work}")
        print(f"{'layout':7} {'program':22} {'time s':>9} {'x qfparams':>11} "
              f"{'peak MiB':>9} {'x file':>7}  output")
        for layout, flag, model in (("flat", [], "QF7A"), ("group", ["--group"], "QF7B")):
            source = os.path.join(work, f"{layout}.ini")
            subprocess.run([qfgen] + flag + ["--params", str(args.params), "--seed",
                                             str(args.seed), source], check=True)
            size = os.path.getsize(source)
            target = os.path.join(work, f"{layout}.out")
            programs = [
                ("qfparams convert", [qfparams, "convert", "--model", model, source, target],
                 None),
                ("configparser", configparser + [source, target], None),
                ("inih (no tree)", [inih, source, target], None),
                ("cat (floor)", ["cat", source], target),
                # Reading alone: the editor's load against a parse that builds nothing.
                ("qfload (load only)", [qfload] + flag + [source], None),
                ("inih (parse only)", [inih, source, "-"], None),
            ]
            base = None
            for name, command, stdout_path in programs:
                seconds, peak_kib = measure(command, args.runs, stdout_path)
                base = base or seconds
                same = compare(source, target) if os.path.exists(target) else ""
                if os.path.exists(target):
                    os.remove(target)
                print(f"{layout:7} {name:22} {seconds:9.4f} {seconds / base:11.2f} "
                      f"{peak_kib / 1024:9.1f} {peak_kib * 1024 / size:7.2f}  {same}")
            print(f"{layout:7} file size {size / 2**20:.1f} MiB")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
