# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
"""What the programs under test use, read from /proc: processes, memory,
CPU time; and the programs themselves, each in a process group of its own."""

import ctypes
import os
import signal
import subprocess
import time

from events import Timeout, log, ms, now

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


def become_subreaper():
    PR_SET_CHILD_SUBREAPER = 36
    try:
        ctypes.CDLL(None, use_errno=True).prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0)
    except (OSError, AttributeError):
        pass
