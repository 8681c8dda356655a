#!/usr/bin/env python3
"""The console at a real terminal, driven through tmux: the prompt handed to
the line editor, an unfinished expression continued on the next line and
kept in the history as one entry, Tab completion of symbol names, every byte
typed reaching the reader (UTF-8 and bytes that are not), Ctrl-C dropping the
line being typed, an error dropping the rest of the line, the prompt drawn
again after Ctrl-Z and fg, and Ctrl-D ending the session with status 0 and a
line end.

    test_console.py BINARY

Every wait polls the screen with a bound; none sleeps for a fixed time."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

BIN = os.path.abspath(sys.argv[1])
if not shutil.which("tmux"):
    print("console test skipped: tmux is not installed")
    sys.exit(0)

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from checks import check, failures  # noqa: E402


def tmux(*args):
    return subprocess.run(["tmux"] + list(args), capture_output=True, text=True)


class Pane:
    """One tmux session running a shell command, with its own HOME."""

    def __init__(self, tag, command):
        self.name = "quorvex-%s-%d" % (tag, os.getpid())
        self.home = tempfile.mkdtemp()
        env = "HOME=%s LISPINIT=/dev/null LANG=C.UTF-8" % self.home
        tmux("new-session", "-d", "-s", self.name, "-x", "100", "-y", "40",
             command.format(home=self.home, env=env, bin=BIN))
        tmux("set-option", "-t", self.name, "history-limit", "5000")

    def screen(self):
        """Everything the pane showed, scrolled-off lines included."""
        return tmux("capture-pane", "-t", self.name, "-p", "-S", "-").stdout

    def until(self, test, seconds=10):
        deadline = time.time() + seconds
        while True:
            s = self.screen()
            if test(s) or time.time() > deadline:
                return s
            time.sleep(0.02)

    def wait_for(self, text, count=1, seconds=10):
        return self.until(lambda s: s.count(text) >= count, seconds)

    def keys(self, *keys):
        tmux("send-keys", "-t", self.name, *keys)

    def bytes(self, data):
        """Bytes as they are, with no key names."""
        tmux("send-keys", "-t", self.name, "-H", *["%02x" % b for b in data])

    def close(self):
        tmux("kill-session", "-t", self.name)
        shutil.rmtree(self.home, ignore_errors=True)


def lines(s):
    return [l.rstrip() for l in s.splitlines()]


def session():
    p = Pane("console", "cd {home} && {env} {bin}; echo status=$?; sleep 60")
    try:
        s = p.wait_for(">")  # the pane drops the blank after it
        check("the prompt shows the cells in use", any(l.endswith(">") for l in lines(s)), s)

        p.keys("(cons 1", "Enter")
        p.keys(" 2)", "Enter")
        s = p.wait_for("(1 . 2)")
        check("an unfinished expression continues on the next line", "(1 . 2)" in s, s)

        p.keys("(symbol-na", "Tab")
        p.wait_for("(symbol-name")
        p.keys(" 'abc)", "Enter")
        s = p.wait_for('"abc"')
        check("Tab completes a symbol name", '"abc"' in s, s)
        p.keys("Up", "Enter")
        s = p.wait_for('\n"abc"', 2)
        check("the up arrow recalls the last line", s.count('\n"abc"') >= 2, s)

        p.keys("(cons \"héllo\" 'sÿmbol) ; çà et là", "Enter")
        s = p.wait_for('("héllo" . sÿmbol)')
        check("UTF-8 typed into a string, a symbol and a comment is kept",
              '("héllo" . sÿmbol)' in lines(s), s)
        p.keys("(length \"héllo\")", "Enter")
        s = p.until(lambda s: "6" in lines(s))
        check("the reader sees the bytes a pipe would give (6 for héllo)", "6" in lines(s), s)
        p.bytes(b'(length "\xe9\xff")\r')  # no UTF-8 at all: two bytes
        s = p.until(lambda s: "2" in lines(s))
        check("bytes that are not UTF-8 are kept", "2" in lines(s), s)
        p.keys("(setq sñandú 7)", "Enter")
        p.until(lambda s: "7" in lines(s))
        p.keys("(+ sñan", "Tab")
        p.wait_for("(+ sñandú")
        p.keys(" 1)", "Enter")
        s = p.until(lambda s: "8" in lines(s))
        check("Tab completes a name with UTF-8 in it", "8" in lines(s), s)
        p.keys("Up", "Enter")
        s = p.until(lambda s: lines(s).count("8") >= 2)
        check("a line with UTF-8 is recalled whole", lines(s).count("8") >= 2, s)

        p.keys("(defun twice (x)", "Enter")
        p.keys("  (* x 2))", "Enter")
        p.until(lambda s: "twice" in lines(s))
        p.keys("Up")
        typed_twice = lambda s: len([l for l in lines(s) if l.endswith("  (* x 2))")]) >= 2
        s = p.until(typed_twice)
        check("the up arrow recalls a two-line entry whole", typed_twice(s), s)
        p.keys("Enter")
        s = p.until(lambda s: lines(s).count("twice") >= 2)
        check("the recalled entry runs as typed", lines(s).count("twice") >= 2, s)

        p.keys("(car '(dropped", "C-c")
        s = p.wait_for("back to top level")
        p.keys("(car '(kept))", "Enter")
        s = p.until(lambda s: "kept" in lines(s))
        check("Ctrl-C drops the line being typed",
              "back to top level" in s and "kept" in lines(s) and "dropped" not in lines(s), s)
        p.keys("(car 1) (car '(after-error)) (car '(after-error))", "Enter")
        s = p.wait_for("back to top level", 2)
        p.keys("(car '(next-line))", "Enter")
        s = p.until(lambda s: "next-line" in lines(s))
        check("an error drops the rest of the line typed",
              "next-line" in lines(s) and "after-error" not in lines(s), s)

        p.keys("C-d")
        s = p.until(lambda s: "status=" in s)
        check("Ctrl-D at an empty prompt ends with status 0 on a line of its own",
              "status=0" in lines(s), s)
        history = open(os.path.join(p.home, ".quorvex_history"), "rb").read()
        check("history is kept in ~/.quorvex_history", b"symbol-name" in history, history)
        defuns = [l for l in history.split(b"\n") if b"(defun" in l]
        check("the two-line entry is one history entry",
              len(defuns) == 2 and all(b"(*" in l for l in defuns), history)
    finally:
        p.close()


def stop_and_continue():
    p = Pane("stop", "env PS1='sh$ ' bash --norc --noprofile")
    try:
        p.wait_for("sh$")
        p.keys("cd {0} && HOME={0} LISPINIT=/dev/null {1}".format(p.home, BIN), "Enter")
        p.until(lambda s: any(l.endswith(">") for l in lines(s)))
        p.keys("(car '(half")
        p.wait_for("(car '(half")
        p.keys("C-z")
        s = p.wait_for("Stopped")
        p.keys("fg", "Enter")
        s = p.until(lambda s: s.count("(car '(half") >= 2)
        redrawn = [l for l in lines(s) if l.endswith("> (car '(half")]
        check("the prompt and the line so far are drawn again after Ctrl-Z and fg", len(redrawn) >= 2, s)
        p.keys(" way))", "Enter")
        s = p.until(lambda s: "half" in lines(s))
        check("editing goes on after fg", "half" in lines(s), s)
        p.keys("C-d")
        s = p.until(lambda s: lines(s).count("sh$") >= 1)
        check("the shell's prompt comes back on a line of its own", "sh$" in lines(s), s)
    finally:
        p.close()


session()
stop_and_continue()
print("console tests: %d failed" % len(failures) if failures else "console tests passed")
sys.exit(1 if failures else 0)
