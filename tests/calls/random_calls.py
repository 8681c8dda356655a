#!/usr/bin/env python3
"""Random programs on both paths: forms made at random (with a fixed seed)
from the built-ins and special forms the evaluator has short paths for,
nested in each other and in calls of small functions that show ccr of their
parameters, are run as they are, with every call on the general path (by its
switch, and by the pattern hook), and the outputs, the reports, the trace
and the cells in use at each prompt must be the same.

The functions e1..e5 are defined and redefined at random: lambda lists with
&optional (defaults that run code) and &rest, bodies that redefine or move
their own code and argument lists while they run, switch the trace and the
pattern hook, throw, and raise errors caught part-way. A function calls only
functions of a lower number, and every new body of one keeps to that, so no
program recurses without end. A second, shorter program runs with a small
cell limit, so that the pool runs out inside calls, on the short and the
general path.

Usage: random_calls.py QUORVEX [PROGRAMS] [SEED]
"""
import os
import random
import subprocess
import sys

from room_lines import normalise

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

PRELUDE = """(setq a (list 1 2 3))
(setq b 7)
(setq c (cons 'x 'y))
(setq d t)
(setq x 'gx)
(setq y 'gy)
(setq z (list 'gz))
(setq p 1)
(setq q (cons 'q 'q))
(setq r nil)
(setq tg 'no-catch)
(setq kk 0)
(setq dm (list 1 2 3))
(setq gs nil)
(setq hog nil)
(defun f1 (x) (list x (ccr x) (ccr 'x)))
(defun f2 (x y) (cons (ccr x) (ccr y)))
(defun f3 (x y z) (cond ((null x) (list y z (ccr z))) (t (f2 y z))))
(defun g1 (x) (setq x (cons x x)) (ccr x))
(defun h1 (x) (car x))
(defun dup2 (v) (cons v v))
(defun dup3 (v) (list v v (ccr v)))
(defun gp (v) (setq gs (gensym)) (put gs 'k v) (put gs 'me (cons gs v)) (list (get gs 'k) (ccr v)))
(defun free () (room))
(defun cc (v) (cond (v (ccr v)) (t 'nil-value)))
(defun grow (n) (cond ((< n 1) nil) (t (cons n (grow (- n 1))))))
(defun e1 (x) (list x (ccr x)))
(defun e2 (x &optional (y (e1 x))) (cons y (ccr y)))
(defun e3 (x y &rest z) (list (e2 x) z (ccr z)))
(defun e4 (&optional p (q (cons p p)) (r (e3 q p q))) (list p q r))
(defun e5 (x y z) (e4 (e3 x y z) (e2 z)))
"""

ATOMS = ["1", "2", "-3", "0", "2.5", "t", "nil", "a", "b", "c", "d", "'(1 2)", "'x", "'(p . q)", '"s"',
         "x", "y", "z", "p", "q"]
VARS = ["a", "b", "c", "d", "x", "y", "z", "p", "q", "r"]
CALLS = [("+", 2), ("-", 2), ("-", 1), ("<", 2), (">", 2), ("eq", 2), ("cons", 2), ("car", 1),
         ("cdr", 1), ("null", 1), ("ccr", 1), ("cc", 1), ("cc", 1), ("f1", 1), ("f2", 2), ("f3", 3),
         ("g1", 1), ("h1", 1), ("list", 2), ("+", 3), ("equal", 2), ("length", 1), ("cadr", 1),
         ("dup2", 1), ("dup3", 1), ("gp", 1), ("list", 3), ("cons", 2), ("car", 1), ("f1", 1),
         ("rem", 2), ("*", 2), ("caddr", 1), ("atom", 1), ("numberp", 1), ("zerop", 1)]
PARAMS = ["x", "y", "z", "p", "q", "r", "a"]
ERRORS = ["(car 5)", "(+ 1 'a)", "unbound-thing", "(error 'oops b)", "(cdr 'k)", "(f2 1)",
          "(f1 1 2)", "(rem 5 0)", "(1 2)"]
FUNCTIONS = 5


class Gen:
    """Forms at random. level: the highest e-function a form may call, so
    that e_k's code calls only e_j with j < k."""

    def __init__(self, rng):
        self.rng = rng
        # the lambda list last given to each function by a top-level defun:
        # (required, optional, rest), to make most calls fit
        self.shape = {1: (1, 0, False), 2: (1, 1, False), 3: (2, 0, True), 4: (0, 3, False), 5: (3, 0, False)}

    def chance(self, p):
        return self.rng.random() < p

    def atom(self):
        return self.rng.choice(ATOMS)

    def form(self, depth, level):
        rng = self.rng
        if depth <= 0 or rng.random() < 0.3:
            return self.atom()
        r = rng.random()
        d = depth - 1
        if r < 0.05:
            return "(setq %s %s)" % (rng.choice(VARS), self.form(d, level))
        if r < 0.09:
            return "(cond (%s %s) (t %s))" % (self.form(d, level), self.form(d, level),
                                              self.form(d, level))
        if r < 0.12:
            return "(progn %s %s)" % (self.form(d, level), self.form(d, level))
        if r < 0.14:
            return "(get 'a %s)" % self.form(d, level)
        if r < 0.16:
            return "(put 'a %s %s)" % (self.form(d, level), self.form(d, level))
        if r < 0.19:
            v = rng.choice(VARS)
            return rng.choice(["(cons %s %s)", "(list %s %s)"]) % (v, v)
        if r < 0.21:
            return "(%s %s)" % (rng.choice(["dup2", "dup3"]), rng.choice(["(list 1 2)", "(cons a b)", "(list x)"]))
        if r < 0.22:
            return "((lambda (v) (cons v (list v (ccr v)))) %s)" % self.form(d, level)
        if r < 0.24:  # a nest of conses of atoms, which the evaluator makes at once
            s = self.atom()
            for _ in range(rng.randint(2, 4)):
                s = "(cons %s %s)" % (rng.choice(VARS + ATOMS), s)
            return s
        r2 = rng.random()
        if r2 < 0.30 and level > 0:
            return self.call_e(d, level)
        if r2 < 0.34:
            return self.catch_form(d, level)
        if r2 < 0.37:
            return "(throw 'tg %s)" % self.form(d, level)
        if r2 < 0.40:
            return self.error_form(d, level)
        if r2 < 0.43:
            return self.move_code(level)
        if r2 < 0.45:
            return self.move_data(d, level)
        if r2 < 0.48:
            return self.redefine(d, level)
        if r2 < 0.50:
            return "(dump %s)" % rng.choice(["1", "0", "1", "0", "2", "0.5"])
        if r2 < 0.52:
            return "(extensions %s)" % rng.choice(["0", "nil", "t"])
        if r2 < 0.54:
            return "(progn (setq kk 0) (do-while (< (setq kk (+ kk 1)) 4) %s %s))" % (
                self.form(d, level), self.form(d, level))
        if r2 < 0.56:
            return self.gensym_form(d, level)
        if r2 < 0.565:
            return "(free)"
        if r2 < 0.58:
            fn = rng.choice(["f1", "dup3", "e%d" % level if level else "h1"])
            return "(apply '%s (list %s))" % (fn, self.form(d, level))
        name, arity = rng.choice(CALLS)
        return "(%s %s)" % (name, " ".join(self.form(d, level) for _ in range(arity)))

    def call_e(self, depth, level):
        k = self.rng.randint(1, level)
        req, opt, rest = self.shape[k]
        if self.chance(0.85):
            n = req + self.rng.randint(0, opt + (2 if rest else 0))
        else:
            n = self.rng.randint(0, 4)
        return "(e%d%s)" % (k, "".join(" " + self.form(depth, level) for _ in range(n)))

    def catch_form(self, depth, level):
        tag = self.rng.choice(["'tg", "'tg", "'error-tag", "'other"])
        body = [self.form(depth, level) for _ in range(self.rng.randint(1, 2))]
        return "(catch %s %s)" % (tag, " ".join(body))

    def error_form(self, depth, level):
        if self.chance(0.5):
            return self.rng.choice(ERRORS)
        # an error part-way through the arguments of a call
        return "(list %s %s %s)" % (self.form(depth, level), self.rng.choice(ERRORS), self.form(depth, level))

    def lambda_list(self, level):
        """A lambda list: required parameters, &optional ones (a symbol,
        (symbol), (symbol default) or (symbol default ignored)), &rest.
        Returns its text and its shape."""
        rng = self.rng
        if self.chance(0.05):
            return rng.choice(["l", "p"]), (0, 0, True)
        names = PARAMS[:]
        rng.shuffle(names)
        if self.chance(0.05):
            names.insert(1, names[0])  # the same symbol twice
        req = rng.choice([0, 1, 1, 2, 2, 3])
        opt = rng.choice([0, 0, 1, 2]) if self.chance(0.5) else 0
        rest = self.chance(0.25)
        parts = names[:req]
        used = req
        if opt:
            parts.append("&optional")
            for i in range(opt):
                s = names[used]
                used += 1
                kind = rng.random()
                if kind < 0.25:
                    parts.append(s)
                elif kind < 0.35:
                    parts.append("(%s)" % s)
                elif kind < 0.9:
                    parts.append("(%s %s)" % (s, self.form(2, level)))
                else:
                    parts.append("(%s %s %s)" % (s, self.form(1, level), self.form(1, level)))
        if rest:
            parts.append("&rest")
            parts.append(names[used])
        if self.chance(0.02):
            parts.append(rng.choice(["&optional", "&rest", "t"]))
        return "(%s)" % " ".join(parts), (req, opt, rest)

    def body(self, level, k):
        rng = self.rng
        forms = [self.form(3, level) for _ in range(rng.randint(1, 3))]
        if self.chance(0.12):
            # the first form's argument list is moved while its arguments run
            g = rng.choice(["list", "cons", "f2", "e%d" % level if level else "f3"])
            new = "(%s %s)" % (self.form(1, level), self.form(1, level))
            forms.insert(0, "(%s %s (progn (move (cddr (caddr (symbol-value 'e%d))) '%s) 'moved) %s)" % (
                g, self.form(1, level), k, new, self.form(1, level)))
        return " ".join(forms)

    def definition(self, k):
        """A new lambda for e_k: (lambda-list-text, body-text, shape)."""
        ll, shape = self.lambda_list(k - 1)
        return ll, self.body(k - 1, k), shape

    def redefine(self, depth, level):
        k = self.rng.randint(1, min(FUNCTIONS, level + 1))
        ll, body, _ = self.definition(k)
        if self.chance(0.7):
            return "(progn (defun e%d %s %s) 'redefined)" % (k, ll, body)
        if self.chance(0.8):
            return "(progn (setq e%d '(lambda %s %s)) 'set)" % (k, ll, body)
        return "(progn (setq e%d %s) 'gone)" % (k, self.rng.choice(["5", "nil", "'f1", "car"]))

    def move_code(self, level):
        """Moves a part of the code of a function (perhaps the running one):
        its body after the first form, its lambda list, or both."""
        rng = self.rng
        k = rng.randint(1, min(FUNCTIONS, level + 1))
        what = rng.random()
        if what < 0.45:
            new = "'(%s)" % self.body(k - 1, k)
            target = "(cddr (symbol-value 'e%d))" % k
        elif what < 0.75:
            ll, _ = self.lambda_list(k - 1)
            new = "'%s" % ll
            target = "(cadr (symbol-value 'e%d))" % k
        else:
            ll, body, _ = self.definition(k)
            new = "'(%s %s)" % (ll, body)
            target = "(cdr (symbol-value 'e%d))" % k
        return "(progn (move %s %s) 'moved)" % (target, new)

    def move_data(self, depth, level):
        v = self.rng.choice(["(list 1 2)", "(cons a b)", "'(m . n)", "dm", "(cdr dm)", "(list dm)", "5"])
        target = self.rng.choice(["dm", "(cdr dm)", "dm"])
        return "(progn (move %s %s) (list dm (ccr dm)))" % (target, v)

    def gensym_form(self, depth, level):
        v = self.form(depth, level)
        return self.rng.choice([
            "(put (gensym) 'p %s)" % v,
            "(gp %s)" % v,
            "(list gs (get gs 'k) (ccr gs))",
            "(progn (setq gs (gensym)) (put gs 'p (list gs %s)) (list gs (ccr gs)))" % v,
        ])

    def top_level(self):
        """One top-level form, and the defun before it now and then."""
        rng = self.rng
        lines = []
        if self.chance(0.12):
            k = rng.randint(1, FUNCTIONS)
            ll, body, shape = self.definition(k)
            self.shape[k] = shape
            lines.append("(defun e%d %s %s)" % (k, ll, body))
        # The trace off and the hook as the run began, whatever the form
        # before did: at the start of each form, so that it costs no
        # top-level form of its own.
        restore = "(progn (dump 0) (extensions hk) (ccr 'a))"
        r = rng.random()
        if r < 0.1:
            lines.append("(list %s (catch 'error-tag %s))" % (restore, self.form(4, FUNCTIONS)))
        elif r < 0.15:
            lines.append("(list %s (dump 1) %s (dump 0))" % (restore, self.form(3, FUNCTIONS)))
        else:
            lines.append("(list %s (cc c) (ccr t) %s)" % (restore, self.form(4, FUNCTIONS)))
        return lines

    def program(self, forms):
        lines = [PRELUDE]
        for _ in range(forms):
            lines.extend(self.top_level())
        return "\n".join(lines) + "\n"

    def limited_program(self, forms):
        """Forms that keep what they make, and give it all back now and then."""
        lines = [PRELUDE]
        for i in range(forms):
            if i % 12 == 11:
                lines.append("(setq hog (progn (dump 0) (extensions hk) nil))")
            r = self.rng.random()
            if r < 0.4:
                lines.append("(setq hog (cons (progn (dump 0) (extensions hk) (grow %d)) hog))" %
                             self.rng.randint(20, 900))
            elif r < 0.7:
                lines.append("(setq hog (cons (list (dump 0) (extensions hk) %s) hog))" % self.form(4, FUNCTIONS))
            else:
                lines.extend(self.top_level())
        return "\n".join(lines) + "\n"


def run(binary, first, program, general=False, limit=None):
    env = {k: v for k, v in os.environ.items() if k not in ("LISPINIT", "DISPLAY", "LISPCELLS")}
    env["LISPGRAPHICS"] = "offscreen"
    env["LISPINIT"] = os.path.join(ROOT, "init.lsp")
    if general:
        env["QUORVEX_GENERAL_PATH"] = "1"
    if limit:
        env["LISPCELLS"] = str(limit)
    p = subprocess.run([binary], input=(first + program).encode(), stdout=subprocess.PIPE,
                       stderr=subprocess.STDOUT, env=env, timeout=300)
    return p.returncode, normalise(p.stdout.decode("latin-1"))


def hook_first(on):
    # hk: the hook's setting for the whole run, which forms that switch it
    # give back. Both runs read the same text, so they take the same cells
    # and count the same constants.
    return "(progn (setq hk (car '%s)) (extensions hk) nil)\n" % ("(hk-on nil)" if on else "(nil hk-on)")


def main():
    binary = sys.argv[1]
    programs = int(sys.argv[2]) if len(sys.argv) > 2 else 400
    seed = int(sys.argv[3]) if len(sys.argv) > 3 else 11
    gen = Gen(random.Random(seed))
    program = gen.program(programs)
    rc1, short = run(binary, hook_first(False), program)
    for what, (rc2, general) in (("QUORVEX_GENERAL_PATH=1", run(binary, hook_first(False), program, True)),
                                 ("the pattern hook", run(binary, hook_first(True), program))):
        check(rc1, short, rc2, general, program, what)
    # the pool runs out inside calls: the same limit on both paths (the
    # hook's probe cell would take a cell of its own)
    limit = gen.rng.randint(6000, 9000)
    small = gen.limited_program(max(programs // 8, 20))
    rc3, lshort = run(binary, hook_first(False), small, limit=limit)
    rc4, lgeneral = run(binary, hook_first(False), small, True, limit=limit)
    check(rc3, lshort, rc4, lgeneral, small, "LISPCELLS=%d" % limit)
    out_of_cells = sum("no more free memory" in l for l in lshort)
    print("ok: %d random forms, %d lines the same on both paths; at %d cells, %d lines, "
          "%d times out of cells" % (programs, len(short), limit, len(lshort), out_of_cells))


def check(rc1, short, rc2, general, program, what=""):
    bad = [(i, a, b) for i, (a, b) in enumerate(zip(short, general)) if a != b]
    broken = [l for l in short + general if "audit failed" in l]
    if rc1 != rc2 or rc1 != 0 or len(short) != len(general) or bad or broken:
        print("%sexit %d and %d, %d and %d lines" % (what + ": " if what else "", rc1, rc2, len(short),
                                                     len(general)))
        for l in broken[:5]:
            print(l)
        for rc, out, path in ((rc1, short, "short path"), (rc2, general, "general path")):
            if rc != 0:  # a crash or a failed check: how the output ended
                print("%s ended with:\n  %s" % (path, "\n  ".join(l[-200:] for l in out[-3:])))
        for i, a, b in bad[:10]:
            print("line %d:\n  short path:   %s\n  general path: %s" % (i + 1, a, b))
        src = program.split("\n")
        print("program:\n" + "\n".join(src[:40]))
        sys.exit(1)


if __name__ == "__main__":
    main()
