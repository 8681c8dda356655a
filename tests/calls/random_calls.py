#!/usr/bin/env python3
"""Random programs on both paths: forms made at random (with a fixed seed)
from the built-ins and special forms the evaluator has short paths for,
nested in each other and in calls of small functions that show ccr of their
parameters, are run once as they are and once with the pattern hook on
(every call on the general path). The outputs, the reports and the cells in
use at each prompt must be the same.

Usage: random_calls.py QUORVEX [PROGRAMS] [SEED]
"""
import os
import random
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

PRELUDE = """(setq a (list 1 2 3))
(setq b 7)
(setq c (cons 'x 'y))
(setq d t)
(defun f1 (x) (list x (ccr x) (ccr 'x)))
(defun f2 (x y) (cons (ccr x) (ccr y)))
(defun f3 (x y z) (cond ((null x) (list y z (ccr z))) (t (f2 y z))))
(defun g1 (x) (setq x (cons x x)) (ccr x))
(defun h1 (x) (car x))
"""

ATOMS = ["1", "2", "-3", "0", "2.5", "t", "nil", "a", "b", "c", "d", "'(1 2)", "'x", "'(p . q)", '"s"']
CALLS = [("+", 2), ("-", 2), ("-", 1), ("<", 2), (">", 2), ("eq", 2), ("cons", 2), ("car", 1),
         ("cdr", 1), ("null", 1), ("ccr", 1), ("f1", 1), ("f2", 2), ("f3", 3), ("g1", 1), ("h1", 1),
         ("list", 2), ("+", 3), ("equal", 2), ("length", 1), ("cadr", 1)]


def form(rng, depth):
    if depth <= 0 or rng.random() < 0.3:
        return rng.choice(ATOMS)
    r = rng.random()
    if r < 0.06:
        return "(setq %s %s)" % (rng.choice("abcd"), form(rng, depth - 1))
    if r < 0.11:
        return "(cond (%s %s) (t %s))" % (form(rng, depth - 1), form(rng, depth - 1), form(rng, depth - 1))
    if r < 0.15:
        return "(progn %s %s)" % (form(rng, depth - 1), form(rng, depth - 1))
    if r < 0.19:
        return "(get 'a %s)" % form(rng, depth - 1)
    if r < 0.23:
        return "(put 'a %s %s)" % (form(rng, depth - 1), form(rng, depth - 1))
    name, arity = rng.choice(CALLS)
    return "(%s %s)" % (name, " ".join(form(rng, depth - 1) for _ in range(arity)))


def run(binary, first, program, general=False):
    env = {k: v for k, v in os.environ.items() if k not in ("LISPINIT", "DISPLAY")}
    env["LISPGRAPHICS"] = "offscreen"
    env["LISPINIT"] = os.path.join(ROOT, "init.lsp")
    if general:
        env["QUORVEX_GENERAL_PATH"] = "1"
    p = subprocess.run([binary], input=(first + program).encode(), stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, env=env, timeout=300)
    return p.returncode, p.stdout.decode("latin-1").split("\n")


def main():
    binary = sys.argv[1]
    programs = int(sys.argv[2]) if len(sys.argv) > 2 else 400
    rng = random.Random(int(sys.argv[3]) if len(sys.argv) > 3 else 11)
    lines = [PRELUDE]
    for _ in range(programs):
        lines.append("(list (ccr a) (ccr c) (ccr t) %s)" % form(rng, 4))
    program = "\n".join(lines) + "\n"
    rc1, short = run(binary, "(extensions nil)\n", program)
    for rc2, general in (run(binary, "(extensions nil)\n", program, True),
                         run(binary, "(extensions 0)\n", program)):
        check(rc1, short, rc2, general, program)
    print("ok: %d random forms, %d lines the same on both paths" % (programs, len(short)))


def check(rc1, short, rc2, general, program):
    bad = [(i, a, b) for i, (a, b) in enumerate(zip(short, general)) if a != b]
    if rc1 != rc2 or len(short) != len(general) or bad:
        print("exit %d and %d, %d and %d lines" % (rc1, rc2, len(short), len(general)))
        for i, a, b in bad[:10]:
            print("line %d:\n  short path:   %s\n  general path: %s" % (i + 1, a, b))
        src = program.split("\n")
        print("program:\n" + "\n".join(src[:40]))
        sys.exit(1)


main()
