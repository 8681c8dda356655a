#!/usr/bin/env python3
"""How cost grows with the work: consing lists of 10^3 .. 10^6 elements, and
interning 10^2 .. 10^5 distinct symbols (read from a generated file). Prints
a table of median times per run and per element.

Usage: bench/scaling.py [binary]"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
BIN = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build-bench", "quorvex")

CONS = """
(defun build (sc-k)
  (setq sc-acc nil)
  (do-while (> sc-k 0)
    (setq sc-j 1000)
    (do-while (> sc-j 0) (setq sc-acc (cons sc-j sc-acc)) (setq sc-j (- sc-j 1)))
    (setq sc-k (- sc-k 1)))
  sc-acc)
(length (build %d))
(setq sc-acc nil)
"""


def timed(init_text, runs=3):
    with tempfile.NamedTemporaryFile("w", suffix=".lsp", delete=False) as f:
        f.write(init_text)
        path = f.name
    env = dict(os.environ, LISPINIT=path)
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run([BIN], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       env=env, check=False)
        times.append(time.perf_counter() - start)
    os.unlink(path)
    return statistics.median(times)


def row(what, n, t):
    if t < 0.0005:  # below what a whole-process timing can tell from start-up
        return "| %s | %d | < 0.5 | — |" % (what, n)
    return "| %s | %d | %.1f | %.0f |" % (what, n, t * 1000, t / n * 1e9)


def main():
    base = timed("")
    rows = ["| work | n | median ms | ns per element |", "|---|---|---|---|"]
    for n in (1000, 10000, 100000, 1000000):
        t = timed(CONS % (n // 1000)) - base
        rows.append(row("cons a list", n, t))
    for n in (100, 1000, 10000, 100000):
        names = " ".join("s%dx" % i for i in range(n))
        t = timed("(setq sc-syms '(%s))\n(setq sc-syms nil)\n" % names) - base
        rows.append(row("intern distinct symbols", n, t))
    print("\n".join(rows))


if __name__ == "__main__":
    main()
