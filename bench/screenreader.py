# SPDX-License-Identifier: MIT
"""What a screen reader costs the program, and what its absence costs: the
program's start-up and its memory with both pages shown, in three settings.
With no session bus (as the main measures run); on a session bus with the
desktop's accessibility bus but no screen reader, the usual desktop; and with
a screen reader's status set on that bus, as Orca sets it, so that the
program has the web engine build the pages' accessibility trees.
"""

import contextlib
import datetime
import os
import shutil
import subprocess
import tempfile

from events import log
from report import median

SETTINGS = (("none", "no session bus"),
            ("off", "accessibility bus, no screen reader"),
            ("on", "screen reader running"))
HEADING = "## Screen reader"


class AccessibilityBus:
    """A session bus of the bench's own, on which the desktop's
    accessibility bus is started on demand, as in a desktop session."""

    def __init__(self, home):
        self.home = tempfile.mkdtemp(prefix="screenreader-", dir=home)
        env = dict(os.environ, HOME=self.home, XDG_RUNTIME_DIR=self.home)
        self.daemon = subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=1"],
            stdout=subprocess.PIPE, text=True, env=env)
        self.address = self.daemon.stdout.readline().strip()
        if not self.address:
            raise RuntimeError("the session bus did not start")
        self.env = dict(env, DBUS_SESSION_BUS_ADDRESS=self.address)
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
    """The program runs on the bus at bus_address, or on none."""
    saved = bench.env_qt
    bench.env_qt = dict(saved)
    bench.env_qt.pop("DBUS_SESSION_BUS_ADDRESS", None)
    if bus_address:
        bench.env_qt["DBUS_SESSION_BUS_ADDRESS"] = bus_address
    try:
        yield
    finally:
        bench.env_qt = saved


def measure(bench, args):
    """Per setting, the start-up figures and the memory figures of each round."""
    results = {key: {"startup": [], "memory": []} for key, _ in SETTINGS}
    bus = AccessibilityBus(bench.work)
    try:
        log("screen reader: warming up")
        bench.startup("program")
        for round_ in range(1, args.rounds + 1):
            log("screen reader: round %d of %d" % (round_, args.rounds))
            for key, _ in SETTINGS:
                if key != "none":
                    bus.set_screen_reader(key == "on")
                with program_environment(bench, None if key == "none" else bus.address):
                    for _ in range(args.startup_runs):
                        results[key]["startup"].append(bench.startup("program"))
                    results[key]["memory"].append(bench.both_pages_program())
                log("  %s: start-up %s; PSS %.0f MiB" % (
                    key, results[key]["startup"][-1], results[key]["memory"][-1]["pss"]))
    finally:
        bus.close()
    return results


def table(results):
    """The section's lines: each setting's medians, and the ratios."""
    figures = {}
    for key, _ in SETTINGS:
        r = results[key]
        own = [m["own_pss"] for m in r["memory"]]
        figures[key] = {
            "message": median([s["message"] for s in r["startup"]]),
            "window": median([s["window"] for s in r["startup"]]),
            "memory": median(own) if None not in own else median([m["pss"] for m in r["memory"]]),
        }
    own = all(m["own_pss"] is not None for key, _ in SETTINGS for m in results[key]["memory"])
    rows = (("Start-up: launch → credit message mapped", "message", "%.0f ms"),
            ("Start-up: dismissal → lookup window mapped", "window", "%.1f ms"),
            ("Memory, both panels showing a page (%s)" %
             ("distinct pages in use by the program's own processes" if own
              else "PSS, all processes"), "memory", "%.0f MiB"))
    lines = [
        HEADING,
        "",
        "| Measure | " + " | ".join(label for _, label in SETTINGS) +
        " | Ratio: no screen reader / no bus | Ratio: screen reader / no screen reader |",
        "| --- | ---: | ---: | ---: | ---: | ---: |",
    ]
    for label, key, unit in rows:
        f = {setting: figures[setting][key] for setting, _ in SETTINGS}
        lines.append("| %s | %s | %.2f | %.2f |" % (
            label, " | ".join(unit % f[setting] for setting, _ in SETTINGS),
            f["off"] / f["none"], f["on"] / f["off"]))
    lines += [
        "",
        "Medians of %d rounds (start-up: of %d runs each), %s, taken as the main "
        "measures are. The accessibility bus is the desktop's own (at-spi-bus-launcher) on a session "
        "bus of the bench's; the screen reader is its status, IsEnabled and "
        "ScreenReaderEnabled set as Orca sets them, with nothing reading the pages."
        % (len(results["on"]["memory"]), len(results["on"]["startup"]),
           datetime.date.today().isoformat()),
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
