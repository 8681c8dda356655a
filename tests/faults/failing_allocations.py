#!/usr/bin/env python3
"""Running out of cells at every point of a program, in the audit build: with
QUORVEX_FAIL_AT=N,P the Nth cell taken (or reserved) after start-up reports
"no more free memory", and then every Pth. For N from 1 to P each run makes a
different set of allocations fail; the audit checks every count after every
top-level form and ends the process at the first wrong one.

Usage: failing_allocations.py QUORVEX PROGRAM.lsp|TRANSCRIPT.t|DIRECTORY [PERIOD]"""
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from run_transcript import parse  # noqa: E402

BIN = os.path.abspath(sys.argv[1])
PERIOD = int(sys.argv[3]) if len(sys.argv) > 3 else 97


def program(path):
    """The input of a program file, or of a transcript: its input forms."""
    if path.endswith(".t"):
        return "".join(c["input"] + "\n" for c in parse(path)["cases"]).encode("utf-8", "surrogateescape")
    return open(path, "rb").read()
INIT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "init.lsp")


def run(job):
    n, src = job
    env = {k: v for k, v in os.environ.items() if k != "DISPLAY"}
    env.update({"LISPGRAPHICS": "offscreen", "LISPINIT": INIT, "QUORVEX_FAIL_AT": "%d,%d" % (n, PERIOD)})
    with tempfile.TemporaryDirectory() as tmp:
        p = subprocess.run([BIN], input=src, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           cwd=tmp, env=env, timeout=300)
    # a program may end with a status of its own; a signal or an abort is a failure
    ok = 0 <= p.returncode < 128 and b"audit failed" not in p.stdout
    return n, ok, p.returncode, p.stdout[-600:]


def main():
    target = sys.argv[2]
    paths = ([os.path.join(target, f) for f in sorted(os.listdir(target)) if f.endswith(".t")]
             if os.path.isdir(target) else [target])
    jobs = [(n, program(p), p) for p in paths for n in range(1, PERIOD + 1)]
    with ThreadPoolExecutor(max_workers=min(8, os.cpu_count() or 2)) as pool:
        results = list(pool.map(lambda j: run(j[:2]) + (j[2],), jobs))
    bad = [r for r in results if not r[1]]
    for n, _, rc, tail, path in bad[:5]:
        print("FAIL %s QUORVEX_FAIL_AT=%d,%d status %d\n%s" % (os.path.basename(path), n, PERIOD, rc,
                                                            tail.decode("latin-1")))
    print("%d passed, %d failed" % (len(results) - len(bad), len(bad)))
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
