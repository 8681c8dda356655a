#!/usr/bin/env python3
"""Seeds the fuzzing corpus with the inputs of every transcript: one file per
transcript holding all its input forms, and one per form."""
import glob
import os
import sys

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
print("corpus: %d files" % n)
