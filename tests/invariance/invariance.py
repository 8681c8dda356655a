#!/usr/bin/env python3
"""Count invariance: random top-level forms that store nothing lasting must
give back the cells in use they started from (the "N> " prompt).

Each form is first read as data, so that its symbols are interned, and then
evaluated: the prompt after it must show the count from before it. A form
that loses cells on two runs in a row is shrunk (delta debugging over the
s-expression) to the smallest form that still loses cells without a report
the original did not make, and printed; with --out the distinct minimal
forms are written one per line, ready for --transcript.

Usage: invariance.py QUORVEX SEED [SECONDS] [--forms N] [--out FILE]
       invariance.py QUORVEX --transcript FORMS_FILE OUT.t
The run ends after SECONDS (default 20) or N forms, whichever comes first;
it is deterministic for a seed up to that bound. Exit status 1 if any form
lost cells, crashed or hung.
"""
import os
import re
import select
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tests", "fuzz"))
import forms  # noqa: E402

PROMPT = re.compile(rb"\n(-?\d+)> $")
REPORT = re.compile(r"\*\*\*\*\*\s+(.*?)(?: at line \d+)?:")
FORM_SECONDS = 5
TOO_LARGE = 4 << 20  # output bytes: a value printed out of shared structure can double per level


class Interpreter:
    def __init__(self, binary, prime=None):
        self.binary = binary
        self.prime = prime or "(null '(%s error-tag self n i))" % " ".join(
            forms.SYMBOLS + forms.VARS + forms.GENS + forms.LOOPS)
        self.start()

    def start(self):
        env = {k: v for k, v in os.environ.items() if k not in ("LISPINIT", "DISPLAY", "WAYLAND_DISPLAY")}
        env["LISPGRAPHICS"] = "offscreen"
        env["LISPINIT"] = os.path.join(ROOT, "init.lsp")
        self.proc = subprocess.Popen([self.binary], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, env=env, cwd=ROOT)
        out, self.count = self.read()
        if self.count is None:
            raise SystemExit("the interpreter gave no prompt: %r" % out)
        self.prime_output = self.send(self.prime)[0]

    def restart(self):
        self.stop()
        self.start()

    def stop(self):
        try:
            self.proc.kill()
            self.proc.wait()
        except OSError:
            pass

    def read(self):
        """Output up to the next prompt, and its count (None: it ended or hung)."""
        buf, deadline, fd = b"", time.time() + FORM_SECONDS, self.proc.stdout.fileno()
        while True:
            left = deadline - time.time()
            if left <= 0 or not select.select([fd], [], [], left)[0]:
                return buf.decode("latin-1"), None
            chunk = os.read(fd, 65536)
            if not chunk:
                return buf.decode("latin-1"), None
            buf += chunk
            if len(buf) > TOO_LARGE:
                return "", "too large"
            m = PROMPT.search(buf)
            if m:
                return buf[:m.start()].decode("latin-1"), int(m.group(1))

    def send(self, text):
        """(output, count before, count after); count after None: crash or hang."""
        before = self.count
        try:
            self.proc.stdin.write(text.encode() + b"\n")
            self.proc.stdin.flush()
        except OSError:
            pass
        out, self.count = self.read()
        if self.count == "too large":
            self.restart()
            return out, before, before  # not a test of the count: the value is too big to print
        if self.count is None:
            self.restart()
            return out, before, None
        return out, before, self.count

    def run(self, text):
        """Loss of cells by one evaluation of text (its symbols interned first)."""
        self.send("(null '%s)" % text)
        out, before, after = self.send(text)
        return out, None if after is None else after - before


def reports(out):
    return set(REPORT.findall(out))


def fails(interp, text, allowed):
    """The cells text loses on two runs in a fresh interpreter, else None."""
    interp.restart()
    out, lost = interp.run(text)
    if lost is None:
        return "crash or hang"
    if lost == 0 or not reports(out) <= allowed:
        return None
    _, again = interp.run(text)
    return lost if again else None


# ---------------------------------------------------------------- shrinking
def paths(x, path=()):
    yield path
    if isinstance(x, list):
        for i, e in enumerate(x):
            yield from paths(e, path + (i,))


def get(x, path):
    for i in path:
        x = x[i]
    return x


def replace(x, path, new):
    if not path:
        return new
    x = list(x)
    x[path[0]] = replace(x[path[0]], path[1:], new)
    return x


def binds(tree):
    """The variables a form binds anywhere (let, let*, lambda parameters)."""
    out = set()
    if isinstance(tree, list) and tree:
        if tree[0] == "lambda" and len(tree) > 1 and isinstance(tree[1], list):
            out |= {p for p in tree[1] if isinstance(p, str)}
        if tree[0] in ("let", "let*") and len(tree) > 1 and isinstance(tree[1], list):
            out |= {b[0] for b in tree[1] if isinstance(b, list) and b and isinstance(b[0], str)}
        if tree[0] in ("dotimes", "dolist") and len(tree) > 1 and isinstance(tree[1], list) and tree[1]:
            out |= {tree[1][0]} if isinstance(tree[1][0], str) else set()
        for e in tree:
            out |= binds(e)
    return out


def atoms(tree):
    return set().union(*(atoms(e) for e in tree)) if isinstance(tree, list) else {tree}


def keeps_nothing(tree):
    """No variable of the generator is used without a binding: a free one would be global."""
    local = set(forms.VARS + forms.GENS + forms.LOOPS + ["self", "n", "i"])
    return not ((atoms(tree) & local) - binds(tree))


def candidates(tree):
    out = []
    for path in paths(tree):
        node = get(tree, path)
        if isinstance(node, list):
            out += [replace(tree, path, child) for child in node]
            if len(node) > 1:
                out += [replace(tree, path, node[:i] + node[i + 1:]) for i in range(len(node))]
            out.append(replace(tree, path, "nil"))
        elif node not in ("nil", "1"):
            out += [replace(tree, path, "nil"), replace(tree, path, "1")]
    return sorted((c for c in out if keeps_nothing(c)), key=size)


def canonical(tree):
    """The form with its variables renamed in order of appearance: forms that
    differ only in names count once."""
    names = {}

    def walk(x):
        if isinstance(x, list):
            return [walk(e) for e in x]
        if x in forms.VARS:
            names.setdefault(x, forms.VARS[len([n for n in names if n in forms.VARS])])
            return names[x]
        if x in forms.GENS:
            names.setdefault(x, forms.GENS[len([n for n in names if n in forms.GENS])])
            return names[x]
        return x
    return walk(tree)


def size(tree):
    text = forms.show(tree)
    return len(text), text


def shrink(interp, tree, allowed):
    """Shorter forms first, and of one length the first in text order (so 1
    comes before 7): each step is a strict decrease, so shrinking ends."""
    best, lost = tree, fails(interp, forms.show(tree), allowed)
    progress = True
    while progress:
        progress = False
        for cand in candidates(best):
            text = forms.show(cand)
            if size(cand) >= size(best):
                break
            r = fails(interp, text, allowed)
            if isinstance(r, int):
                best, lost, progress = cand, r, True
                break
    return forms.show(canonical(best)), lost


# ---------------------------------------------------------------- transcript
def transcript(binary, forms_file, out_path):
    """Writes the forms as transcript cases, each with the output it gives and @same."""
    lines = [ln.rstrip("\n") for ln in open(forms_file) if ln.strip()]
    prime = "(null '(%s))" % " ".join(lines)
    interp = Interpreter(binary, prime)
    cases = ["> " + prime, interp.prime_output]
    for text in lines:
        out, _, after = interp.send(text)
        got = out.replace("\r", "").rstrip("\n").split("\n")
        cases += ["> " + text] + [g if g else "<<blank>>" for g in got] + ["@same"]
    interp.stop()
    with open(out_path, "w") as f:
        f.write("## Forms that keep nothing must give back every cell they take: each\n"
                "## returns a structure with one cell in it twice, or unwinds from inside\n"
                "## a call. The first line interns their symbols.\n"
                "@env LISPINIT=$SRC/init.lsp\n")
        f.write("\n".join(cases) + "\n")


def main():
    args = sys.argv[1:]
    if len(args) >= 4 and args[1] == "--transcript":
        transcript(args[0], args[2], args[3])
        return
    binary, seed = args[0], int(args[1])
    seconds = float(args[2]) if len(args) > 2 and not args[2].startswith("--") else 20
    limit = int(args[args.index("--forms") + 1]) if "--forms" in args else 10 ** 9
    out_file = args[args.index("--out") + 1] if "--out" in args else None
    gen = forms.Gen(seed)
    interp = Interpreter(binary)
    end = time.time() + seconds
    found, tried, bad = {}, 0, 0
    while time.time() < end and tried < limit:
        tree = gen.top()
        text = forms.show(tree)
        tried += 1
        out, lost = interp.run(text)
        if "back to top level" in out:
            interp.restart()  # an unwind may leave bindings behind: the next form starts clean
        if lost == 0:
            continue
        if lost is None:
            bad += 1
            print("crash or hang: %s\n%s" % (text, out[-400:]))
            continue
        allowed = reports(out)
        if not isinstance(fails(interp, text, allowed), int):
            continue
        small, small_lost = shrink(interp, tree, allowed)
        interp.restart()
        bad += 1
        if small not in found:
            found[small] = small_lost
            print("loses %s cells: %s\n  from: %s" % (small_lost, small, text))
    interp.stop()
    print("seed %d: %d forms, %d failing, %d distinct minimal forms" % (seed, tried, bad, len(found)))
    if out_file:
        with open(out_file, "w") as f:
            f.write("".join(t + "\n" for t in found))
    sys.exit(1 if bad else 0)


if __name__ == "__main__":
    main()
