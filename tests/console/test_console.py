#!/usr/bin/env python3
"""The console at a real terminal, driven through tmux: the prompt handed to
the line editor, an unfinished expression continued on the next line, history
recalled with the up arrow, Tab completion of symbol names, Ctrl-C dropping
the line being typed, and Ctrl-D ending the session with status 0."""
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

session = "quorvex-console-%d" % os.getpid()
home = tempfile.mkdtemp()
status_file = os.path.join(home, "status")
failures = []


def tmux(*args):
    return subprocess.run(["tmux"] + list(args), capture_output=True, text=True)


def screen():
    return tmux("capture-pane", "-t", session, "-p").stdout


def wait_for(text, seconds=10):
    started = time.time()
    deadline = time.time() + seconds
    while time.time() < deadline:
        s = screen()
        if text in s:
            if os.environ.get("CONSOLE_TEST_TIMING"):
                print("  %.2fs for %r" % (time.time() - started, text))
            return s
        time.sleep(0.05)
    return screen()


def check(name, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + name)
    if not ok:
        failures.append(name)
        print(detail)


command = "cd %s && HOME=%s LISPINIT=/dev/null %s; echo status=$? > %s" % (home, home, BIN, status_file)
tmux("new-session", "-d", "-s", session, "-x", "100", "-y", "30", command)
try:
    s = wait_for(">")  # the pane drops the blank after it
    check("the prompt shows the cells in use", any(l.rstrip().endswith(">") for l in s.splitlines()), s)
    tmux("send-keys", "-t", session, "(cons 1", "Enter")
    tmux("send-keys", "-t", session, " 2)", "Enter")
    s = wait_for("(1 . 2)")
    check("an unfinished expression continues on the next line", "(1 . 2)" in s, s)
    tmux("send-keys", "-t", session, "(symbol-na", "Tab")
    s = wait_for("(symbol-name")
    tmux("send-keys", "-t", session, " 'abc)", "Enter")
    s = wait_for('"abc"')
    check("Tab completes a symbol name", '"abc"' in s, s)
    tmux("send-keys", "-t", session, "Up", "Enter")
    deadline = time.time() + 10
    while screen().count('"abc"') < 2 and time.time() < deadline:
        time.sleep(0.05)
    s = screen()
    check("the up arrow recalls the last line", s.count('"abc"') >= 2, s)
    tmux("send-keys", "-t", session, "(car '(dropped", "C-c")
    s = wait_for("back to top level")
    tmux("send-keys", "-t", session, "(car '(kept))", "Enter")
    s = wait_for("\nkept")
    check("Ctrl-C drops the line being typed", "back to top level" in s and "\nkept" in s, s)
    tmux("send-keys", "-t", session, "C-d")
    deadline = time.time() + 10
    while not os.path.exists(status_file) and time.time() < deadline:
        time.sleep(0.05)
    status = open(status_file).read().strip() if os.path.exists(status_file) else "none"
    check("Ctrl-D at an empty prompt ends with status 0", status == "status=0", status)
    history = os.path.join(home, ".quorvex_history")
    check("history is kept in ~/.quorvex_history", os.path.exists(history) and "symbol-name" in open(history).read())
finally:
    tmux("kill-session", "-t", session)
    shutil.rmtree(home, ignore_errors=True)
print("console tests: %d failed" % len(failures) if failures else "console tests passed")
sys.exit(1 if failures else 0)
