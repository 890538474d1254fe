# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
"""The measures: each starts the program, a floor program or Chromium,
takes it through one scenario as a person would, and returns its figures."""

import contextlib
import os
import shutil
import subprocess
import tempfile
import time

from events import Timeout, ms
from layout import (CLIENT_HEIGHT, COMPARE_BUTTON, COMPARE_MIN_WIDTH, CREDIT_MESSAGE, LOOKUP_TITLE,
                    NAME_BOX, NAME_BOX_2, NAME_BOX_SIZE, VIEW_SIZE, WINDOW_SIZE)
from procstats import Launched, idle_cpu, snapshot, wait_for_no_foreign_engines, wait_quiet
from samplesite import SampleSite, lookup_address
from xdriver import XWatch

NAMES = ("Ann Lee", "Grimbold")


class Bench:
    def __init__(self, args):
        self.args = args
        self.work = tempfile.mkdtemp(prefix="qelhs-bench-")
        self.home = os.path.join(self.work, "home")
        os.makedirs(os.path.join(self.home, "runtime"), mode=0o700)
        self.site = SampleSite(args.sample_site)
        self.x = XWatch(args.xwatch)
        self.window_size = WINDOW_SIZE
        self.chromium_count = 0
        # How long, over the whole run, memory figures may wait for other
        # users of the web engine on this machine to end.
        self.foreign_budget = args.foreign_wait
        proxy = "http://127.0.0.1:%d" % self.site.port
        base = dict(os.environ)
        for name in ("http_proxy", "https_proxy", "HTTP_PROXY", "HTTPS_PROXY", "all_proxy",
                     "ALL_PROXY", "no_proxy", "NO_PROXY"):
            base.pop(name, None)
        base.update(HOME=self.home, XDG_RUNTIME_DIR=os.path.join(self.home, "runtime"),
                    QT_QPA_PLATFORM="xcb")
        self.env_qt = dict(base, http_proxy=proxy, no_proxy="")
        self.env_chromium = dict(base)

    def close(self):
        self.x.close()
        self.site.close()
        shutil.rmtree(self.work, ignore_errors=True)

    # The programs.

    def launch_program(self):
        return Launched([self.args.program], self.env_qt)

    def launch_floor(self):
        return Launched([self.args.floor, str(self.window_size[0]), str(self.window_size[1]),
                         LOOKUP_TITLE, CREDIT_MESSAGE], self.env_qt)

    def launch_engine_floor(self):
        return Launched([self.args.engine_floor, str(VIEW_SIZE[0]), str(VIEW_SIZE[1])] +
                        [lookup_address(name) for name in NAMES], self.env_qt)

    def chromium_args(self, profile, address):
        args = ["chromium", "--user-data-dir=" + profile,
                "--proxy-server=127.0.0.1:%d" % self.site.port, "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-default-apps"]
        # Chromium runs with its sandbox as the program runs with the web
        # engine's: scripts/bench turns that off as root, where it cannot run.
        if os.environ.get("QTWEBENGINE_DISABLE_SANDBOX"):
            args.append("--no-sandbox")
        return args + ["--app=" + address]

    def chromium_env(self, profile):
        # Its crash handler keeps its files under HOME and leaves the
        # browser's process tree; a home inside the profile keeps it
        # findable by the profile's name.
        home = os.path.join(profile, "home")
        os.makedirs(home, exist_ok=True)
        return dict(self.env_chromium, HOME=home)

    def new_profile(self):
        self.chromium_count += 1
        profile = os.path.join(self.work, "chromium-%d" % self.chromium_count)
        os.makedirs(profile)
        return profile

    # Steps.

    def open_lookup_window(self, launched, quick=True):
        """Dismisses the credit message; returns (message map, Enter time,
        window map)."""
        message = self.x.wait_map(launched.start_mark, launched.pid, ("dialog",), LOOKUP_TITLE)
        if not quick:
            wait_quiet(launched.pid)
        self.x.focus(message["client"])
        mark = self.x.maps.mark()
        enter = self.x.key("Return")
        window = self.x.wait_map(mark, launched.pid, ("normal", "none"), LOOKUP_TITLE)
        # The window manager hands the focus to a new window in its own time;
        # keys typed before that would go astray.
        self.x.focus(window["client"])
        return message, enter, window

    def client_point(self, window, point):
        x, y, w, h = self.x.geometry(window["client"])
        menu = h - CLIENT_HEIGHT
        return x + point[0], y + menu + point[1]

    def look_up(self, window, box, name, first=False):
        """Types the name into the box and presses Enter; returns the times
        of Enter, of the request at the sample site and of the page's load."""
        if first:
            x, y = self.client_point(window, box)
            inside = "%d %d %d %d 10000" % (x + 3, y + 3, NAME_BOX_SIZE[0] - 6,
                                            NAME_BOX_SIZE[1] - 6)
            # As a person would: click once the box shows its placeholder,
            # type once it has cleared. The window manager passes the click
            # on in its own time, and keys typed before it arrives would go
            # to the web view.
            self.x.command("inked " + inside)
            self.x.click(x + 20, y + NAME_BOX_SIZE[1] // 2)
            self.x.command("blank " + inside)
        else:
            self.x.key("ctrl+a")
        self.x.type(name)
        site_mark = self.site.requests.mark()
        load_mark = self.site.loads.mark()
        enter = self.x.key("Return")
        arrived = self.site.wait_lookup(name, site_mark)
        loaded = self.site.wait_load(name, load_mark)
        return enter, arrived, loaded

    def start(self, launcher):
        mark = self.x.maps.mark()
        launched = launcher()
        launched.start_mark = mark
        return launched

    # Measures.

    def startup(self, kind):
        launched = self.start(self.launch_program if kind == "program" else self.launch_floor)
        try:
            message, enter, window = self.open_lookup_window(launched, quick=False)
            if kind == "program":
                self.window_size = (window["w"], window["h"])
            return {"message": ms(message["ns"] - launched.started),
                    "window": ms(window["ns"] - enter)}
        finally:
            launched.stop()

    def floor_idle(self):
        """The noise for idle CPU: the bare Qt program's window, left alone."""
        launched = self.start(self.launch_floor)
        try:
            self.open_lookup_window(launched)
            time.sleep(2)
            return idle_cpu(launched, self.args.idle)
        finally:
            launched.stop()

    def first_page_program(self):
        launched = self.start(self.launch_program)
        try:
            _, _, window = self.open_lookup_window(launched)
            _, _, loaded = self.look_up(window, NAME_BOX, NAMES[0], first=True)
            return ms(loaded - launched.started)
        finally:
            launched.stop()

    @contextlib.contextmanager
    def chromium_showing(self, name):
        """Chromium with a fresh profile, once it has loaded the page for
        name; yields (launched, profile, when the page loaded)."""
        profile = self.new_profile()
        mark = self.site.loads.mark()
        launched = Launched(self.chromium_args(profile, lookup_address(name)),
                            self.chromium_env(profile), marker=profile)
        try:
            yield launched, profile, self.site.wait_load(name, mark)
        finally:
            launched.stop()
            shutil.rmtree(profile, ignore_errors=True)

    def first_page_chromium(self):
        with self.chromium_showing(NAMES[0]) as (launched, _, loaded):
            return ms(loaded - launched.started)

    def both_pages_program(self):
        launched = self.start(self.launch_program)
        try:
            _, _, window = self.open_lookup_window(launched)
            self.x.click(*self.client_point(window, COMPARE_BUTTON))
            deadline = time.monotonic() + 10
            while self.x.geometry(window["client"])[2] < COMPARE_MIN_WIDTH:
                if time.monotonic() > deadline:
                    raise Timeout("the compare panel did not open")
                time.sleep(0.01)
            self.look_up(window, NAME_BOX, NAMES[0], first=True)
            self.look_up(window, NAME_BOX_2, NAMES[1], first=True)
            return self.settled_figures(launched)
        finally:
            launched.stop()

    def both_pages_floor(self):
        """The two-view Qt WebEngine program, once both its pages have loaded."""
        mark = self.site.loads.mark()
        launched = self.start(self.launch_engine_floor)
        try:
            for name in NAMES:
                self.site.wait_load(name, mark)
            return self.settled_figures(launched)
        finally:
            launched.stop()

    def both_pages_chromium(self):
        with self.chromium_showing(NAMES[0]) as (launched, profile, _):
            mark = self.site.loads.mark()
            second = subprocess.Popen(self.chromium_args(profile, lookup_address(NAMES[1])),
                                      env=self.chromium_env(profile), stdin=subprocess.DEVNULL,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.site.wait_load(NAMES[1], mark)
            second.wait(30)  # it hands the address to the running browser and ends
            return self.settled_figures(launched)

    def settled_figures(self, launched):
        # Pages go on working for a while after their load event (garbage
        # collection, mostly): memory and idle CPU are taken once that is
        # over, as when someone reads the pages.
        time.sleep(self.args.settle)
        started = time.monotonic()
        others = wait_for_no_foreign_engines(set(launched.processes()), self.foreign_budget)
        self.foreign_budget = max(0.0, self.foreign_budget - (time.monotonic() - started))
        processes = snapshot(launched, own=True)
        idle_ticks_ms, idle_run_ms = idle_cpu(launched, self.args.idle)
        own = [p[4] for p in processes]
        return {"pss": sum(p[2] for p in processes) / 1024.0,
                "own_pss": sum(own) / 1024.0 if None not in own else None,
                "processes": processes,
                "idle_ms": idle_ticks_ms, "idle_run_ms": idle_run_ms, "shared": bool(others)}

    def lookups(self):
        launched = self.start(self.launch_program)
        try:
            _, _, window = self.open_lookup_window(launched)
            requests, loads = [], []
            rss = {}
            for i in range(1, self.args.lookups + 1):
                name = NAMES[(i - 1) % 2]
                enter, arrived, loaded = self.look_up(window, NAME_BOX, name, first=(i == 1))
                if i <= self.args.latency_lookups:
                    requests.append(ms(arrived - enter))
                    loads.append(ms(loaded - enter))
                if i in (10, self.args.lookups):
                    time.sleep(1.0)
                    processes = snapshot(launched)
                    rss[i] = (sum(p[3] for p in processes) / 1024.0,
                              next(p[3] for p in processes if p[0] == launched.pid) / 1024.0)
            return {"request": requests, "loaded": loads, "rss": rss}
        finally:
            launched.stop()
