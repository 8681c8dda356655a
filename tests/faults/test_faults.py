#!/usr/bin/env python3
"""Fault tests: the interpreter under a cell limit, lost or full output,
binary input and the break key, process limits (address space, descriptors),
closed standard error and odd environments. Each checks what is lost: nothing."""
import os
import re
import resource
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from checks import PROMPT, check, counts, failures  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
LIBRARY = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "init.lsp")
# AddressSanitizer reserves terabytes of address space: no address-space limit under it.
with open(BIN, "rb") as _f:
    SANITIZED = b"__asan_init" in _f.read()


def run(stdin, env=None, timeout=60, args=(), files=None, **kw):
    """Runs the interpreter in a scratch directory holding `files` (name: bytes)."""
    e = {k: v for k, v in os.environ.items() if k not in ("LISPINIT", "DISPLAY", "LISPCELLS")}
    e["LISPGRAPHICS"] = "offscreen"
    e["LISPINIT"] = "init.lsp"  # the scratch directory's, not the library beside the binary
    e.update(env or {})
    with tempfile.TemporaryDirectory() as tmp:
        for name, data in (files or {}).items():
            os.makedirs(os.path.dirname(os.path.join(tmp, name)), exist_ok=True)
            with open(os.path.join(tmp, name), "wb") as f:
                f.write(data)
        return subprocess.run([BIN, *args], input=stdin, env=e, cwd=tmp, timeout=timeout, **kw)


def limits(address_space=None, descriptors=None):
    """A preexec_fn setting process limits in the child."""
    def apply():
        if address_space:
            resource.setrlimit(resource.RLIMIT_AS, (address_space, address_space))
        if descriptors:
            resource.setrlimit(resource.RLIMIT_NOFILE, (descriptors, descriptors))
    return apply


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


MiB = 1 << 20
LIB = {"LISPINIT": LIBRARY}


def test_closed_streams_give_back_their_memory():
    if SANITIZED:
        return
    # 200 000 opens and 20 000 loads: with 8 KiB kept per stream this needs
    # 1.8 GB, so under 256 MiB of address space only given-back buffers pass.
    src = (b"(dotimes (j 10) (dotimes (i 20000) (close (open \"/dev/null\"))))\n"
           b"(dotimes (i 20000) (load \"empty.lsp\" :verbose nil))\n"
           b"(setq f (open \"/dev/null\"))\n(close f)\n(read f)\n(cons 1 2)\n")
    p = run(src, env=LIB, files={"empty.lsp": b""}, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            preexec_fn=limits(address_space=256 * MiB))
    check("many streams opened and closed under 256 MiB: no abort", p.returncode == 0 and b"(1 . 2)" in p.stdout,
          "%d %s" % (p.returncode, p.stderr[-400:].decode(errors="replace")))
    check("a stale stream cell is still reported as closed", b"stream is closed" in p.stderr, p.stderr.decode())


def test_cell_limit_follows_address_space_limit():
    if SANITIZED:
        return
    src = (b"(setq big nil)\n(progn (do-while t (setq big (cons 1 big))) nil)\n"
           b"(progn (hash big) nil)\n(setq big nil)\n(cons 1 2)\n")
    p = run(src, env=LIB, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            preexec_fn=limits(address_space=512 * MiB))
    c = counts(p.stdout)
    check("under ulimit -v the pool stops first with its report",
          p.returncode == 0 and b"no more free memory" in p.stderr and b"(1 . 2)" in p.stdout,
          "%d %s" % (p.returncode, p.stderr[-400:].decode(errors="replace")))
    check("under ulimit -v nothing is lost once the list is dropped", len(c) >= 5 and c[4] == c[1], repr(c))


def test_heap_failure_outside_the_pool():
    if SANITIZED:
        return
    # Reading one 96 MiB string token grows a std::string past what 128 MiB
    # of address space allows, before any cell of it is made.
    big = b'"' + b"x" * (96 * MiB) + b'"\n'
    src = (b"(setq n 1)\n(load \"big.lsp\")\n(catch 'error-tag (load \"big.lsp\"))\n"
           b"(catch 'error-tag (car 5))\n(car 6)\n(cons 1 2)\n")
    p = run(src, files={"big.lsp": big}, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            preexec_fn=limits(address_space=128 * MiB))
    err = p.stderr.decode(errors="replace")
    c = counts(p.stdout)
    check("a heap failure is the report \"no more free memory\", not an abort",
          p.returncode == 0 and err.count("no more free memory") == 2 and b"(1 . 2)" in p.stdout,
          "%d %s" % (p.returncode, err[-400:]))
    check("after a heap failure inside catch, catch and error-tag still work",
          b"> 5" in p.stdout and re.search(r"not PAIR for CAR at line \d+: 6\n", err) is not None,
          p.stdout.decode() + err)
    check("a heap failure loses no cell", len(c) >= 6 and c[1] == c[2] == c[3], repr(c))


def test_runaway_recursion_within_limits():
    if SANITIZED:
        return
    src = b"(defun r (l) (r (cons 1 l)))\n(r nil)\n(cons 1 2)\n"
    p = run(src, env=LIB, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            preexec_fn=limits(address_space=400 * MiB))
    c = counts(p.stdout)
    check("runaway recursion under ulimit -v: the stack report comes first",
          p.returncode == 0 and b"stack exhausted: nesting too deep" in p.stderr and b"(1 . 2)" in p.stdout,
          "%d %s" % (p.returncode, p.stderr[-400:].decode(errors="replace")))
    check("runaway recursion: its cells are given back", len(c) >= 3 and c[2] == c[1], repr(c))


def test_failed_save_keeps_the_file():
    # A picture cut short by the file size limit: reported, and the file it
    # named is still there (the picture library's own writer removed it).
    def small_files():
        resource.setrlimit(resource.RLIMIT_FSIZE, (100, 100))
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
    e = {k: v for k, v in os.environ.items() if k not in ("LISPINIT", "DISPLAY", "LISPCELLS")}
    e.update(LISPGRAPHICS="offscreen", LISPINIT="init.lsp")
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "keep.png")
        with open(path, "wb") as f:
            f.write(b"old")
        p = subprocess.run([BIN], input=b'(progn (graphopen) (graphsave "keep.png"))\n', env=e, cwd=tmp,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, preexec_fn=small_files, timeout=60)
        check("a save cut short is reported", b"graphsave: cannot write" in p.stderr, p.stderr.decode())
        check("a save cut short leaves the file it named", os.path.exists(path), os.listdir(tmp))


def test_lisp_cells_refused():
    for value in ["0", "-5", "abc", "", "12x", " 40000", "99999999999999999999"]:
        p = run(b"(cons 1 2)\n", env={"LISPCELLS": value}, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        want = 'Quorvex: LISPCELLS must be a whole number of cells, at least 1, not "%s"\n' % value
        check("LISPCELLS=%r is refused with one line and status 1" % value,
              p.returncode == 1 and p.stderr.decode() == want and p.stdout == b"",
              "%d %r %r" % (p.returncode, p.stdout, p.stderr))
    p = run(b"(cons 1 2)\n", env={"LISPCELLS": "40000"}, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    check("LISPCELLS=40000 is taken", p.returncode == 0 and b"(1 . 2)" in p.stdout)


def test_startup_needs_more_cells():
    grows = b"(setq l nil)\n(do-while t (setq l (cons 1 l)))\n"
    p = run(b"(cons 1 2)\n", env={"LISPCELLS": "5000", "LISPINIT": "grows.lsp"}, files={"grows.lsp": grows},
            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    want = "; reading grows.lsp \nQuorvex: start-up needs more cells than LISPCELLS=5000 allows, exiting\n"
    check("a start-up file cut off by LISPCELLS: one line and status 1",
          p.returncode == 1 and p.stderr.decode() == want and p.stdout == b"",
          "%d %r %r" % (p.returncode, p.stdout, p.stderr))
    # A script that runs out is the script's own fatal report, as any other.
    script = b"(setq l nil)\n(do-while t (setq l (cons 1 l)))\n"
    p = run(b"", env={"LISPCELLS": "20000", **LIB}, args=["grow.lsp"], files={"grow.lsp": script},
            stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    check("a script that runs out of cells: the usual report and status 1",
          p.returncode == 1 and b"no more free memory" in p.stderr and b"start-up needs" not in p.stderr,
          "%d %r" % (p.returncode, p.stderr))


def test_directory_as_script():
    for args in (["scripts", "third.lsp"], ["-l", "scripts", "third.lsp"]):
        p = run(b"", env=LIB, args=args,
                files={"scripts/inside.lsp": b"(print 'inside)\n", "third.lsp": b"(print 'third)\n"},
                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        check("a directory given as %s is one line on stderr and status 1" % " ".join(args[:-1]),
              p.returncode == 1 and p.stderr == b"quorvex: cannot read scripts: Is a directory\n"
              and p.stdout == b"", "%d %r %r" % (p.returncode, p.stdout, p.stderr))


def test_closed_standard_error():
    src = (b"(setq f (open \"out.txt\" :direction :output))\n(car 5)\n(princ \"mine\" f)\n(close f)\n"
           b"(setq f (open \"out.txt\"))\n(read f)\n(cons 1 2)\n")
    p = run(src, stdout=subprocess.PIPE, close_fds=True, preexec_fn=lambda: os.close(2))
    check("closed standard error: the program runs to its end with status 0",
          p.returncode == 0 and b"(1 . 2)" in p.stdout and b"back to top level" in p.stdout,
          "%d %r" % (p.returncode, p.stdout))
    check("closed standard error: no report goes into a file opened later",
          re.search(rb"> mine\n", p.stdout) is not None, p.stdout.decode())


def test_directory_errno_when_descriptors_run_out():
    src = (b"(setq fs nil)\n(do-while t (setq fs (cons (open \"/dev/null\") fs)))\n"
           b"(directory \"*\")\n(errno)\n(directory \"nothing-matches-*\")\n(errno)\n")
    p = run(src, files={"a.txt": b"", "b.txt": b""}, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
            preexec_fn=limits(descriptors=32))
    out = p.stdout.decode()
    check("directory with no descriptor left: NIL and errno EMFILE (24)",
          re.search(r"> 24\n", out) is not None and "could not be opened" in p.stderr.decode(), out)
    p = run(b"(directory \"nothing-matches-*\")\n(errno)\n", stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    check("directory with no match: errno ENOENT (2)", b"> 2\n" in p.stdout, p.stdout.decode())


def test_nul_bytes_in_input():
    report = b"Quorvex: *****  Ignoring Illegal Character at line 1:  0d\n"
    for text, value in [(b'"ab\0cdefghijkl"', b'"abcdefghijkl"'), (b'"abcdefg\0"', b'"abcdefg"'),
                        (b'"\0"', b'""'), (b"(quote ab\0cdefghij)", b"abcdefghij"),
                        (b"(quote x\\\0y)", b"xy")]:
        p = run(text + b"\n", stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
        first = PROMPT.split(p.stdout)[2] if len(PROMPT.split(p.stdout)) > 2 else b""
        check("a NUL in %r is reported and only it is passed over" % text, first == report + value,
              repr(first))


def test_end_of_input_after_moving_eof():
    for form in [b"(move *eof* 1.5)", b"(move *eof* '(1 2))", b"(setq *eof* 5)"]:
        try:
            p = run(form + b"\n(cons 1 2)\n", timeout=10, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
            ok = p.returncode == 0 and p.stdout.count(b"(1 . 2)") == 1
            detail = "%d %r" % (p.returncode, p.stdout[-200:])
        except subprocess.TimeoutExpired:
            ok, detail = False, "no exit within 10 s"
        check("end of input ends the top level after %s" % form.decode(), ok, detail)


for t in [test_cell_limit, test_full_disk_on_stdout, test_closed_stdout, test_broken_pipe, test_binary_input,
          test_startup_file_fails_half_way, test_break_key, test_break_while_printing,
          test_stale_break_is_dropped, test_second_break_ends_the_interpreter,
          test_closed_streams_give_back_their_memory, test_cell_limit_follows_address_space_limit,
          test_heap_failure_outside_the_pool, test_runaway_recursion_within_limits, test_lisp_cells_refused,
          test_startup_needs_more_cells, test_directory_as_script, test_closed_standard_error,
          test_directory_errno_when_descriptors_run_out, test_nul_bytes_in_input,
          test_end_of_input_after_moving_eof, test_failed_save_keeps_the_file]:
    t()
print("fault tests: %d failed" % len(failures) if failures else "fault tests passed")
sys.exit(1 if failures else 0)
