#!/usr/bin/env python3
"""The console with a window open, and the window's close button, at a real
terminal (tmux) under the private X server of run_window_test.sh.

    console_window_test.py BINARY CLOSE_BUTTON INIT_LSP

While a window is open, a typed line is echoed once and the arrow keys edit
and recall as without one. The close button (sent as a window manager sends
it, by CLOSE_BUTTON) ends graphics mode; while a program waits in getevent,
draws, or reads the console it is a break: "user break" and the prompt come
back. A window destroyed by another program while drawing is the same break,
never the end of the interpreter. A script whose window is closed ends with
status 130. Every wait polls with a bound."""
import os
import shutil
import subprocess
import sys
import tempfile
import time

BIN, CLOSE_BUTTON, INIT = (os.path.abspath(a) for a in sys.argv[1:4])
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from checks import check, failures  # noqa: E402


def run(*args, timeout=10):
    return subprocess.run(list(args), capture_output=True, text=True, timeout=timeout)


def tmux(*args):
    return run("tmux", *args)


def lines(s):
    return [l.rstrip() for l in s.splitlines()]


def started(s):
    """How many programs have said they are running (the report may follow on the line)."""
    return sum(l.startswith("waiting") for l in lines(s))


def poll(test, seconds=10):
    deadline = time.time() + seconds
    while True:
        got = test()
        if got or time.time() > deadline:
            return got
        time.sleep(0.02)


def windows():
    return run("xdotool", "search", "--name", "^Quorvex$").stdout.split()


def the_window():
    found = poll(windows)
    return found[0] if found else None


def press_close(win):
    return run(CLOSE_BUTTON, win).returncode == 0


class Console:
    def __init__(self):
        self.name = "quorvex-window-%d" % os.getpid()
        self.home = tempfile.mkdtemp()
        command = "cd %s && HOME=%s LISPINIT=/dev/null LANG=C.UTF-8 %s; echo status=$?; sleep 60" % (
            self.home, self.home, BIN)
        tmux("new-session", "-d", "-s", self.name, "-x", "100", "-y", "50", command)
        tmux("set-option", "-t", self.name, "history-limit", "5000")

    def screen(self):
        return tmux("capture-pane", "-t", self.name, "-p", "-S", "-").stdout

    def until(self, test, seconds=10):
        s = poll(lambda: (lambda s: s if test(s) else None)(self.screen()), seconds)
        return s if s is not None else self.screen()

    def keys(self, *keys):
        tmux("send-keys", "-t", self.name, *keys)

    def enter(self, line, then):
        """Types a line and waits for one more line of the answer."""
        before = lines(self.screen()).count(then)
        self.keys(line, "Enter")
        return self.until(lambda s: lines(s).count(then) > before)

    def close(self):
        tmux("kill-session", "-t", self.name)
        shutil.rmtree(self.home, ignore_errors=True)


def console_cases():
    c = Console()
    try:
        c.until(lambda s: any(l.endswith(">") for l in lines(s)))
        c.enter("(graphopen)", "(6400 . 4800)")
        win = the_window()
        check("graphopen shows a window", win is not None)

        s = c.enter("(car '(one-echo))", "one-echo")
        typed = [l for l in lines(s) if "(car '(one-echo))" in l]
        check("with a window open a typed line is echoed once", len(typed) == 1, s)
        c.keys("(car '(b))", "Left", "Left", "Left", "a ", "Enter")
        s = c.until(lambda s: "a" in lines(s))
        check("the arrow keys edit the line", "a" in lines(s) and "(car '(a b))" in s, s)
        c.keys("Up", "Enter")
        s = c.until(lambda s: lines(s).count("a") >= 2)
        check("the up arrow recalls the last line", lines(s).count("a") >= 2 and "^[" not in s, s)

        press_close(win)
        gone = poll(lambda: not windows())
        s = c.enter("(car '(still-here))", "still-here")
        check("the close button at the prompt closes graphics mode and nothing else",
              gone and "still-here" in lines(s) and "user break" not in s, s)

        breaks = 0
        for what, program in [
            ("waits in getevent", "(progn (prin1 'waiting) (force-output) (do-while t (getevent)))"),
            ("polls getevent without waiting", "(progn (prin1 'waiting) (force-output) (do-while t (getevent 1)))"),
            ("draws", "(progn (prin1 'waiting) (force-output) (do-while t (line 0 0 6000 4000)))"),
            ("reads the console", "(progn (prin1 'waiting) (force-output) (read))"),
        ]:
            c.enter("(graphopen)", "(6400 . 4800)")
            win = the_window()
            c.keys(program, "Enter")
            c.until(lambda s: started(s) > breaks)
            press_close(win)
            s = c.until(lambda s: s.count("user break") > breaks)
            breaks += 1
            s = c.enter("(car '(after-%d))" % breaks, "after-%d" % breaks)
            check("the close button while a program %s is a break" % what,
                  s.count("user break") == breaks and "after-%d" % breaks in lines(s) and not windows(), s)

        c.enter("(graphopen)", "(6400 . 4800)")
        win = the_window()
        c.keys("(progn (prin1 'waiting) (force-output) (do-while t (line 0 0 6000 4000)))", "Enter")
        c.until(lambda s: started(s) > breaks)
        run("xdotool", "windowclose", win)  # destroyed, not asked to close
        s = c.until(lambda s: s.count("user break") > breaks)
        breaks += 1
        s = c.enter("(car '(survived))", "survived")
        check("a window destroyed while drawing is a break, not the end",
              "survived" in lines(s) and "status=" not in s, s)

        c.keys("(do-until ((eq (car (setq e (getevent))) '*keys*) e))", "Enter")
        c.until(lambda s: s.rstrip().endswith("e))"))
        c.keys("q")
        s = c.until(lambda s: "(*keys* 113)" in lines(s))
        check("after the window is gone getevent takes keys from the terminal", "(*keys* 113)" in lines(s), s)
        s = c.enter("(car '(echo-back))", "echo-back")
        check("and gives the terminal back in line mode",
              len([l for l in lines(s) if "(car '(echo-back))" in l]) == 1, s)
    finally:
        c.close()


def script_case():
    work = tempfile.mkdtemp()
    try:
        script = os.path.join(work, "events.lsp")
        with open(script, "w") as f:
            f.write("(graphopen)\n(prin1 'waiting) (force-output)\n(do-while t (getevent))\n")
        env = dict(os.environ, LISPINIT=INIT)
        env.pop("LISPGRAPHICS", None)
        proc = subprocess.Popen([BIN, script], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                stderr=subprocess.PIPE, env=env)
        win = the_window()
        press_close(win) if win else None
        try:
            out, err = proc.communicate(timeout=10)
        except subprocess.TimeoutExpired:
            proc.kill()
            out, err = proc.communicate()
        check("a script whose window is closed ends with status 130 after the break's report",
              win is not None and proc.returncode == 130 and b"user break" in err,
              "status %s, stdout %r, stderr %r" % (proc.returncode, out, err))
    finally:
        shutil.rmtree(work, ignore_errors=True)


if not shutil.which("tmux"):
    print("console window test skipped: tmux is not installed")
else:
    console_cases()
script_case()
print("console window tests: %d failed" % len(failures) if failures else "console window tests passed")
sys.exit(1 if failures else 0)
