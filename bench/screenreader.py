# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
"""What keeping accessibility on costs the program where no screen reader
runs: its start-up, its memory and idle CPU with both pages shown, and the
CPU time of a lookup, in three settings. On a session bus whose
accessibility bus is not running, where the program's accessibility stays
dormant (as it did everywhere without a screen reader before it was kept
on); on a session bus with the desktop's accessibility bus but no screen
reader, the usual desktop, where Qt exposes the controls and the engine
builds the pages' accessibility trees; and with a screen reader's status
set on that bus, as Orca sets it.
"""

import contextlib
import datetime
import os
import shutil
import subprocess
import tempfile

from events import log
from procstats import run_ns_since, thread_run_ns, wait_quiet
from report import median
from scenarios import NAME_BOX, NAMES

SETTINGS = (("dormant", "no accessibility bus"),
            ("off", "accessibility bus, no screen reader"),
            ("on", "screen reader running"))
# Lookups whose CPU time is taken, after a first one.
CPU_LOOKUPS = 10
HEADING = "## Screen reader"


class AccessibilityBus:
    """A session bus of the bench's own, on which the desktop's
    accessibility bus is started on demand, as in a desktop session."""

    def __init__(self, home, start=True):
        self.home = tempfile.mkdtemp(prefix="screenreader-", dir=home)
        env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=self.home)
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, text=True, env=env)
        self.address = self.daemon.stdout.readline().strip()
        if not self.address:
            raise RuntimeError("the session bus did not start")
        self.env = dict(env, DBUS_SESSION_BUS_ADDRESS=self.address)
        if start:
            self.call("org.a11y.Bus.GetAddress")

    def call(self, *args):
        subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                        "/org/a11y/bus"] + list(args), env=self.env, check=True,
                       stdout=subprocess.DEVNULL)

    def set_screen_reader(self, on):
        for name in ("IsEnabled", "ScreenReaderEnabled"):
            self.call("org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                      "string:" + name, "variant:boolean:%s" % ("true" if on else "false"))

    def close(self):
        # The accessibility bus ends with the session bus it serves.
        self.daemon.terminate()
        self.daemon.wait(30)
        shutil.rmtree(self.home, ignore_errors=True)


@contextlib.contextmanager
def program_environment(bench, bus_address):
    """The program runs on the bus at bus_address."""
    saved = bench.env_qt
    bench.env_qt = dict(saved, DBUS_SESSION_BUS_ADDRESS=bus_address)
    try:
        yield
    finally:
        bench.env_qt = saved


def lookup_cpu(bench):
    """CPU time of all the program's processes per lookup, in ms, over
    CPU_LOOKUPS lookups in one panel after a first one, each waiting for its
    page."""
    launched = bench.start(bench.launch_program)
    try:
        _, _, window = bench.open_lookup_window(launched)
        bench.look_up(window, NAME_BOX, NAMES[0], first=True)
        wait_quiet(launched.pid)
        before = {p: thread_run_ns(p) for p in launched.processes()}
        for i in range(CPU_LOOKUPS):
            bench.look_up(window, NAME_BOX, NAMES[(i + 1) % 2])
        ns = sum(run_ns_since(p, before.get(p, {})) for p in launched.processes())
        return ns / CPU_LOOKUPS / 1e6
    finally:
        launched.stop()


def measure(bench, args):
    """Per setting, the start-up figures, the memory figures and the CPU time
    per lookup of each round."""
    results = {key: {"startup": [], "memory": [], "lookup_ms": []} for key, _ in SETTINGS}
    dormant = AccessibilityBus(bench.work, start=False)
    bus = AccessibilityBus(bench.work)
    try:
        log("screen reader: warming up")
        bench.startup("program")
        for round_ in range(1, args.rounds + 1):
            log("screen reader: round %d of %d" % (round_, args.rounds))
            for key, _ in SETTINGS:
                if key != "dormant":
                    bus.set_screen_reader(key == "on")
                address = dormant.address if key == "dormant" else bus.address
                with program_environment(bench, address):
                    for _ in range(args.startup_runs):
                        results[key]["startup"].append(bench.startup("program"))
                    results[key]["memory"].append(bench.both_pages_program())
                    results[key]["lookup_ms"].append(lookup_cpu(bench))
                log("  %s: start-up %s; PSS %.0f MiB; idle %.0f ms; lookup %.0f ms CPU" % (
                    key, results[key]["startup"][-1], results[key]["memory"][-1]["pss"],
                    results[key]["memory"][-1]["idle_run_ms"], results[key]["lookup_ms"][-1]))
    finally:
        bus.close()
        dormant.close()
    return results


def table(results, idle_seconds):
    """The section's lines: each setting's medians, and the ratios."""
    figures = {}
    for key, _ in SETTINGS:
        r = results[key]
        own = [m["own_pss"] for m in r["memory"]]
        figures[key] = {
            "message": median([s["message"] for s in r["startup"]]),
            "window": median([s["window"] for s in r["startup"]]),
            "memory": median(own) if None not in own else median([m["pss"] for m in r["memory"]]),
            "idle": median([m["idle_run_ms"] for m in r["memory"]]),
            "lookup": median(r["lookup_ms"]),
        }
    own = all(m["own_pss"] is not None for key, _ in SETTINGS for m in results[key]["memory"])
    rows = (("Start-up: launch → credit message mapped", "message", "%.0f ms"),
            ("Start-up: dismissal → lookup window mapped", "window", "%.1f ms"),
            ("Memory, both panels showing a page (%s)" %
             ("distinct pages in use by the program's own processes" if own
              else "PSS, all processes"), "memory", "%.0f MiB"),
            ("Idle CPU over %.0f s, both panels showing a page" % idle_seconds, "idle", "%.0f ms"),
            ("CPU time per lookup, all processes", "lookup", "%.0f ms"))
    lines = [
        HEADING,
        "",
        "| Measure | " + " | ".join(label for _, label in SETTINGS) +
        " | Ratio: accessibility on / dormant | Ratio: screen reader / no screen reader |",
        "| --- | ---: | ---: | ---: | ---: | ---: |",
    ]
    for label, key, unit in rows:
        f = {setting: figures[setting][key] for setting, _ in SETTINGS}
        lines.append("| %s | %s | %.2f | %.2f |" % (
            label, " | ".join(unit % f[setting] for setting, _ in SETTINGS),
            f["off"] / f["dormant"] if f["dormant"] else float("nan"),
            f["on"] / f["off"] if f["off"] else float("nan")))
    lines += [
        "",
        "Medians of %d rounds (start-up: of %d runs each), %s, taken as the main "
        "measures are; the program keeps its accessibility on at every start. Each setting "
        "has a session bus of the bench's; \"no accessibility bus\" is one on which the "
        "desktop's accessibility bus (at-spi-bus-launcher) is not running, where the "
        "program's accessibility stays dormant; in the others it runs. The screen reader "
        "is its status, IsEnabled and ScreenReaderEnabled set as Orca sets them, with "
        "nothing reading the pages. CPU per lookup: the mean over %d lookups (select all, "
        "type, Enter, the page loaded) after a first one."
        % (len(results["on"]["memory"]), len(results["on"]["startup"]),
           datetime.date.today().isoformat(), CPU_LOOKUPS),
    ]
    return lines


def replace_section(text, lines):
    """The results file's text with this section put in place of its last
    version, or added at its end."""
    start = text.find("\n" + HEADING + "\n")
    if start >= 0:
        end = text.find("\n## ", start + 1)
        text = text[:start + 1] + (text[end + 1:] if end >= 0 else "")
    return text.rstrip("\n") + "\n\n" + "\n".join(lines) + "\n"
