# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
"""The bench's clock and the time-stamped events its helpers report."""

import sys
import threading
import time


def now():
    """CLOCK_MONOTONIC in ns, the clock xwatch and the sample site stamp with."""
    return time.monotonic_ns()


def ms(ns):
    return ns / 1e6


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
