#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
"""Measures Qel High Score Lookup against floor programs and Chromium.

Run by scripts/bench, which builds everything and starts a display of its
own; see there. Every web request goes to the sample site on this machine,
which notes when each request arrives and when each page it served has
loaded. The X server is watched from outside by xwatch, which also types and
clicks through XTest, so that all times share CLOCK_MONOTONIC.

The parts: xdriver (xwatch), samplesite, procstats (/proc), scenarios (the
measures), screenreader (the same with and without a screen reader), report
(goals, table, chart) and layout (where to click).
"""

import argparse
import time

import screenreader
from events import log
from procstats import become_subreaper
from report import chart, report, results_text
from scenarios import Bench


def arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--floor", required=True)
    parser.add_argument("--engine-floor", required=True)
    parser.add_argument("--sample-site", required=True)
    parser.add_argument("--xwatch", required=True)
    parser.add_argument("--results", required=True)
    parser.add_argument("--chart", required=True)
    parser.add_argument("--rounds", type=int, default=5)
    parser.add_argument("--startup-runs", type=int, default=3,
                        help="start-up measures per round, for each program")
    parser.add_argument("--lookups", type=int, default=1000)
    parser.add_argument("--latency-lookups", type=int, default=100)
    parser.add_argument("--idle", type=float, default=10.0)
    parser.add_argument("--settle", type=float, default=30.0)
    parser.add_argument("--foreign-wait", type=float, default=180.0)
    parser.add_argument("--screen-reader-only", action="store_true",
                        help="only the screen reader's measures, put in place of their "
                             "section of the results")
    return parser.parse_args()


def measure(bench, args):
    results = {k: [] for k in ("program", "floor", "floor_idle", "page_program", "page_chromium",
                               "mem_program", "mem_floor", "mem_chromium", "lookups")}
    log("warming up")
    bench.startup("program")
    bench.startup("floor")
    bench.first_page_chromium()
    for round_ in range(1, args.rounds + 1):
        log("round %d of %d" % (round_, args.rounds))
        # Start-up takes a couple of seconds and varies most from run to
        # run: it is taken several times a round, the two in turn.
        for _ in range(args.startup_runs):
            results["program"].append(bench.startup("program"))
            results["floor"].append(bench.startup("floor"))
        results["floor_idle"].append(bench.floor_idle())
        results["page_program"].append(bench.first_page_program())
        results["page_chromium"].append(bench.first_page_chromium())
        results["mem_program"].append(bench.both_pages_program())
        results["mem_floor"].append(bench.both_pages_floor())
        results["mem_chromium"].append(bench.both_pages_chromium())
        results["lookups"].append(bench.lookups())
        log("  start-up %s / floor %s; first page %.0f / %.0f ms; PSS %.0f / %.0f / %.0f MiB; "
            "idle %.0f / %.0f ms; RSS %s" % (
                results["program"][-1], results["floor"][-1],
                results["page_program"][-1], results["page_chromium"][-1],
                results["mem_program"][-1]["pss"], results["mem_floor"][-1]["pss"],
                results["mem_chromium"][-1]["pss"],
                results["mem_program"][-1]["idle_ms"],
                results["mem_chromium"][-1]["idle_ms"], results["lookups"][-1]["rss"]))
    return results


def main():
    become_subreaper()
    args = arguments()
    bench = Bench(args)
    began = time.monotonic()
    try:
        results = None if args.screen_reader_only else measure(bench, args)
        reader = screenreader.table(screenreader.measure(bench, args), args.idle)
    finally:
        bench.close()

    if results is None:
        with open(args.results) as f:
            text = f.read()
    else:
        ratios, table, processes = report(results, args)
        text = results_text(args, table, processes, time.monotonic() - began)
        chart(ratios, args.chart)
        print("\n".join(table + [""] + processes + [""]))
    with open(args.results, "w") as f:
        f.write(screenreader.replace_section(text, reader))
    print("\n".join(reader))


if __name__ == "__main__":
    main()
