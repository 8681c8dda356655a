#!/usr/bin/env python3
"""Instructions per operation, Quorvex against picolisp: each operation runs
in the same counted loop in both dialects, at two repeat counts, under
callgrind; the difference between the two counts over the difference in
repeats is the cost of one round, and the loop's own round (an empty body)
is taken off. Where the whole workloads say how far apart the two are, this
says which operation the distance is in.

Usage: bench/ops.py [--quorvex BIN] [operation ...]
"""
import argparse
import os
import sys
import tempfile

from callgrind_count import instructions

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# name: (Quorvex definitions, picolisp definitions, Quorvex body, picolisp body)
OPS = {
    "loop": ("", "", "", ""),
    "add": ("", "", "(+ i 1)", "(+ I 1)"),
    "add-nested": ("", "", "(+ i (+ i 1))", "(+ I (+ I 1))"),
    "cons": ("", "", "(cons i nil)", "(cons I NIL)"),
    "cons-nested": ("", "", "(cons i (cons i nil))", "(cons I (cons I NIL))"),
    "setq": ("", "", "(setq k i)", "(setq K I)"),
    "call1": ("(defun f1 (a) a)", "(de f1 (A) A)", "(f1 i)", "(f1 I)"),
    "call3": ("(defun f3 (a b c) a)", "(de f3 (A B C) A)", "(f3 i i i)", "(f3 I I I)"),
    "call1-add": ("(defun g1 (a) (+ a 1))", "(de g1 (A) (+ A 1))", "(g1 i)", "(g1 I)"),
    "call-cond": ("(defun c1 (a) (cond ((< a 0) 1) (t 2)))", "(de c1 (A) (cond ((< A 0) 1) (T 2)))",
                  "(c1 i)", "(c1 I)"),
    "node3": ("(defun nd (o a b) (cons o (cons a (cons b nil))))",
              "(de nd (O A B) (cons O (cons A (cons B NIL))))", "(nd 'p i i)", "(nd 'p I I)"),
    "get": ("(put 's 'k 1)", "(put 's 'k 1)", "(get 's 'k)", "(get 's 'k)"),
}
ROUNDS = 20000  # a fixnum: the outer loop repeats the inner one


def programs(dq, dp, bq, bp, outer):
    q = (f"{dq}\n(setq j {outer})\n(do-while (> j 0) (setq i {ROUNDS})\n"
         f"  (do-while (> i 0) {bq} (setq i (- i 1))) (setq j (- j 1)))\n")
    p = (f"{dp}\n(setq J {outer})\n(while (> J 0) (setq I {ROUNDS})\n"
         f"  (while (> I 0) {bp} (setq I (- I 1))) (setq J (- J 1)))\n(bye)\n")
    return q, p


def per_round(quorvex, op, tmp):
    dq, dp, bq, bp = OPS[op]
    counts = {}
    for outer in (5, 10):
        q, p = programs(dq, dp, bq, bp, outer)
        qf = os.path.join(tmp, f"{op}-{outer}.lsp")
        pf = os.path.join(tmp, f"{op}-{outer}.l")
        open(qf, "w").write(q)
        open(pf, "w").write(p)
        out = os.path.join(tmp, "callgrind.out")
        counts[("q", outer)] = instructions([quorvex], {"LISPINIT": qf}, out)
        counts[("p", outer)] = instructions(["picolisp", pf], {}, out)
    n = 5 * ROUNDS
    return ((counts[("q", 10)] - counts[("q", 5)]) / n, (counts[("p", 10)] - counts[("p", 5)]) / n)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--quorvex", default=os.path.join(ROOT, "build-bench", "quorvex"))
    ap.add_argument("ops", nargs="*")
    a = ap.parse_args()
    ops = a.ops or list(OPS)
    with tempfile.TemporaryDirectory() as tmp:
        lq, lp = per_round(a.quorvex, "loop", tmp)
        print(f"{'operation':12s} {'quorvex':>8s} {'picolisp':>8s} {'ratio':>6s}   (instructions per operation; the loop's round: {lq:.0f} and {lp:.0f})")
        for op in ops:
            if op == "loop":
                continue
            q, p = per_round(a.quorvex, op, tmp)
            q, p = q - lq, p - lp
            print(f"{op:12s} {q:8.0f} {p:8.0f} {q / p if p > 0 else 0:6.2f}", flush=True)


if __name__ == "__main__":
    sys.exit(main())
