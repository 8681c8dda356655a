#!/usr/bin/env python3
"""Running out of cells at every point of a call: for each cell limit in a
range, programs that make calls, bindings and properties run until the pool
is used up, and the prompt after each failed form must show the count from
before it. In the audit build every count is also checked after each form."""
import os
import re
import subprocess
import sys
import tempfile

BIN = os.path.abspath(sys.argv[1])
INIT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "init.lsp")
PROMPT = re.compile(rb"\n(\d+)> ")

# Each program: set-up forms, then a form run twice that ends in
# "no more free memory"; both runs must leave the count as it was.
PROGRAMS = {
    "eight parameters": ("(defun r3 (a b c d e f g h) (r3 a b c d e f g h))", "(r3 1 2 3 4 5 6 7 8)"),
    "optional and rest": ("(defun q (a &optional b (c a) &rest d) (q a b c 1 2))", "(q 1)"),
    "twenty optionals": ("(defun o (&optional a b c d e f g h i j k l m n p q r s u v) (o 1 2))", "(o)"),
    "frame of three": ("(defun t3 (a b c) (t3 (cons a b) b c))", "(t3 1 2 3)"),
    "new properties": ("(defun pp (n) (put (gensym) 'k n) (pp (cons n n)))", "(pp 1)"),
    "symbol values": ("(defun iv (n) (set (gensym) n) (iv (cons 1 n)))", "(iv nil)"),
}


def run(limit, setup, form):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY",)}
    env.update({"LISPGRAPHICS": "offscreen", "LISPINIT": INIT, "LISPCELLS": str(limit)})
    src = "'(a b c d e f g h i j k l m n p q r s u v n k)\n%s\n%s\n%s\n" % (setup, form, form)
    with tempfile.TemporaryDirectory() as tmp:
        p = subprocess.run([BIN], input=src.encode(), stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, cwd=tmp, env=env, timeout=120)
    return p


def startup_count():
    """Cells in use at the first prompt with the library loaded."""
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "LISPCELLS")}
    env.update({"LISPGRAPHICS": "offscreen", "LISPINIT": INIT})
    p = subprocess.run([BIN], input=b"", stdout=subprocess.PIPE, stderr=subprocess.STDOUT, env=env, timeout=120)
    return int(PROMPT.findall(p.stdout)[0])


def main():
    # Forty limits from about 600 cells above what start-up takes, so that
    # the forms run out of cells part way whatever the library holds.
    base = startup_count() + 597
    limits = [int(a) for a in sys.argv[2:]] or list(range(base, base + 40))
    failures = 0
    for name, (setup, form) in PROGRAMS.items():
        bad = []
        for n in limits:
            p = run(n, setup, form)
            c = [int(x) for x in PROMPT.findall(p.stdout)]
            ok = (p.returncode == 0 and len(c) == 5 and c[2] == c[3] == c[4]
                  and b"no more free memory" in p.stdout and b"audit failed" not in p.stdout)
            if not ok:
                bad.append((n, c, p.returncode, p.stdout[-300:]))
        print(("ok   " if not bad else "FAIL ") + name)
        for n, c, rc, tail in bad[:3]:
            print("  LISPCELLS=%d counts %s status %d\n  %r" % (n, c, rc, tail))
        failures += bool(bad)
    print("%d passed, %d failed" % (len(PROGRAMS) - failures, failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
