#!/usr/bin/env python3
"""Deep recursion: a runaway one ends with the report of an exhausted stack,
every cell it held given back; a legitimate one 100 000 calls deep (in an
optimised build) runs, written plainly or with the library's macros; the
depth of calls is given back by an error and by a throw, on both of the
evaluator's paths; and QUORVEX_DEPTH raises the depth or is refused. No timing is asserted here
(docs/performance.md has the times)."""
import os
import re
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from checks import PROMPT, check, counts, failures  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
with open(BIN, "rb") as _f:
    SANITIZED = b"__asan_init" in _f.read()
# An unoptimised build (Debug: the audit and sanitizer builds) takes many
# times the stack per call: the audit build's 1 GiB holds some tens of
# thousands of the calls below, the sanitizer build's stack a few thousand.
# There the legitimate recursion is 10 000 or 1 000 deep, and what needs
# more than the default depth is left out.
OPTIMISED = (sys.argv[2] if len(sys.argv) > 2 else "Release") != "Debug"
DEEP = 100000 if OPTIMISED else 1000 if SANITIZED else 10000
LIBRARY = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__)))), "init.lsp")
REPORT = b"Quorvex: *****  stack exhausted: nesting too deep at line "


def run(src, env=None, preexec_fn=None):
    e = {k: v for k, v in os.environ.items()
         if k not in ("LISPCELLS", "QUORVEX_DEPTH", "QUORVEX_GENERAL_PATH", "DISPLAY")}
    e["LISPINIT"] = LIBRARY
    e.update(env or {})
    with tempfile.TemporaryDirectory() as tmp:
        return subprocess.run([BIN], input=src, env=e, cwd=tmp, timeout=600, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, preexec_fn=preexec_fn)


PATHS = [("short path", {}), ("general path", {"QUORVEX_GENERAL_PATH": "1"})]

# Each program defines its function, then: the runaway call, a value kept
# through it, and a form to show the prompt works. The prompt before the
# call and the one after it must show the same count.
RUNAWAY = [
    ("a call in tail position", b"(defun r (n) (r (+ n 1)))", b"(r 0)"),
    ("a call under cons", b"(defun f (x) (cons 1 (f x)))", b"(f 1)"),
]


def test_runaway_recursion():
    for path, env in PATHS:
        for name, defun, call in RUNAWAY:
            src = b"(setq n 'kept)\n" + defun + b"\n" + call + b"\nn\n(cons 1 2)\n"
            p = run(src, env)
            c = counts(p.stdout)
            what = "%s, %s" % (name, path)
            check(what + ": the report of an exhausted stack",
                  p.returncode == 0 and p.stderr.count(REPORT) == 1 and b"(1 . 2)" in p.stdout,
                  "%d %r" % (p.returncode, p.stderr[-300:]))
            # counts: [start, after setq, after defun, after the call, after n, ...]
            check(what + ": every cell it held is given back, the binding put back",
                  len(c) >= 5 and c[3] == c[2] and b"> kept" in p.stdout, repr(c))


# DEEP levels: fixnums are 16 bits, so the count goes in a float.
LEGITIMATE = [
    ("written with if", b"(defun d (n) (if (< n 1) 0 (+ 1.0 (d (- n 1)))))"),
    ("written with cond", b"(defun d (n) (cond ((< n 1) 0) (t (+ 1.0 (d (- n 1))))))"),
    ("written with let and if", b"(defun d (n) (let ((m (- n 1))) (if (< n 1) 0 (+ 1.0 (d m)))))"),
    ("written with let* and when", b"(defun d (n) (let* ((m (- n 1)) (k (+ m 1))) (when (> k 0) (+ 1.0 (or (d m) 0)))))"),
]


def test_legitimate_recursion():
    for path, env in PATHS:
        for name, defun in LEGITIMATE:
            p = run(b"(setq n 'kept)\n(setq big (* 100.0 %d))\n" % (DEEP // 100) + defun + b"\n(d big)\nn\n", env)
            c = counts(p.stdout)
            check("%d calls deep %s, %s: the value, the count back" % (DEEP, name, path),
                  p.returncode == 0 and b"> %d\n" % DEEP in p.stdout and b"*****" not in p.stderr
                  and len(c) >= 5 and c[4] == c[3] and b"> kept" in p.stdout,
                  "%d %r %r" % (p.returncode, p.stdout[-300:], p.stderr[-300:]))


def test_depth_given_back():
    # With QUORVEX_DEPTH=1000, c of 999 makes 1000 nested calls (its value
    # is 999) and c of 1000 one too many. An error and a throw out of the deepest call give every
    # level back, so the deepest allowed call runs again after each.
    src = (b"(defun c (n) (cond ((< n 1) 0) (t (+ 1 (c (- n 1))))))\n"
           b"(defun thr (n) (cond ((< n 1) (throw 'out 'thrown)) (t (thr (- n 1)))))\n"
           b"(c 999)\n(c 1000)\n(c 999)\n(catch 'out (thr 999))\n(catch 'out (thr 999))\n"
           b"(catch 'error-tag (c 1000))\n(c 999)\n")
    for path, env in PATHS:
        p = run(src, dict(env, QUORVEX_DEPTH="1000"))
        values = re.findall(rb"\n\d+> ([^\n]*)", p.stdout)
        check("QUORVEX_DEPTH=1000, %s: 1000 calls run, 1001 are refused, each time" % path,
              p.returncode == 0 and p.stderr.count(REPORT) == 2
              and values[2:9] == [b"999", b"back to top level...", b"999", b"thrown", b"thrown", b" nil ", b"999"],
              "%r %r" % (values, p.stderr[-300:]))
        c = counts(p.stdout)
        check("QUORVEX_DEPTH=1000, %s: nothing is lost" % path, len(c) >= 9 and c[2] == c[3] == c[8], repr(c))


def test_depth_raised():
    if not OPTIMISED:
        return
    defun = b"(defun d (n) (cond ((< n 1) 0) (t (+ 1.0 (d (- n 1))))))\n(d (* 1000.0 130))\n"
    p = run(defun)
    check("130 000 calls deep is past the default depth", p.stderr.count(REPORT) == 1, repr(p.stderr[-300:]))
    p = run(defun, {"QUORVEX_DEPTH": "200000"})
    check("QUORVEX_DEPTH=200000 lets it run", b"> 130000\n" in p.stdout and b"*****" not in p.stderr,
          "%r %r" % (p.stdout[-200:], p.stderr[-300:]))


def small_address_space():
    # 400 MiB of address space: the machine stack start-up maps is small
    # enough that a deep evaluation reaches its end.
    import resource
    resource.setrlimit(resource.RLIMIT_AS, (400 << 20, 400 << 20))


def test_stack_still_bounds_the_depth():
    # Past any depth the calls may reach, the machine stack's own check
    # reports first; under ulimit -v the stack is small enough to get there.
    if SANITIZED:
        return
    p = run(b"(defun f (x) (cons 1 (f x)))\n(f 1)\n(cons 1 2)\n", {"QUORVEX_DEPTH": "2147483647"},
            small_address_space)
    c = counts(p.stdout)
    check("the largest QUORVEX_DEPTH: the stack check reports, nothing is lost",
          p.returncode == 0 and p.stderr.count(REPORT) == 1 and b"(1 . 2)" in p.stdout
          and len(c) >= 3 and c[1] == c[2], "%d %r %r" % (p.returncode, c, p.stderr[-300:]))


def test_nest_of_builtins():
    # A nest of built-in calls a million deep, made at run time (the reader
    # refuses such depth in its input) and evaluated: no user function is
    # called, so only the machine stack's check can stop it, where each call
    # that evaluates its arguments checks it. The report leaves the kept nest
    # as it was, and giving the nest up frees its cells (two or three for
    # each level).
    if SANITIZED:
        return
    for name, leaf, level, cells in [("car", b"nil", b"(list 'car e)", 2), ("+", b"0", b"(list '+ 1 e)", 3)]:
        src = (b"(setq e " + leaf + b")\n(setq j 0)\n(do-while (< j 40) (setq i 0) (do-while (< i 25000) (setq e "
               + level + b") (setq i (+ i 1))) (setq j (+ j 1)))\n(eval e)\n(setq e nil)\n(cons 1 2)\n")
        for path, env in PATHS:
            p = run(src, env, small_address_space)
            c = counts(p.stdout)
            check("a nest of %s a million deep, %s: the report of an exhausted stack, nothing lost" % (name, path),
                  p.returncode == 0 and p.stderr.count(REPORT) == 1 and b"(1 . 2)" in p.stdout
                  and len(c) >= 6 and c[3] == c[4] and c[3] - c[5] >= cells * 10 ** 6,
                  "%d %r %r" % (p.returncode, c, p.stderr[-300:]))


def test_depth_refused():
    for value in ["0", "-5", "abc", "", "12x", " 40", "2147483648", "99999999999999999999"]:
        p = run(b"(cons 1 2)\n", {"QUORVEX_DEPTH": value})
        want = 'Quorvex: QUORVEX_DEPTH must be a whole number of calls, 1 to 2147483647, not "%s"\n' % value
        check("QUORVEX_DEPTH=%r is refused with one line and status 1" % value,
              p.returncode == 1 and p.stderr.decode() == want and p.stdout == b"",
              "%d %r %r" % (p.returncode, p.stdout, p.stderr))


for t in [test_runaway_recursion, test_legitimate_recursion, test_depth_given_back, test_depth_raised,
          test_stack_still_bounds_the_depth, test_nest_of_builtins, test_depth_refused]:
    t()
print("deep recursion tests: %d failed" % len(failures) if failures else "deep recursion tests passed")
sys.exit(1 if failures else 0)
