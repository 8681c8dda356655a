#!/usr/bin/env python3
"""Fault tests: the interpreter under a cell limit, lost or full output,
binary input and the break key. Each checks what is lost: nothing."""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

BIN = os.path.abspath(sys.argv[1])
PROMPT = re.compile(rb"\n(\d+)> ")
failures = []


def run(stdin, env=None, **kw):
    e = {k: v for k, v in os.environ.items() if k not in ("LISPINIT", "DISPLAY")}
    e["LISPGRAPHICS"] = "offscreen"
    e.update(env or {})
    with tempfile.TemporaryDirectory() as tmp:
        return subprocess.run([BIN], input=stdin, env=e, cwd=tmp, timeout=60, **kw)


def check(name, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + name)
    if not ok:
        failures.append(name)
        if detail:
            print(detail)


def counts(out):
    return [int(c) for c in PROMPT.findall(out)]


def test_cell_limit():
    src = (b"(setq l nil)\n(do-while t (setq l (cons l l)))\n(setq l nil)\n"
           b"(cons 1 2)\n(reverse '(1 2 3))\n")
    p = run(src, env={"LISPCELLS": "20000"}, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    c = counts(p.stdout)
    check("cell limit reported", b"no more free memory" in p.stderr, p.stderr.decode())
    check("cell limit: the prompt comes back usable", b"(1 . 2)" in p.stdout and b"(3 2 1)" in p.stdout,
          p.stdout.decode())
    check("cell limit: nothing lost once the list is dropped", len(c) >= 4 and c[3] == c[1],
          repr(c))
    check("cell limit: status 0", p.returncode == 0)


def test_full_disk_on_stdout():
    with open("/dev/full", "wb") as full:
        p = run(b"(cons 1 2)\n", stdout=full, stderr=subprocess.PIPE)
    check("full standard output is reported", b"standard output is lost" in p.stderr, p.stderr.decode())
    check("full standard output: status 1", p.returncode == 1, str(p.returncode))


def test_closed_stdout():
    e = {k: v for k, v in os.environ.items() if k != "LISPINIT"}
    p = subprocess.run([BIN], input=b"(cons 1 2)\n", stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                       env=e, timeout=60, close_fds=True, preexec_fn=lambda: os.close(1))
    check("closed standard output ends cleanly", p.returncode == 1 and b"lost" in p.stderr,
          "%d %s" % (p.returncode, p.stderr.decode()))


def test_broken_pipe():
    e = {k: v for k, v in os.environ.items() if k != "LISPINIT"}
    proc = subprocess.Popen([BIN], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, env=e)
    proc.stdout.read(5)
    proc.stdout.close()
    try:
        proc.stdin.write(b"(oblist)\n" * 2000)
        proc.stdin.close()
    except BrokenPipeError:
        pass
    code = proc.wait(timeout=60)
    check("a reader that goes away ends the interpreter quietly", code == 0, str(code))


def test_binary_input():
    data = bytes(range(256)) * 4 + b"\n(cons 1 2)\n"
    p = run(data, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    check("binary bytes and NUL on the console: no crash", p.returncode == 0 and b"(1 . 2)" in p.stdout,
          "%d %s" % (p.returncode, p.stderr[-400:].decode(errors="replace")))
    check("illegal characters are reported and skipped", b"Ignoring Illegal Character" in p.stderr)


def test_startup_file_fails_half_way():
    with tempfile.TemporaryDirectory() as tmp:
        init = os.path.join(tmp, "start.lsp")
        with open(init, "w") as f:
            f.write("(setq a 1)\n(car 5)\n(setq b 2)\n")
        p = run(b"a\nb\n", env={"LISPINIT": init}, stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    out = p.stdout.decode()
    check("start-up file: the report, then skipping", "not PAIR for CAR" in out and "; skipping files..." in out, out)
    check("start-up file: what ran before the error stays", "> 1\n" in out and "unbound variable" in out, out)


def read_until(stream, pattern, seconds):
    buf = b""
    deadline = time.time() + seconds
    os.set_blocking(stream.fileno(), False)
    while time.time() < deadline:
        try:
            chunk = os.read(stream.fileno(), 4096)
        except BlockingIOError:
            chunk = None
        if chunk:
            buf += chunk
            if pattern in buf:
                return buf
        else:
            time.sleep(0.01)
    return buf


class Session:
    """The interpreter on pipes, fed one form at a time."""

    def __init__(self):
        e = {k: v for k, v in os.environ.items() if k != "LISPINIT"}
        self.proc = subprocess.Popen([BIN], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, env=e)
        self.out = read_until(self.proc.stdout, b"> ", 10)

    def send(self, text):
        self.proc.stdin.write(text.encode() + b"\n")
        self.proc.stdin.flush()

    def until(self, pattern, seconds=20):
        self.out += read_until(self.proc.stdout, pattern, seconds)
        return pattern in self.out

    def form(self, text):  # sends a form and waits for the prompt after it
        n = len(counts(self.out))
        self.send(text)
        return self.prompt_after(n)

    def prompt_after(self, n, seconds=20):  # waits for more than n prompts
        deadline = time.time() + seconds
        while len(counts(self.out)) <= n and time.time() < deadline:
            self.until(b"> ", 0.2)
        return self.out

    def interrupt(self):
        self.proc.send_signal(signal.SIGINT)

    def delivered(self, seconds=10):  # polls until no SIGINT is pending for the process
        bit = 1 << (signal.SIGINT - 1)
        deadline = time.time() + seconds
        while time.time() < deadline:
            with open("/proc/%d/status" % self.proc.pid) as f:
                fields = dict(line.split(":", 1) for line in f if ":" in line)
            if not (int(fields["SigPnd"], 16) | int(fields["ShdPnd"], 16)) & bit:
                return True
            time.sleep(0.01)
        return False

    def finish(self):
        self.proc.stdin.close()
        os.set_blocking(self.proc.stdout.fileno(), True)
        self.out += self.proc.stdout.read()
        return self.proc.wait(timeout=30)


# Forms that run until the break key stops them. Each first writes "go", so
# the Ctrl-C comes once the form is running (a Ctrl-C while the top level is
# still reading the form is dropped).
BREAK_CASES = [
    ("a loop with setq", "(do-while t (setq i t))"),
    ("a loop without setq", "(do-while t 1)"),
    ("a recursion without setq", "(progn (defun spin (n) (spin n)) (spin 1))"),
]


def test_break_key():
    for name, form in BREAK_CASES:
        s = Session()
        s.form("(setq i 'before)")
        s.form("(defun spin (n) n)")
        before = counts(s.out)[-1]
        s.send('(progn (princ "go") (force-output) %s)' % form)
        s.until(b"go")
        s.interrupt()
        broke = s.until(b"user break")
        s.form("i")
        s.form("(defun spin (n) n)")
        code = s.finish()
        c = counts(s.out)
        check("Ctrl-C in %s is the user break" % name, broke and b"> before" in s.out, s.out.decode()[-300:])
        check("user break in %s: nothing lost" % name, c[-1] == before, repr((before, c)))
        check("user break in %s: status 0" % name, code == 0, str(code))


def test_break_while_printing():
    # 2^22 leaves: the print waits on the full pipe while the Ctrl-C comes
    s = Session()
    s.form("(progn (setq x 1) (setq n 0) (do-while (< n 22) (setq x (cons x x)) (setq n (+ n 1))))")
    before = counts(s.out)[-1]
    s.send("x")
    s.until(b"(((")
    s.interrupt()
    broke = s.until(b"user break", 60)
    s.form("(cons 1 2)")
    code = s.finish()
    c = counts(s.out)
    check("Ctrl-C while printing is the user break", broke and b"(1 . 2)" in s.out, s.out.decode()[-300:])
    check("user break while printing: nothing lost", c[-1] == before, repr((before, c)))
    check("user break while printing: status 0", code == 0, str(code))


def test_stale_break_is_dropped():
    # A Ctrl-C nothing took (a program waited for, the top level waiting for
    # input) does not stop the next form.
    s = Session()
    n = len(counts(s.out))
    s.send('(progn (princ "go") (force-output) (system "sleep" "1") 1)')
    s.until(b"go")
    s.interrupt()
    s.prompt_after(n)
    s.form("(setq a 5)")
    s.interrupt()  # at the prompt, waiting for input
    s.delivered()
    s.form("(setq b 6)")
    s.form("(cons a b)")
    code = s.finish()
    check("a Ctrl-C nothing took is dropped", b"user break" not in s.out and b"(5 . 6)" in s.out,
          s.out.decode()[-300:])
    check("a Ctrl-C nothing took: status 0", code == 0, str(code))


def test_second_break_ends_the_interpreter():
    # a wait for a program never asks for the break: the second Ctrl-C ends it
    s = Session()
    s.send('(progn (princ "go") (force-output) (system "sleep" "5"))')
    s.until(b"go")
    deadline = time.time() + 10
    while s.proc.poll() is None and time.time() < deadline:
        s.interrupt()
        time.sleep(0.05)
    check("a second Ctrl-C before the first is taken ends with status 130", s.proc.wait(timeout=10) == 130)


for t in [test_cell_limit, test_full_disk_on_stdout, test_closed_stdout, test_broken_pipe, test_binary_input,
          test_startup_file_fails_half_way, test_break_key, test_break_while_printing,
          test_stale_break_is_dropped, test_second_break_ends_the_interpreter]:
    t()
print("fault tests: %d failed" % len(failures) if failures else "fault tests passed")
sys.exit(1 if failures else 0)
