# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
"""The figures' medians against their goals: the table, the notes on how
each figure is taken, and the chart."""

import datetime
import os
import platform
import statistics
import subprocess
from typing import NamedTuple, Optional


class Goal(NamedTuple):
    limit: float
    strict: bool  # below the limit, rather than at most the limit
    chart_label: Optional[str] = None  # on the chart too when given

    def met(self, ratio):
        return ratio < self.limit if self.strict else ratio <= self.limit

    def text(self):
        return "%s %g" % ("<" if self.strict else "≤", self.limit)


# The program's ratio to what it is compared with, for each measure that has
# a goal; the table and the chart both read them from here.
GOALS = {
    "message": Goal(1.2, False, "Credit message\nvs bare Qt"),
    "window": Goal(1.3, False, "Window after dismissal\nvs bare Qt"),
    "page": Goal(1.0, True),
    "memory": Goal(1.05, False, "Memory (own pages) vs\ntwo-view Qt WebEngine"),
    "growth": Goal(1.2, True),
}


def percentile(values, fraction):
    ordered = sorted(values)
    rank = max(1, int(-(-fraction * len(ordered) // 1)))  # nearest rank
    return ordered[rank - 1]


def median(values):
    return statistics.median(values) if values else float("nan")


def ratio_text(value, goal):
    """Two decimals, or three where two would round onto the goal."""
    return "%.3f" % value if round(value, 2) == goal else "%.2f" % value


def goal_mark(met):
    return "yes" if met else "**no**"


def against_goal(ratios, key):
    """The ratio, goal and met cells of a measure's row."""
    goal = GOALS[key]
    return "%s | %s | %s" % (ratio_text(ratios[key], goal.limit), goal.text(),
                             goal_mark(goal.met(ratios[key])))


def version_of(args):
    try:
        return subprocess.run(args, capture_output=True, text=True, timeout=30).stdout.strip()
    except (OSError, subprocess.SubprocessError):
        return "?"


def per_process_rows(runs):
    """Median PSS per kind of process across rounds: [(kind, count, MiB)]."""
    kinds = {}
    for run in runs:
        per_kind = {}
        for _, kind, pss, _, _ in run["processes"]:
            count, total = per_kind.get(kind, (0, 0))
            per_kind[kind] = (count + 1, total + pss)
        for kind, value in per_kind.items():
            kinds.setdefault(kind, []).append(value)
    rows = []
    for kind, values in kinds.items():
        rows.append((kind, median([v[0] for v in values]), median([v[1] for v in values]) / 1024))
    return sorted(rows, key=lambda r: -r[2])


def report(results, args):
    """Returns the ratios, the table's lines and the per-process table's."""
    r = results
    floor_msg = median([s["message"] for s in r["floor"]])
    prog_msg = median([s["message"] for s in r["program"]])
    floor_win = median([s["window"] for s in r["floor"]])
    prog_win = median([s["window"] for s in r["program"]])
    page_prog = median(r["page_program"])
    page_chromium = median(r["page_chromium"])
    mem_prog = median([m["pss"] for m in r["mem_program"]])
    mem_floor = median([m["pss"] for m in r["mem_floor"]])
    mem_chromium = median([m["pss"] for m in r["mem_chromium"]])
    shared = any(m["shared"] for m in r["mem_program"] + r["mem_floor"] + r["mem_chromium"])
    own_prog = median([m["own_pss"] for m in r["mem_program"] if m["own_pss"] is not None])
    own_floor = median([m["own_pss"] for m in r["mem_floor"] if m["own_pss"] is not None])
    # The floor runs the same engine as other users of it on the machine, who
    # share its pages and lower its PSS: the goal is taken on the pages of
    # each one's own processes, where those can be read (as root).
    own = all(m["own_pss"] is not None for m in r["mem_program"] + r["mem_floor"])
    own_chromium = median([m["own_pss"] for m in r["mem_chromium"]
                           if m["own_pss"] is not None])
    idle_prog = median([m["idle_ms"] for m in r["mem_program"]])
    idle_prog_run = median([m["idle_run_ms"] for m in r["mem_program"]])
    idle_chromium = median([m["idle_ms"] for m in r["mem_chromium"]])
    idle_chromium_run = median([m["idle_run_ms"] for m in r["mem_chromium"]])
    req_med = median([median(l["request"]) for l in r["lookups"]])
    req_p95 = median([percentile(l["request"], 0.95) for l in r["lookups"]])
    load_med = median([median(l["loaded"]) for l in r["lookups"]])
    load_p95 = median([percentile(l["loaded"], 0.95) for l in r["lookups"]])
    last = args.lookups
    rss_10 = median([l["rss"][10][0] for l in r["lookups"]])
    rss_last = median([l["rss"][last][0] for l in r["lookups"]])
    main_10 = median([l["rss"][10][1] for l in r["lookups"]])
    main_last = median([l["rss"][last][1] for l in r["lookups"]])
    # The noise: what a bare Qt window takes when left alone.
    noise = median([i[0] for i in r["floor_idle"]])
    noise_run = median([i[1] for i in r["floor_idle"]])

    ratios = {
        "message": prog_msg / floor_msg, "window": prog_win / floor_win,
        "page": page_prog / page_chromium,
        "memory": own_prog / own_floor if own else mem_prog / mem_floor,
        "growth": rss_last / rss_10,
    }
    lines = [
        "| Measure | Qel HS | Compared with | Ratio | Goal | Met |",
        "| --- | ---: | ---: | ---: | --- | --- |",
        "| Start-up: launch → credit message mapped | %.0f ms | %.0f ms (bare Qt) | %s |"
        % (prog_msg, floor_msg, against_goal(ratios, "message")),
        "| Start-up: dismissal → lookup window mapped | %.1f ms | %.1f ms (bare Qt) | %s |"
        % (prog_win, floor_win, against_goal(ratios, "window")),
        "| Launch → first lookup's page loaded | %.0f ms | %.0f ms (Chromium --app) | %s |"
        % (page_prog, page_chromium, against_goal(ratios, "page")),
    ] + ([
        "| Memory, both panels showing a page (distinct pages in use by each one's own "
        "processes) | %.0f MiB | %.0f MiB (two-view Qt WebEngine) | %s |"
        % (own_prog, own_floor, against_goal(ratios, "memory")),
        "| Same, as PSS of all processes%s | %.0f MiB | %.0f MiB | %.2f | | |"
        % (" ¹" if shared else "", mem_prog, mem_floor, mem_prog / mem_floor),
        "| Same as the first, against Chromium | %.0f MiB | %.0f MiB (Chromium, 2 windows) "
        "| %.2f | | |" % (own_prog, own_chromium, own_prog / own_chromium),
    ] if own else [
        "| Memory, both panels showing a page (PSS, all processes)%s | %.0f MiB | %.0f MiB "
        "(two-view Qt WebEngine) | %s |"
        % (" ¹" if shared else "", mem_prog, mem_floor, against_goal(ratios, "memory")),
        "| Same as the first, against Chromium | %.0f MiB | %.0f MiB (Chromium, 2 windows) "
        "| %.2f | | |" % (mem_prog, mem_chromium, mem_prog / mem_chromium),
    ]) + [
        "| Lookup: Enter → request at the sample site, median / p95 | %.1f / %.1f ms "
        "| | | | |" % (req_med, req_p95),
        "| Lookup: Enter → page loaded, median / p95 | %.1f / %.1f ms | | | | |"
        % (load_med, load_p95),
        "| Idle: CPU over %g s, both pages shown (utime+stime; scheduler's count) "
        "| %.0f ms (%.1f ms) | %.0f ms (%.1f ms) (Chromium) | | 0 beyond noise: %.0f ms "
        "(%.1f ms), bare Qt window | %s |"
        % (args.idle, idle_prog, idle_prog_run, idle_chromium, idle_chromium_run, noise,
           noise_run, goal_mark(idle_prog <= noise)),
        "| Growth: RSS after %d lookups vs after 10 (all processes) | %.0f MiB | %.0f MiB "
        "| %s |" % (last, rss_last, rss_10, against_goal(ratios, "growth")),
        "| Growth: RSS of the main process, same | %.0f MiB | %.0f MiB | %.2f | | |"
        % (main_last, main_10, main_last / main_10),
    ]
    if shared:
        lines += ["", "¹ Other users of the web engine ran on this machine during some "
                  "memory measures; pages shared with them lower PSS. The distinct pages of "
                  "each one's own processes do not depend on them."]
    processes = ["| Program | Process | Count | PSS |", "| --- | --- | ---: | ---: |"]
    for label, runs in (("Qel HS", r["mem_program"]), ("Two-view Qt WebEngine", r["mem_floor"]),
                        ("Chromium", r["mem_chromium"])):
        for kind, count, mib in per_process_rows(runs):
            processes.append("| %s | %s | %g | %.1f MiB |" % (label, kind, count, mib))
    return ratios, lines, processes


def results_text(args, table, processes, seconds):
    """The whole of the results file: what ran, the tables, how it measures."""
    qt_version = version_of(["dpkg-query", "-W", "-f=${Version}", "libqt6webenginecore6"])
    chromium_version = version_of(["chromium", "--version"]).splitlines()
    heading = [
        "# Benchmark results",
        "",
        "Medians of %d rounds (start-up: of %d runs each, %d a round), %s, from "
        "`scripts/bench` (%.0f s). Machine: %d cores, %s; Qt WebEngine %s; %s." % (
            args.rounds, args.rounds * args.startup_runs, args.startup_runs,
            datetime.date.today().isoformat(), seconds,
            os.cpu_count(), platform.machine(), qt_version,
            chromium_version[-1] if chromium_version else "Chromium ?"),
        "",
    ]
    notes = [
        "",
        "Memory by process, both pages shown (median of the rounds):",
        "",
    ] + processes + [
        "",
        "How it is measured. Times are CLOCK_MONOTONIC. Windows are seen being mapped from "
        "outside the programs, by an X client watching the root window; keys and clicks go "
        "in through XTest. All web traffic goes to the sample site on this machine, which "
        "notes when each request arrives and adds a script to each page it serves: once the "
        "page's load event has fired, it asks the site for a marker address, and that is "
        "\"loaded\". The bare Qt program shows the "
        "same message, then a plain window of the lookup window's size. The two-view Qt "
        "WebEngine program is the floor for memory: two views of the panels' size side by "
        "side, each with a renderer of its own as in the program, showing the same two "
        "pages on the engine's default settings and the program's software rendering. "
        "For start-up the "
        "message is dismissed once the program has gone quiet (the engine loads while the "
        "message shows); for the first page everything goes as fast as the program takes "
        "it: Enter as soon as the message is mapped, a click into the name box once it "
        "shows, typing once it has cleared. Chromium starts with a fresh profile each time. "
        "Memory and idle CPU are taken %g s after the last page loaded, once the pages' "
        "garbage collection is over; the name box keeps the focus, as after a lookup. "
        "Lookup figures are over the first %d of %d lookups (select all, type, Enter), "
        "alternating two names in one panel, each waiting for its page. Environment: %s."
        % (args.settle, args.latency_lookups, args.lookups,
           "QTWEBENGINE_CHROMIUM_FLAGS=%s, set by the caller" % os.environ[
               "QTWEBENGINE_CHROMIUM_FLAGS"]
           if "QTWEBENGINE_CHROMIUM_FLAGS" in os.environ else "the program's own defaults"),
    ]
    return "\n".join(heading + table + notes) + "\n"


def chart(ratios, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    shown = [key for key, goal in GOALS.items() if goal.chart_label]
    labels = [GOALS[key].chart_label for key in shown]
    values = [ratios[key] for key in shown]
    goals = [GOALS[key].limit for key in shown]
    fig, ax = plt.subplots(figsize=(6.4, 3.8), dpi=100)
    colors = ["#3a7d44" if GOALS[key].met(v) else "#b3412f" for key, v in zip(shown, values)]
    bars = ax.bar(range(len(shown)), values, color=colors, width=0.5)
    for i, goal in enumerate(goals):
        ax.hlines(goal, i - 0.33, i + 0.33, colors="black", linestyles="dashed", linewidth=1.5)
        ax.annotate("goal %g" % goal, (i - 0.33, goal), xytext=(0, -11),
                    textcoords="offset points", fontsize=8, ha="left",
                    bbox=dict(boxstyle="square,pad=0.1", fc="white", ec="none", alpha=0.8))
    for bar, value, goal in zip(bars, values, goals):
        ax.annotate(ratio_text(value, goal), (bar.get_x() + bar.get_width() / 2, value),
                    xytext=(0, 3), textcoords="offset points", ha="center", fontsize=9)
    ax.set_xticks(range(len(shown)), labels, fontsize=9)
    ax.set_ylabel("ratio (lower is better)")
    ax.set_ylim(0, max(values + goals) * 1.2)
    ax.set_title("Qel High Score Lookup: start-up and memory ratios")
    fig.tight_layout()
    fig.savefig(path)
