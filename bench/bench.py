#!/usr/bin/env python3
"""Measures Qel High Score Lookup against a bare Qt program and Chromium.

Run by scripts/bench, which builds everything and starts a display of its
own; see there. Every web request goes to the sample site on this machine,
through a small relay that adds a marker to the lookup page: once the page's
load event has fired, the page asks for /__bench_loaded, and the relay notes
when. The X server is watched from outside by xwatch, which also types and
clicks through XTest, so that all times share CLOCK_MONOTONIC.
"""

import argparse
import ctypes
import datetime
import os
import platform
import shutil
import signal
import socket
import statistics
import subprocess
import sys
import tempfile
import threading
import time
import urllib.parse

TITLE = "Qel High Score Lookup"
LOOKUP_HOST = "games.valtrio.example:81"
LOOKUP_PATH = "/~users/designs/peakboardpg.php"
MARKER_PATH = "/__bench_loaded"
NAMES = ("Ann Lee", "Grimbold")
CLIENT_HEIGHT = 7095 // 15  # the lookup window's client area, below the menu bar
COMPARE_MIN_WIDTH = 500  # the window is about 520 px wide with the compare panel open
NAME_BOX = (8, 8)  # txtUsername's top left corner
NAME_BOX_2 = (264, 8)  # txtUsername2's, once the compare panel is open
NAME_BOX_SIZE = (121, 19)
COMPARE_BUTTON = (184 + 20, 8 + 8)  # inside the Compare button

# Sent after the page's own content: fires once the page has loaded.
MARKER_SCRIPT = (
    "<script>addEventListener('load',function(){new Image().src='%s?'+"
    "location.search.slice(1)+'&r='+Math.random();});</script>" % MARKER_PATH
).encode()


def now():
    return time.monotonic_ns()


def ms(ns):
    return ns / 1e6


def lookup_address(name):
    return "http://%s%s?name=%s" % (LOOKUP_HOST, LOOKUP_PATH, urllib.parse.quote(name, safe=""))


def log(*parts):
    print(*parts, file=sys.stderr, flush=True)


class Timeout(Exception):
    pass


class Events:
    """Time-stamped events from one source, waited for by predicate."""

    def __init__(self):
        self.items = []
        self.cond = threading.Condition()

    def add(self, item):
        with self.cond:
            self.items.append(item)
            self.cond.notify_all()

    def mark(self):
        with self.cond:
            return len(self.items)

    def wait(self, predicate, since=0, timeout=30.0, what="event"):
        deadline = time.monotonic() + timeout
        with self.cond:
            index = since
            while True:
                while index < len(self.items):
                    item = self.items[index]
                    index += 1
                    if predicate(item):
                        return item
                left = deadline - time.monotonic()
                if left <= 0:
                    raise Timeout("timed out waiting for " + what)
                self.cond.wait(left)


# -- the X server -----------------------------------------------------------


class XWatch:
    def __init__(self, program):
        self.proc = subprocess.Popen([program], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     text=True, bufsize=1)
        self.maps = Events()
        self.replies = Events()
        self.lock = threading.Lock()
        ready = self.proc.stdout.readline()
        if not ready.startswith("ready"):
            raise RuntimeError("xwatch did not start: " + ready)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            parts = line.rstrip("\n").split(" ")
            if parts[0] == "map":
                self.maps.add({
                    "ns": int(parts[1]), "frame": parts[2], "client": parts[3],
                    "pid": int(parts[4]), "x": int(parts[5]), "y": int(parts[6]),
                    "w": int(parts[7]), "h": int(parts[8]), "type": parts[9],
                    "title": " ".join(parts[10:]),
                })
            elif parts[0] in ("ok", "error"):
                self.replies.add(parts)

    def command(self, text):
        with self.lock:
            mark = self.replies.mark()
            self.proc.stdin.write(text + "\n")
            self.proc.stdin.flush()
            reply = self.replies.wait(lambda r: True, mark, 10, "xwatch: " + text)
        if reply[0] != "ok":
            raise RuntimeError("xwatch: %s: %s" % (text, " ".join(reply)))
        return reply

    def focus(self, window):
        self.command("focus " + window)

    def click(self, x, y):
        return int(self.command("click %d %d" % (x, y))[1])

    def key(self, keys):
        return int(self.command("key " + keys)[1])

    def type(self, text):
        return int(self.command("type " + text)[1])

    def geometry(self, window):
        reply = self.command("geometry " + window)
        return tuple(int(v) for v in reply[2:6])

    def wait_map(self, since, pid=None, types=None, title=None, timeout=60.0):
        def matches(m):
            return ((pid is None or m["pid"] == pid) and (types is None or m["type"] in types)
                    and (title is None or m["title"] == title))
        return self.maps.wait(matches, since, timeout, "a window of pid %s" % pid)

    def close(self):
        try:
            self.proc.stdin.write("quit\n")
            self.proc.stdin.flush()
        except OSError:
            pass
        self.proc.wait(5)


# -- the web side -----------------------------------------------------------


class SampleSite:
    """The project's sample site, with --log; each request is stamped as its
    line arrives."""

    def __init__(self, program):
        self.proc = subprocess.Popen([program, "--port", "0", "--log"], stdout=subprocess.PIPE,
                                     text=True, bufsize=1)
        line = self.proc.stdout.readline()
        if not line.startswith("listening on "):
            raise RuntimeError("the sample site did not start: " + line)
        self.port = int(line.split()[-1])
        self.requests = Events()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            self.requests.add((now(), line.strip()))

    def wait_lookup(self, name, since, timeout=30.0):
        wanted = lookup_address(name)
        return self.requests.wait(lambda r: r[1] == wanted, since, timeout,
                                  "the lookup of %r at the sample site" % name)[0]

    def close(self):
        self.proc.terminate()
        self.proc.wait(5)


def read_head(sock, buffer):
    while b"\r\n\r\n" not in buffer:
        data = sock.recv(65536)
        if not data:
            return None, buffer
        buffer += data
    head, rest = buffer.split(b"\r\n\r\n", 1)
    return head, rest


def read_exactly(sock, buffer, size):
    while len(buffer) < size:
        data = sock.recv(65536)
        if not data:
            break
        buffer += data
    return buffer[:size], buffer[size:]


def header(head, name):
    for line in head.split(b"\r\n")[1:]:
        key, _, value = line.partition(b":")
        if key.strip().lower() == name:
            return value.strip()
    return None


class Relay:
    """An HTTP proxy in front of the sample site. It answers the marker
    request itself and adds the marker script to lookup pages; everything
    else passes unchanged."""

    def __init__(self, upstream_port):
        self.upstream_port = upstream_port
        self.loads = Events()
        self.server = socket.socket()
        self.server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.server.bind(("127.0.0.1", 0))
        self.server.listen(64)
        self.port = self.server.getsockname()[1]
        threading.Thread(target=self._accept, daemon=True).start()

    def _accept(self):
        while True:
            try:
                conn, _ = self.server.accept()
            except OSError:
                return
            threading.Thread(target=self._serve, args=(conn,), daemon=True).start()

    def _serve(self, conn):
        conn.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
        upstream = None
        buffer = b""
        upbuffer = b""
        try:
            while True:
                head, buffer = read_head(conn, buffer)
                if head is None:
                    return
                request_line = head.split(b"\r\n", 1)[0].split(b" ")
                if len(request_line) != 3:
                    return
                method, target, _ = request_line
                length = int(header(head, b"content-length") or 0)
                body, buffer = read_exactly(conn, buffer, length)
                url = urllib.parse.urlsplit(target.decode("latin-1"))
                if url.path == MARKER_PATH:
                    stamp = now()
                    query = urllib.parse.parse_qs(url.query)
                    self.loads.add((stamp, query.get("name", [""])[0]))
                    conn.sendall(b"HTTP/1.1 204 No Content\r\nContent-Length: 0\r\n"
                                 b"Cache-Control: no-store\r\nConnection: keep-alive\r\n\r\n")
                    continue
                if method == b"CONNECT":
                    conn.sendall(b"HTTP/1.1 403 Forbidden\r\nContent-Length: 0\r\n"
                                 b"Connection: close\r\n\r\n")
                    return
                if upstream is None:
                    upstream = socket.create_connection(("127.0.0.1", self.upstream_port))
                    upstream.setsockopt(socket.IPPROTO_TCP, socket.TCP_NODELAY, 1)
                    upbuffer = b""
                upstream.sendall(head + b"\r\n\r\n" + body)
                rhead, upbuffer = read_head(upstream, upbuffer)
                if rhead is None:
                    return
                rlength = 0 if method == b"HEAD" else int(header(rhead, b"content-length") or 0)
                rbody, upbuffer = read_exactly(upstream, upbuffer, rlength)
                content_type = header(rhead, b"content-type") or b""
                if url.path == LOOKUP_PATH and content_type.startswith(b"text/html"):
                    rbody = rbody.replace(b"</body>", MARKER_SCRIPT + b"</body>", 1)
                    lines = [l for l in rhead.split(b"\r\n")
                             if not l.lower().startswith(b"content-length:")]
                    lines.insert(1, b"Content-Length: %d" % len(rbody))
                    rhead = b"\r\n".join(lines)
                conn.sendall(rhead + b"\r\n\r\n" + rbody)
                if (header(rhead, b"connection") or b"").lower() == b"close":
                    return
        except OSError:
            return
        finally:
            conn.close()
            if upstream:
                upstream.close()

    def wait_load(self, name, since, timeout=30.0):
        return self.loads.wait(lambda l: l[1] == name, since, timeout,
                               "the page for %r to load" % name)[0]

    def close(self):
        self.server.close()


# -- processes --------------------------------------------------------------

CLOCK_TICK_MS = 1000.0 / os.sysconf("SC_CLK_TCK")


def read(path):
    try:
        with open(path, "rb") as f:
            return f.read()
    except OSError:
        return b""


def children_map():
    children = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        stat = read("/proc/%s/stat" % entry).decode("latin-1")
        if not stat:
            continue
        ppid = int(stat[stat.rindex(")") + 2:].split()[1])
        children.setdefault(ppid, []).append(int(entry))
    return children


def family(pid, marker=None):
    """pid and all its descendants; with marker, also every process whose
    command line holds it (helpers that left the tree)."""
    children = children_map()
    found, todo = [], [pid]
    while todo:
        p = todo.pop()
        if p in found:
            continue
        found.append(p)
        todo.extend(children.get(p, []))
    if marker:
        for entry in os.listdir("/proc"):
            if entry.isdigit() and marker.encode() in read("/proc/%s/cmdline" % entry):
                if int(entry) not in found:
                    found.append(int(entry))
    return sorted(p for p in found if read("/proc/%d/stat" % p))


def cmdline(pid):
    args = [a.decode("utf-8", "replace")
            for a in read("/proc/%d/cmdline" % pid).split(b"\0") if a]
    # Chromium rewrites its command line as one string.
    if len(args) == 1 and " --" in args[0]:
        args = args[0].split(" ")
    return args


def parent(pid):
    stat = read("/proc/%d/stat" % pid).decode("latin-1")
    return int(stat[stat.rindex(")") + 2:].split()[1]) if stat else 0


def option(args, name):
    return next((a.split("=", 1)[1] for a in args if a.startswith(name + "=")), None)


def process_kind(pid, main_pid):
    args = cmdline(pid)
    name = os.path.basename(args[0]) if args else "?"
    if pid == main_pid:
        return "browser (%s)" % name
    kind = option(args, "--type")
    if kind is None:
        return name
    if kind == "utility":
        sub = option(args, "--utility-sub-type") or ""
        return "utility " + sub.split(".")[0] if sub else "utility"
    if kind == "zygote":
        if "--no-zygote-sandbox" in args:
            return "zygote (unsandboxed)"
        # Qt WebEngine's renderers keep the zygote's command line.
        if option(cmdline(parent(pid)), "--type") == "zygote":
            return "renderer"
    return kind


def memory(pid, field):
    """Pss or Rss from smaps_rollup, in kB."""
    for line in read("/proc/%d/smaps_rollup" % pid).decode().splitlines():
        if line.startswith(field + ":"):
            return int(line.split()[1])
    return 0


PAGE_SIZE = os.sysconf("SC_PAGE_SIZE")
PFN_MASK = (1 << 55) - 1
PRESENT = 1 << 63


def physical_pages(pid):
    """The physical page numbers a process maps (root only: pagemap)."""
    import numpy

    chunks = []
    try:
        with open("/proc/%d/maps" % pid) as maps, open("/proc/%d/pagemap" % pid, "rb") as pagemap:
            for line in maps:
                span = line.split(" ", 1)[0]
                start, end = (int(v, 16) for v in span.split("-"))
                if start >= 1 << 47:  # [vsyscall]
                    continue
                pagemap.seek(start // PAGE_SIZE * 8)
                entries = numpy.frombuffer(pagemap.read((end - start) // PAGE_SIZE * 8),
                                           dtype=numpy.uint64)
                present = entries[(entries & numpy.uint64(PRESENT)) != 0]
                chunks.append(present & numpy.uint64(PFN_MASK))
    except OSError:
        pass
    return numpy.concatenate(chunks) if chunks else numpy.zeros(0, dtype=numpy.uint64)


def own_pss(pids):
    """PSS as if the processes were alone on the machine: each physical page
    they map is shared out among them only. Returns kB per pid."""
    import numpy

    pages = {pid: physical_pages(pid) for pid in pids}
    if os.geteuid() != 0 or not any(len(p) and p.any() for p in pages.values()):
        return None  # page frame numbers are hidden from others
    every = numpy.concatenate(list(pages.values()))
    unique, counts = numpy.unique(every, return_counts=True)
    share = {}
    for pid, frames in pages.items():
        index = numpy.searchsorted(unique, frames)
        share[pid] = float((1.0 / counts[index]).sum()) * PAGE_SIZE / 1024
    return share


def cpu_ticks(pid):
    stat = read("/proc/%d/stat" % pid).decode("latin-1")
    if not stat:
        return 0
    fields = stat[stat.rindex(")") + 2:].split()
    return int(fields[11]) + int(fields[12])  # utime + stime


def thread_run_ns(pid):
    """Time on a CPU of each of the process's threads, in ns (schedstat)."""
    times = {}
    try:
        tasks = os.listdir("/proc/%d/task" % pid)
    except OSError:
        return times
    for task in tasks:
        data = read("/proc/%d/task/%s/schedstat" % (pid, task)).split()
        if data:
            times[task] = int(data[0])
    return times


def run_ns_since(pid, before):
    """CPU time of the threads since `before` (from thread_run_ns); threads
    that ended in between are left out."""
    return sum(ns - before.get(task, 0) for task, ns in thread_run_ns(pid).items()
               if ns >= before.get(task, 0))


def wait_quiet(pid, quiet_ms=300, at_least_ms=300, timeout=30.0):
    """Waits until the process has used next to no CPU for quiet_ms."""
    start = time.monotonic()
    time.sleep(at_least_ms / 1000)
    last, quiet_since = thread_run_ns(pid), time.monotonic()
    while time.monotonic() - start < timeout:
        time.sleep(0.02)
        if run_ns_since(pid, last) > 1_000_000:  # more than 5% of a core
            quiet_since = time.monotonic()
        last = thread_run_ns(pid)
        if time.monotonic() - quiet_since >= quiet_ms / 1000:
            return
    raise Timeout("process %d did not settle" % pid)


ENGINE_FILES = (b"libQt6WebEngineCore", b"/usr/lib/chromium/")


def foreign_engines(own):
    """Other processes on the machine that map the web engine's or
    Chromium's code: they share its pages and so lower the PSS measured."""
    found = []
    for entry in os.listdir("/proc"):
        if not entry.isdigit() or int(entry) in own:
            continue
        maps = read("/proc/%s/maps" % entry)
        if any(name in maps for name in ENGINE_FILES):
            found.append(int(entry))
    return found


def wait_for_no_foreign_engines(own, timeout):
    """Waits for other web engine users to end; returns those still there."""
    deadline = time.monotonic() + timeout
    others = foreign_engines(own)
    if others:
        log("  waiting for %d other web engine processes on this machine to end" % len(others))
    while others and time.monotonic() < deadline:
        time.sleep(1)
        others = foreign_engines(own)
    return others


class Launched:
    """A program under test, in its own process group."""

    def __init__(self, args, env, marker=None):
        self.marker = marker
        self.started = now()
        self.proc = subprocess.Popen(args, env=env, stdin=subprocess.DEVNULL,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                     start_new_session=True)
        self.pid = self.proc.pid

    def processes(self):
        return family(self.pid, self.marker)

    def stop(self):
        pids = self.processes()
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(10)
            except subprocess.TimeoutExpired:
                pass
        for sig in (signal.SIGTERM, signal.SIGKILL):
            try:
                os.killpg(self.pid, sig)
            except OSError:
                pass
            for pid in pids:
                try:
                    os.kill(pid, sig)
                except OSError:
                    pass
            deadline = time.monotonic() + 5
            while time.monotonic() < deadline and any(read("/proc/%d/stat" % p) and
                                                      b") Z" not in read("/proc/%d/stat" % p)
                                                      for p in pids):
                time.sleep(0.05)
        if self.proc.poll() is None:
            self.proc.kill()
        self.proc.wait()
        # The bench is their subreaper: helpers that lost their parent end
        # up here and are reaped, not left as zombies.
        for pid in pids:
            try:
                os.waitpid(pid, os.WNOHANG)
            except ChildProcessError:
                pass


def snapshot(launched, own=False):
    """Memory of each process: (pid, kind, pss kB, rss kB, own pss kB)."""
    pids = launched.processes()
    shares = own_pss(pids) if own else None
    return [(p, process_kind(p, launched.pid), memory(p, "Pss"), memory(p, "Rss"),
             shares.get(p, 0) if shares else None) for p in pids]


def idle_cpu(launched, seconds):
    pids = launched.processes()
    before = {p: (cpu_ticks(p), thread_run_ns(p)) for p in pids}
    time.sleep(seconds)
    ticks = ns = 0
    for p in launched.processes():
        t0, n0 = before.get(p, (0, {}))
        ticks += cpu_ticks(p) - t0
        ns += run_ns_since(p, n0)
    return ticks * CLOCK_TICK_MS, ms(ns)


# -- the scenarios ----------------------------------------------------------


class Bench:
    def __init__(self, args):
        self.args = args
        self.work = tempfile.mkdtemp(prefix="qelhs-bench-")
        self.home = os.path.join(self.work, "home")
        os.makedirs(os.path.join(self.home, "runtime"), mode=0o700)
        self.site = SampleSite(args.sample_site)
        self.relay = Relay(self.site.port)
        self.x = XWatch(args.xwatch)
        self.window_size = (257, CLIENT_HEIGHT + 24)
        self.chromium_count = 0
        # How long, over the whole run, memory figures may wait for other
        # users of the web engine on this machine to end.
        self.foreign_budget = args.foreign_wait
        proxy = "http://127.0.0.1:%d" % self.relay.port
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
        self.relay.close()
        self.site.close()
        shutil.rmtree(self.work, ignore_errors=True)

    # The programs.

    def launch_program(self):
        return Launched([self.args.program], self.env_qt)

    def launch_floor(self):
        return Launched([self.args.floor, str(self.window_size[0]), str(self.window_size[1])],
                        self.env_qt)

    def chromium_args(self, profile, address):
        args = ["chromium", "--user-data-dir=" + profile,
                "--proxy-server=127.0.0.1:%d" % self.relay.port, "--no-first-run",
                "--disable-background-networking", "--disable-component-update",
                "--disable-sync", "--disable-default-apps"]
        if os.geteuid() == 0:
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
        message = self.x.wait_map(launched.start_mark, launched.pid, ("dialog",), TITLE)
        if not quick:
            wait_quiet(launched.pid)
        self.x.focus(message["client"])
        mark = self.x.maps.mark()
        enter = self.x.key("Return")
        window = self.x.wait_map(mark, launched.pid, ("normal", "none"), TITLE)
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
        load_mark = self.relay.loads.mark()
        enter = self.x.key("Return")
        arrived = self.site.wait_lookup(name, site_mark)
        loaded = self.relay.wait_load(name, load_mark)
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

    def first_page_chromium(self):
        profile = self.new_profile()
        mark = self.relay.loads.mark()
        launched = Launched(self.chromium_args(profile, lookup_address(NAMES[0])),
                            self.chromium_env(profile), marker=profile)
        try:
            loaded = self.relay.wait_load(NAMES[0], mark)
            return ms(loaded - launched.started)
        finally:
            launched.stop()
            shutil.rmtree(profile, ignore_errors=True)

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

    def both_pages_chromium(self):
        profile = self.new_profile()
        mark = self.relay.loads.mark()
        launched = Launched(self.chromium_args(profile, lookup_address(NAMES[0])),
                            self.chromium_env(profile), marker=profile)
        try:
            self.relay.wait_load(NAMES[0], mark)
            mark = self.relay.loads.mark()
            second = subprocess.Popen(self.chromium_args(profile, lookup_address(NAMES[1])),
                                      env=self.chromium_env(profile), stdin=subprocess.DEVNULL,
                                      stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            self.relay.wait_load(NAMES[1], mark)
            second.wait(30)  # it hands the address to the running browser and ends
            return self.settled_figures(launched)
        finally:
            launched.stop()
            shutil.rmtree(profile, ignore_errors=True)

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
    r = results
    floor_msg = median([s["message"] for s in r["floor"]])
    prog_msg = median([s["message"] for s in r["program"]])
    floor_win = median([s["window"] for s in r["floor"]])
    prog_win = median([s["window"] for s in r["program"]])
    page_prog = median(r["page_program"])
    page_chromium = median(r["page_chromium"])
    mem_prog = median([m["pss"] for m in r["mem_program"]])
    mem_chromium = median([m["pss"] for m in r["mem_chromium"]])
    shared = any(m["shared"] for m in r["mem_program"] + r["mem_chromium"])
    own_prog = median([m["own_pss"] for m in r["mem_program"] if m["own_pss"] is not None])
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
        "page": page_prog / page_chromium, "memory": mem_prog / mem_chromium,
        "growth": rss_last / rss_10,
    }
    lines = [
        "| Measure | Qel HS | Compared with | Ratio | Goal | Met |",
        "| --- | ---: | ---: | ---: | --- | --- |",
        "| Start-up: launch → credit message mapped | %.0f ms | %.0f ms (bare Qt) | %s "
        "| ≤ 1.2 | %s |"
        % (prog_msg, floor_msg, ratio_text(ratios["message"], 1.2),
           goal_mark(ratios["message"] <= 1.2)),
        "| Start-up: dismissal → lookup window mapped | %.1f ms | %.1f ms (bare Qt) | %s "
        "| ≤ 1.3 | %s |"
        % (prog_win, floor_win, ratio_text(ratios["window"], 1.3),
           goal_mark(ratios["window"] <= 1.3)),
        "| Launch → first lookup's page loaded | %.0f ms | %.0f ms (Chromium --app) | %s "
        "| < 1 | %s |"
        % (page_prog, page_chromium, ratio_text(ratios["page"], 1.0),
           goal_mark(ratios["page"] < 1)),
        "| Memory, both panels showing a page (PSS, all processes)%s | %.0f MiB | %.0f MiB "
        "(Chromium, 2 windows) | %s | ≤ 0.4 | %s |"
        % (" ¹" if shared else "", mem_prog, mem_chromium, ratio_text(ratios["memory"], 0.4),
           goal_mark(ratios["memory"] <= 0.4)),
        "| Same, as distinct pages in use by each one's own processes | %.0f MiB | %.0f MiB "
        "| %.2f | | |" % (own_prog, own_chromium, own_prog / own_chromium),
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
        "| %s | < 1.2 | %s |" % (last, rss_last, rss_10, ratio_text(ratios["growth"], 1.2),
                                 goal_mark(ratios["growth"] < 1.2)),
        "| Growth: RSS of the main process, same | %.0f MiB | %.0f MiB | %.2f | | |"
        % (main_last, main_10, main_last / main_10),
    ]
    if shared:
        lines += ["", "¹ Other users of the web engine ran on this machine during some "
                  "memory measures; pages shared with them lower PSS. The next row does not "
                  "depend on them."]
    processes = ["| Program | Process | Count | PSS |", "| --- | --- | ---: | ---: |"]
    for label, runs in (("Qel HS", r["mem_program"]), ("Chromium", r["mem_chromium"])):
        for kind, count, mib in per_process_rows(runs):
            processes.append("| %s | %s | %g | %.1f MiB |" % (label, kind, count, mib))
    return ratios, lines, processes


def chart(ratios, path):
    import matplotlib
    matplotlib.use("Agg")
    import matplotlib.pyplot as plt

    labels = ["Credit message\nvs bare Qt", "Window after dismissal\nvs bare Qt",
              "Memory (PSS)\nvs Chromium"]
    values = [ratios["message"], ratios["window"], ratios["memory"]]
    goals = [1.2, 1.3, 0.4]
    fig, ax = plt.subplots(figsize=(6.4, 3.8), dpi=100)
    colors = ["#3a7d44" if v <= g else "#b3412f" for v, g in zip(values, goals)]
    bars = ax.bar(range(3), values, color=colors, width=0.5)
    for i, goal in enumerate(goals):
        ax.hlines(goal, i - 0.33, i + 0.33, colors="black", linestyles="dashed", linewidth=1.5)
        ax.annotate("goal %.1f" % goal, (i - 0.33, goal), xytext=(0, -11),
                    textcoords="offset points", fontsize=8, ha="left",
                    bbox=dict(boxstyle="square,pad=0.1", fc="white", ec="none", alpha=0.8))
    for bar, value, goal in zip(bars, values, goals):
        ax.annotate(ratio_text(value, goal), (bar.get_x() + bar.get_width() / 2, value),
                    xytext=(0, 3), textcoords="offset points", ha="center", fontsize=9)
    ax.set_xticks(range(3), labels, fontsize=9)
    ax.set_ylabel("ratio (lower is better)")
    ax.set_ylim(0, max(values + goals) * 1.2)
    ax.set_title("Qel High Score Lookup: start-up and memory ratios")
    fig.tight_layout()
    fig.savefig(path)


def become_subreaper():
    PR_SET_CHILD_SUBREAPER = 36
    try:
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    except (OSError, AttributeError):
        pass


def main():
    become_subreaper()
    parser = argparse.ArgumentParser()
    parser.add_argument("--program", required=True)
    parser.add_argument("--floor", required=True)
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
    args = parser.parse_args()

    bench = Bench(args)
    results = {k: [] for k in ("program", "floor", "floor_idle", "page_program", "page_chromium",
                               "mem_program", "mem_chromium", "lookups")}
    began = time.monotonic()
    try:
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
            results["mem_chromium"].append(bench.both_pages_chromium())
            results["lookups"].append(bench.lookups())
            log("  start-up %s / floor %s; first page %.0f / %.0f ms; PSS %.0f / %.0f MiB; "
                "idle %.0f / %.0f ms; RSS %s" % (
                    results["program"][-1], results["floor"][-1],
                    results["page_program"][-1], results["page_chromium"][-1],
                    results["mem_program"][-1]["pss"], results["mem_chromium"][-1]["pss"],
                    results["mem_program"][-1]["idle_ms"],
                    results["mem_chromium"][-1]["idle_ms"], results["lookups"][-1]["rss"]))
    finally:
        bench.close()

    ratios, table, processes = report(results, args)
    qt_version = version_of(["dpkg-query", "-W", "-f=${Version}", "libqt6webenginecore6"])
    chromium_version = version_of(["chromium", "--version"]).splitlines()
    heading = [
        "# Benchmark results",
        "",
        "Medians of %d rounds (start-up: of %d runs each, %d a round), %s, from "
        "`scripts/bench` (%.0f s). Machine: %d cores, %s; Qt WebEngine %s; %s." % (
            args.rounds, args.rounds * args.startup_runs, args.startup_runs,
            datetime.date.today().isoformat(), time.monotonic() - began,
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
        "in through XTest. All web traffic goes to the sample site on this machine, through a "
        "relay that adds a script to the lookup page: once the page's load event has fired, "
        "it asks for a marker address, and that is \"loaded\". The bare Qt program shows the "
        "same message, then a plain window of the lookup window's size. For start-up the "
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
    text = "\n".join(heading + table + notes) + "\n"
    with open(args.results, "w") as f:
        f.write(text)
    chart(ratios, args.chart)
    print("\n".join(table + [""] + processes))


if __name__ == "__main__":
    main()
