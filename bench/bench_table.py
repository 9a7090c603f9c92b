#!/usr/bin/env python3
"""Turns the JSON of qf_core_bench (run with --benchmark_repetitions and
--benchmark_out=FILE) into the Markdown table of docs/performance.md: time
per parameter and throughput of each benchmark by size, and the linearity
ratio (time per parameter at 100k over that at 1k). The statistic is "min"
(the least disturbed repetition) unless another is named.

    bench_table.py core_bench.json [min|median|mean]"""
import json
import re
import sys
from collections import defaultdict

def main(path, statistic="min"):
    name = re.compile(r"BM_(\w+)/group:(\d)/params:(\d+)_" + statistic + "$")
    with open(path) as f:
        report = json.load(f)
    rows = defaultdict(dict)  # (benchmark, layout) -> params -> (ns per param, MB/s)
    for b in report["benchmarks"]:
        match = name.match(b["name"])
        if not match:
            continue
        bench, group, params = match.group(1), match.group(2) == "1", int(match.group(3))
        # Throughput from the time, so that both columns come from one repetition.
        rows[(bench, "group" if group else "flat")][params] = (
            b["per_param"] * 1e9, b["file_bytes"] / (b["per_param"] * params) / 1e6)
    sizes = sorted({p for r in rows.values() for p in r})
    print("| benchmark | layout | " + " | ".join(f"{p // 1000}k: ns/param, MB/s" for p in sizes)
          + " | 100k / 1k |")
    print("|---|---|" + "---|" * len(sizes) + "---|")
    for (bench, layout), by_size in rows.items():
        cells = [f"{by_size[p][0]:.0f}, {by_size[p][1]:.0f}" if p in by_size else "" for p in sizes]
        ratio = by_size[sizes[-1]][0] / by_size[sizes[0]][0]
        print(f"| {bench} | {layout} | " + " | ".join(cells) + f" | {ratio:.2f} |")


if __name__ == "__main__":
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    main(*sys.argv[1:])
