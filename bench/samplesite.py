# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
"""The project's sample site, which answers every web request of the bench.

Started with --events, it stamps each request as it takes it in and has each
page it serves report its load event, so it tells both when a lookup's
request arrived and when its page had loaded.
"""

import subprocess
import threading
import urllib.parse

from events import Events
from layout import LOOKUP_ADDRESS


def lookup_address(name):
    """The address the program asks for to look name up, as layout.env has it."""
    return LOOKUP_ADDRESS + urllib.parse.quote(name, safe="")


class SampleSite:
    def __init__(self, program):
        self.proc = subprocess.Popen([program, "--port", "0", "--events"],
                                     stdout=subprocess.PIPE, text=True, bufsize=1)
        line = self.proc.stdout.readline()
        if not line.startswith("listening on "):
            raise RuntimeError("the sample site did not start: " + line)
        self.port = int(line.split()[-1])
        self.requests = Events()  # (ns, address)
        self.loads = Events()  # (ns, the page's address)
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.proc.stdout:
            kind, _, rest = line.rstrip("\n").partition(" ")
            stamp, _, address = rest.partition(" ")
            if kind == "request":
                self.requests.add((int(stamp), address))
            elif kind == "loaded":
                self.loads.add((int(stamp), address))

    def wait_lookup(self, name, since, timeout=30.0):
        wanted = lookup_address(name)
        return self.requests.wait(lambda r: r[1] == wanted, since, timeout,
                                  "the lookup of %r at the sample site" % name)[0]

    def wait_load(self, name, since, timeout=30.0):
        wanted = lookup_address(name)
        return self.loads.wait(lambda l: l[1] == wanted, since, timeout,
                               "the page for %r to load" % name)[0]

    def close(self):
        self.proc.terminate()
        self.proc.wait(5)
