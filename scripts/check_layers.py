#!/usr/bin/env python3
"""Checks the include structure of src/: the cell store includes nothing
outside its folder, and no two subsystem folders include each other, directly
or through others (the folders form layers). Prints each offending include
and exits 1; prints the layer order found and exits 0 otherwise."""
import os
import re
import sys

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "src")
INCLUDE = re.compile(r'^\s*#\s*include\s+"([a-z0-9_]+)/[^"]+"', re.M)


def edges():
    found = {}
    for folder in sorted(os.listdir(ROOT)):
        d = os.path.join(ROOT, folder)
        if not os.path.isdir(d):
            continue
        for name in sorted(os.listdir(d)):
            if not name.endswith((".h", ".cpp")):
                continue
            text = open(os.path.join(d, name), encoding="utf-8").read()
            for target in INCLUDE.findall(text):
                if target != folder:
                    found.setdefault((folder, target), []).append("%s/%s" % (folder, name))
    return found


def cycles(graph):
    """Every edge that lies on a cycle of the folder graph."""
    nodes = {a for a, _ in graph} | {b for _, b in graph}
    reach = {n: set() for n in nodes}
    for a, b in graph:
        reach[a].add(b)
    changed = True
    while changed:
        changed = False
        for n in nodes:
            more = set().union(*(reach[m] for m in reach[n])) - reach[n]
            if more:
                reach[n] |= more
                changed = True
    return [(a, b) for a, b in graph if a in reach[b]], reach


def main():
    graph = edges()
    bad = []
    for (a, b), files in sorted(graph.items()):
        if a == "cells":
            bad.append("cells/ includes %s/: %s" % (b, ", ".join(files)))
    on_cycle, reach = cycles(graph)
    for a, b in sorted(on_cycle):
        bad.append("%s/ -> %s/ is on a cycle: %s" % (a, b, ", ".join(graph[(a, b)])))
    if bad:
        print("\n".join(bad))
        print("%d include rules broken" % len(bad))
        return 1
    order = sorted(reach, key=lambda n: len(reach[n]))
    print("layers, lowest first: " + " < ".join(order))
    return 0


if __name__ == "__main__":
    sys.exit(main())
