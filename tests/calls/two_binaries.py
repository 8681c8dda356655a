#!/usr/bin/env python3
"""The random call programs on two binaries: the same programs (the full one
and the shorter one at a small cell limit, as random_calls.py makes them for
each seed) run on an earlier build and on a new one, and every output line
must be the same: values, reports, the trace, every count ccr shows and the
cells in use at each prompt. For a change to how the cell store counts, which
the comparison of the two paths within one binary cannot see. Both binaries
should lie at paths of the same length (a path the start-up stores takes
cells of its own).

Usage: two_binaries.py OLD NEW [FIRST_SEED [LAST_SEED [FORMS]]]"""
import random
import sys

import random_calls as rc


def compare(what, ra, a, rb, b):
    bad = [(i, x, y) for i, (x, y) in enumerate(zip(a, b)) if x != y]
    if not bad and len(a) == len(b) and ra == rb:
        return True
    print("%s: exit %d and %d, %d and %d lines" % (what, ra, rb, len(a), len(b)))
    for i, x, y in bad[:5]:
        print("line %d:\n  old: %s\n  new: %s" % (i + 1, x[:200], y[:200]))
    return False


def main():
    old, new = sys.argv[1], sys.argv[2]
    first = int(sys.argv[3]) if len(sys.argv) > 3 else 1
    last = int(sys.argv[4]) if len(sys.argv) > 4 else first + 7
    forms = int(sys.argv[5]) if len(sys.argv) > 5 else 1500
    failed = 0
    for seed in range(first, last + 1):
        gen = rc.Gen(random.Random(seed))
        program = gen.program(forms)
        limit = gen.rng.randint(6000, 9000)
        small = gen.limited_program(max(forms // 8, 20))
        ok = compare("seed %d" % seed, *rc.run(old, rc.hook_first(False), program),
                     *rc.run(new, rc.hook_first(False), program))
        ok = compare("seed %d at LISPCELLS=%d" % (seed, limit),
                     *rc.run(old, rc.hook_first(False), small, limit=limit),
                     *rc.run(new, rc.hook_first(False), small, limit=limit)) and ok
        failed += not ok
    print("%s: seeds %d to %d, %d differ" % ("ok" if not failed else "FAILED", first, last, failed))
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
