#!/usr/bin/env python3
"""The evaluator's short paths for common calls keep the counts a program can
see. calls.lsp is run twice: as it is, and with the pattern hook switched on,
which sends every call down the general path. The outputs (values, ccr,
room's figures, reports, the prompt's cells in use) must be the same.

Usage: test_calls.py QUORVEX
"""
import os
import subprocess
import sys

from room_lines import normalise

HERE = os.path.dirname(os.path.abspath(__file__))


def run(binary, first, general=False):
    src = open(os.path.join(HERE, "calls.lsp"), "rb").read()
    env = {k: v for k, v in os.environ.items() if k not in ("LISPINIT", "DISPLAY")}
    env["LISPGRAPHICS"] = "offscreen"
    env["LISPINIT"] = os.path.join(os.path.dirname(os.path.dirname(HERE)), "init.lsp")
    if general:
        env["QUORVEX_GENERAL_PATH"] = "1"  # every call on the general path, no hook's probe cell
    p = subprocess.run([binary], input=first + src, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                       env=env, timeout=120)
    lines = normalise(p.stdout.decode("latin-1"))
    return p.returncode, lines


def compare(rc1, short, rc2, general):
    failures = 0
    if rc1 != rc2:
        print("exit status differs: %d and %d" % (rc1, rc2))
        failures += 1
    for i, (a, b) in enumerate(zip(short, general)):
        if a != b:
            print("line %d differs:\n  short path:   %s\n  general path: %s" % (i + 1, a, b))
            failures += 1
            if failures > 20:
                break
    if len(short) != len(general):
        print("output lengths differ: %d and %d lines" % (len(short), len(general)))
        failures += 1
    return failures


def main():
    binary = sys.argv[1]
    rc1, short = run(binary, b"(extensions nil)\n")
    failures = 0
    # the general path by its switch, and by the pattern hook, which takes it too
    for rc2, general in (run(binary, b"(extensions nil)\n", True), run(binary, b"(extensions 0)\n")):
        failures += compare(rc1, short, rc2, general)
    text = "\n".join(short)
    for must in ["not PAIR for CAR", "unbound variable", "Attempt to divide by zero", "144", "cells in use"]:
        if must not in text:
            print("expected %r in the output" % must)
            failures += 1
    if failures:
        print("\n".join(short))
        sys.exit(1)
    print("ok: %d lines the same on both paths" % len(short))


main()
