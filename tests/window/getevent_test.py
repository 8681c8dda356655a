#!/usr/bin/env python3
"""getevent through the interpreter in a real window, driven by xdotool.

    getevent_test.py BINARY

Run by run_window_test.sh under its private X server.  A click gives
(*down* 1 x y) in field units, a Shift-click (*sdown* 1 x y), a typed a
(*keys* 97).
"""
import os
import re
import select
import subprocess
import sys
import time

PROMPT = re.compile(rb"\n(-?\d+)> ")


class Session:
    def __init__(self, binary):
        env = {k: v for k, v in os.environ.items() if k not in ("LISPGRAPHICS", "LISPINIT")}
        self.proc = subprocess.Popen([binary], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, env=env)
        self.buf = b""
        self.answer(10)  # the first prompt

    def answer(self, timeout=10):
        deadline = time.monotonic() + timeout
        while True:
            m = PROMPT.search(self.buf)
            if m:
                text, self.buf = self.buf[:m.start()], self.buf[m.end():]
                return text.decode(errors="replace").strip()
            left = deadline - time.monotonic()
            if left <= 0 or not select.select([self.proc.stdout], [], [], left)[0]:
                raise AssertionError("no answer within %ss; output so far: %r" % (timeout, self.buf))
            chunk = os.read(self.proc.stdout.fileno(), 4096)
            if not chunk:
                raise AssertionError("the interpreter ended; output: %r" % self.buf)
            self.buf += chunk

    def send(self, form):
        self.proc.stdin.write(form.encode() + b"\n")
        self.proc.stdin.flush()

    def ask(self, form, timeout=10):
        self.send(form)
        return self.answer(timeout)

    def drain(self):
        """Takes events until none is pending."""
        for _ in range(1000):
            if self.ask("(getevent 1)") == "(*timeout*)":
                return
        raise AssertionError("events never stopped coming")


def xdotool(*args):
    return subprocess.run(["timeout", "10", "xdotool"] + list(args), check=True,
                          stdout=subprocess.PIPE, text=True).stdout.strip()


def main():
    failures = []

    def expect(what, got, want):
        if got != want:
            failures.append("%s: got %s, expected %s" % (what, got, want))

    s = Session(sys.argv[1])
    expect("graphopen", s.ask("(graphopen 9 2)"), "(6400 . 4800)")
    win = xdotool("search", "--sync", "--name", "^Quorvex$").split()[0]
    geometry = xdotool("getwindowgeometry", "--shell", win)
    size = dict(line.split("=") for line in geometry.splitlines())
    zoom = int(size["WIDTH"]) // 640
    # Window pixel (wx, wy) shows screen pixel (wx // zoom, wy // zoom).
    px, py = 200, 150
    field = (px * 10, (480 - py) * 10)
    xdotool("mousemove", "--window", win, str(px * zoom + zoom // 2), str(py * zoom + zoom // 2))
    s.drain()

    s.send("(getevent)")
    xdotool("click", "1")
    expect("click", s.answer(), "(*down* 1 %d %d)" % field)
    expect("release", s.ask("(getevent)"), "(*up* 0 %d %d)" % field)

    xdotool("keydown", "Shift_L")
    s.drain()  # the Shift key itself may arrive as a key without a code
    s.send("(getevent)")
    xdotool("click", "1")
    expect("shift-click", s.answer(), "(*sdown* 1 %d %d)" % field)
    expect("shift-release", s.ask("(getevent)"), "(*up* 0 %d %d)" % field)
    xdotool("keyup", "Shift_L")
    s.drain()

    xdotool("windowfocus", "--sync", win)
    s.send("(getevent)")
    xdotool("key", "a")
    expect("typed a", s.answer(), "(*keys* 97)")

    expect("graphclose", s.ask("(graphclose)"), "t")
    s.proc.stdin.close()
    s.proc.wait(timeout=10)
    if failures:
        print("FAIL getevent in a window\n" + "\n".join(failures))
        return 1
    print("ok getevent in a window: clicks, Shift-clicks and keys")
    return 0


if __name__ == "__main__":
    sys.exit(main())
