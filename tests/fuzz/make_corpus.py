#!/usr/bin/env python3
"""Seeds the fuzzing corpus: the inputs of every transcript (one file per
transcript holding all its input forms, and one per form), the known hard
cases in seeds/, and programs made by the structure-aware generator in
forms.py (definitions redefined while they run, shared structure, move and
put on pname, tight cell limits), with fixed seeds."""
import glob
import os
import shutil
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import forms as generator  # noqa: E402

GENERATED = 400

out = sys.argv[1]
os.makedirs(out, exist_ok=True)
root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "transcripts")
n = 0
for path in sorted(glob.glob(os.path.join(root, "*.t"))):
    forms = []
    for line in open(path, encoding="utf-8", errors="surrogateescape"):
        line = line.rstrip("\n")
        if line.startswith("> "):
            forms.append(line[2:])
        elif line.startswith("| ") and forms:
            forms[-1] += "\n" + line[2:]
    if not forms:
        continue
    base = os.path.splitext(os.path.basename(path))[0]
    with open(os.path.join(out, base), "w", encoding="utf-8", errors="surrogateescape") as f:
        f.write("\n".join(forms) + "\n")
    for i, form in enumerate(forms):
        if len(form) < 2000:
            with open(os.path.join(out, "%s-%d" % (base, i)), "w", encoding="utf-8", errors="surrogateescape") as f:
                f.write(form + "\n")
            n += 1
here = os.path.dirname(os.path.abspath(__file__))
for path in sorted(glob.glob(os.path.join(here, "seeds", "*.lsp"))):
    shutil.copy(path, os.path.join(out, "seed-" + os.path.basename(path)))
    n += 1
for seed in range(GENERATED):
    with open(os.path.join(out, "gen-%d" % seed), "w") as f:
        f.write(generator.Gen(seed, lasting=True, depth=2).program())
    n += 1
print("corpus: %d files" % n)
