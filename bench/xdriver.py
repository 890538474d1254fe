# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
"""The X server, watched and driven from outside the programs by xwatch."""

import subprocess
import threading

from events import Events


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
