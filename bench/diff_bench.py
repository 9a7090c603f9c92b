#!/usr/bin/env python3
"""Measures `qfparams diff` of two generated files against loading the same two
files (`qfload`, which keeps both trees as a comparison must), whole processes:
the least wall time and the least processor time (user and system) of several
runs, and the peak memory (GNU time's maximum resident set size). Budget: the
diff under 2x the time and 2x the memory.

    bench/diff_bench.py [--build build/bench] [--params 100000] [--runs 5] [--seed 7]

Cases, each on files of --params parameters made by qfgen:
  equal, other layout  a group file against its conversion to the flat layout
  1% values edited     a group file against a copy with every 100th value changed
  flat, 1% edited      the same in the flat layout
  unrelated            two group files of different seeds: almost every record
                       is only in one of them (the longest output), text and JSON
"""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def run_once(command):
    """Wall time and processor time in seconds, peak RSS in KiB, the summary and
    the size of the output of one run."""
    with tempfile.NamedTemporaryFile("r", suffix=".time") as report, \
            tempfile.TemporaryFile() as out:
        start = time.perf_counter()
        result = subprocess.run(["/usr/bin/time", "-v", "-o", report.name] + command,
                                stdout=out)
        elapsed = time.perf_counter() - start
        if result.returncode not in (0, 1):
            sys.exit(f"{command} failed with status {result.returncode}")
        lines = report.readlines()
        peak = next(int(line.split(":")[1]) for line in lines
                    if "Maximum resident set size" in line)
        cpu = sum(float(line.split(":")[1]) for line in lines
                  if "User time" in line or "System time" in line)
        size = out.seek(0, os.SEEK_END)
        out.seek(0)
        head = out.read(1000).decode("utf-8", "replace")
        out.seek(max(0, size - 400))
        last_line = out.read().decode("utf-8", "replace").rstrip("\n").split("\n")[-1]
    # The text's last line, or the summary near the start of the JSON document.
    json_summary = re.search(r'"summary":(\{[^}]*\})', head) if head.startswith("{") else None
    return elapsed, cpu, peak, json_summary.group(1) if json_summary else last_line, size


def measure(command, runs):
    """Least wall time, least processor time, largest peak, summary, output size."""
    results = [run_once(command) for _ in range(runs)]
    return (min(r[0] for r in results), min(r[1] for r in results),
            max(r[2] for r in results), results[0][3], results[0][4])


def edit_values(source, target, every):
    """Copies source, appending "1" to every `every`-th Value line."""
    count = 0
    with open(source, "rb") as f, open(target, "wb") as out:
        for line in f:
            if line.startswith(b"Value="):
                count += 1
                if count % every == 0:
                    line = line.rstrip(b"\n") + b"1\n"
            out.write(line)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--build", default=os.path.join(ROOT, "build", "bench"))
    parser.add_argument("--params", type=int, default=100_000)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--seed", type=int, default=7)
    args = parser.parse_args()

    qfgen = os.path.join(args.build, "bench", "qfgen")
    qfload = os.path.join(args.build, "bench", "qfload")
    qfparams = os.path.join(args.build, "src", "cli", "qfparams")
    for tool in (qfgen, qfload, qfparams):
        if not os.access(tool, os.X_OK):
            sys.exit(f"missing {tool}: build with -DQF_BUILD_BENCH=ON first")

    work = tempfile.mkdtemp(prefix="qf-diff-")
    try:
        def path(name):
            return os.path.join(work, name)

        def generate(name, group, seed):
            flag = ["--group"] if group else []
            subprocess.run([qfgen] + flag + ["--params", str(args.params), "--seed", str(seed),
                                             path(name)], check=True)

        generate("group.ini", True, args.seed)
        generate("flat.ini", False, args.seed)
        generate("other.ini", True, args.seed + 1)
        subprocess.run([qfparams, "convert", "--to", "QF7A", path("group.ini"),
                        path("group-as-flat.ini")], check=True)
        edit_values(path("group.ini"), path("group-edited.ini"), 100)
        edit_values(path("flat.ini"), path("flat-edited.ini"), 100)

        g, f = ["--group"], []
        cases = [
            ("equal, other layout", ["--model", "QF7B", "--model2", "QF7A"],
             "group.ini", g, "group-as-flat.ini", f),
            ("1% values edited", [], "group.ini", g, "group-edited.ini", g),
            ("flat, 1% edited", [], "flat.ini", f, "flat-edited.ini", f),
            ("unrelated", [], "group.ini", g, "other.ini", g),
            ("unrelated, --json", ["--json"], "group.ini", g, "other.ini", g),
        ]
        print(f"{args.params} parameters, seed {args.seed}, least time of {args.runs} runs, "
              f"files in {work}")
        print(f"{'case':22} {'diff s':>7} {'load s':>7} {'x time':>7} {'diff cpu':>9} "
              f"{'load cpu':>9} {'x cpu':>6} {'diff MiB':>9} {'load MiB':>9} {'x mem':>6} "
              f"{'out MiB':>8}  summary")
        for name, options, first, first_flag, second, second_flag in cases:
            diff = measure([qfparams, "diff"] + options + [path(first), path(second)], args.runs)
            load = measure([qfload] + first_flag + [path(first)] + second_flag + [path(second)],
                           args.runs)
            print(f"{name:22} {diff[0]:7.3f} {load[0]:7.3f} {diff[0] / load[0]:7.2f} "
                  f"{diff[1]:9.3f} {load[1]:9.3f} {diff[1] / load[1]:6.2f} "
                  f"{diff[2] / 1024:9.1f} {load[2] / 1024:9.1f} {diff[2] / load[2]:6.2f} "
                  f"{diff[4] / 2**20:8.1f}  {diff[3]}")
        for name in ("group.ini", "flat.ini"):
            print(f"{name} {os.path.getsize(path(name)) / 2**20:.1f} MiB")
    finally:
        shutil.rmtree(work)


if __name__ == "__main__":
    main()
