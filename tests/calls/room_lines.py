"""What the two paths print, made comparable: room's clock and heap lines
depend on the moment and the machine, and the pool's size on the pattern
hook's probe cell at the peak, so room's figures are compared as cells in
use."""
import re


def normalise(text):
    lines, total = [], 0
    for l in text.split("\n"):
        if l.startswith("Universal time") or "top of the far" in l:
            continue
        m = re.match(r"Cell Pool has (\d+) cells", l)
        if m:
            total = int(m.group(1))
            continue
        m = re.match(r"there are (\d+) free cells", l)
        if m:
            l = "cells in use: %d" % (total - int(m.group(1)))
        lines.append(l)
    return lines
