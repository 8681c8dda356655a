#!/usr/bin/env python3
"""Writes a data file of about 1 MB of Lisp forms for the readprint workload."""
import random
import sys

random.seed(7)
words = ["alpha", "beta", "gamma", "delta", "x", "yy", "zeta-long-name", "k"]


def form(depth):
    r = random.random()
    if depth > 3 or r < 0.3:
        c = random.random()
        if c < 0.4:
            return str(random.randint(-30000, 30000))
        if c < 0.6:
            return "%.3f" % random.uniform(-1000, 1000)
        if c < 0.8:
            return random.choice(words)
        return '"%s"' % random.choice(words)
    return "(" + " ".join(form(depth + 1) for _ in range(random.randint(1, 6))) + ")"


out = sys.argv[1]
size = 0
with open(out, "w") as f:
    while size < 1_000_000:
        s = form(0) + "\n"
        f.write(s)
        size += len(s)
