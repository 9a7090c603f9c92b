#!/usr/bin/env python3
"""Turns the JSON of qf_core_bench (run with --benchmark_repetitions and
--benchmark_out=FILE) into the Markdown table of docs/performance.md: time
per parameter and throughput of each benchmark by size, and the linearity
ratio (time per parameter at 100k over that at 1k). The statistic is "min"
(the least disturbed repetition); given several runs, the least of them.

    bench_table.py [--statistic min|median|mean] core_bench.json..."""
import argparse
import json
import re
from collections import defaultdict


def main(paths, statistic):
    name = re.compile(r"BM_(\w+)/group:(\d)/params:(\d+)_" + statistic + "$")
    benchmarks = []
    for path in paths:
        with open(path) as f:
            benchmarks += json.load(f)["benchmarks"]
    rows = defaultdict(dict)  # (benchmark, layout) -> params -> (ns per param, MB/s)
    for b in benchmarks:
        match = name.match(b["name"])
        if not match:
            continue
        bench, group, params = match.group(1), match.group(2) == "1", int(match.group(3))
        # Throughput from the time, so that both columns come from one repetition.
        row = rows[(bench, "group" if group else "flat")]
        figure = (b["per_param"] * 1e9, b["file_bytes"] / (b["per_param"] * params) / 1e6)
        if params not in row or figure[0] < row[params][0]:
            row[params] = figure
    sizes = sorted({p for r in rows.values() for p in r})
    print("| benchmark | layout | " + " | ".join(f"{p // 1000}k: ns/param, MB/s" for p in sizes)
          + " | 100k / 1k |")
    print("|---|---|" + "---|" * len(sizes) + "---|")
    for (bench, layout), by_size in rows.items():
        cells = [f"{by_size[p][0]:.0f}, {by_size[p][1]:.0f}" if p in by_size else "" for p in sizes]
        ratio = by_size[sizes[-1]][0] / by_size[sizes[0]][0]
        print(f"| {bench} | {layout} | " + " | ".join(cells) + f" | {ratio:.2f} |")


if __name__ == "__main__":
    parser = argparse.ArgumentParser(usage=__doc__)
    parser.add_argument("--statistic", default="min", choices=["min", "median", "mean"])
    parser.add_argument("paths", nargs="+")
    arguments = parser.parse_args()
    main(arguments.paths, arguments.statistic)
