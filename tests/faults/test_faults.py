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


def test_break_key():
    e = {k: v for k, v in os.environ.items() if k != "LISPINIT"}
    proc = subprocess.Popen([BIN], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=e)
    proc.stdin.write(b"(setq i t)\n")
    proc.stdin.flush()
    first = read_until(proc.stdout, b"> t", 10)
    before = counts(first)
    proc.stdin.write(b"(do-while t (setq i t))\n")
    proc.stdin.flush()
    proc.send_signal(signal.SIGINT)
    out = read_until(proc.stdout, b"user break", 10)
    proc.stdin.write(b"i\n(cons 1 2)\n")
    proc.stdin.close()
    os.set_blocking(proc.stdout.fileno(), True)
    out += proc.stdout.read()
    code = proc.wait(timeout=30)
    check("Ctrl-C in a loop with setq is the user break", b"user break" in out and b"(1 . 2)" in out, out.decode())
    after = counts(first + out)
    check("user break: nothing lost", before and after and after[-1] == before[-1], repr((before, after)))
    check("user break: status 0", code == 0, str(code))
    # A loop without setq: the second Ctrl-C ends the interpreter.
    proc = subprocess.Popen([BIN], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=e)
    proc.stdin.write(b"(do-while t 1)\n")
    proc.stdin.flush()
    read_until(proc.stdout, b"> ", 10)
    proc.send_signal(signal.SIGINT)
    deadline = time.time() + 10
    while proc.poll() is None and time.time() < deadline:
        proc.send_signal(signal.SIGINT)
        time.sleep(0.05)
    check("a second Ctrl-C ends a loop without setq with status 130", proc.wait(timeout=10) == 130)


for t in [test_cell_limit, test_full_disk_on_stdout, test_closed_stdout, test_broken_pipe, test_binary_input,
          test_startup_file_fails_half_way, test_break_key]:
    t()
print("fault tests: %d failed" % len(failures) if failures else "fault tests passed")
sys.exit(1 if failures else 0)
