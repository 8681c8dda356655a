#!/usr/bin/env python3
"""How cost grows with the work: consing a list, interning distinct names
(with intern, and by reading them), recursion n calls deep (not in tail
position), append of an n-element list and prin1 of one to /dev/null, at
n = 10^3 .. 10^6.

Each measurement is a whole process whose work is done r times (where the
work can be repeated, r = 10^6 / n, or 2 or 4 times that for the cheaper
append and prin1, so that every row handles a million elements or more and
the work outweighs start-up and building the list), timed beside a baseline
process that does everything but the work itself (start-up, building the
list, making the names); the table gives the median of the paired
differences per run and per element, the instructions per element that
callgrind counts the same way (with --callgrind), the page faults (minor:
fresh memory touched) beyond the baseline's, and the peak resident memory
of the measured process.

With --misses, also the data cache misses per element (first level and last
level, work less baseline) under cachegrind's simulation of the machine's
caches: where the time per element grows while the instructions do not.

Usage: bench/scaling.py [--runs N] [--callgrind] [--misses] [--only WORK,...]
                        [--sizes N,...] [binary]"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

from callgrind_count import instructions as count_instructions

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
SIZES = (1000, 10000, 100000, 1000000)

# Fixnums are 16 bits, so counts of up to a million are kept as thousands
# and ones. sc-build makes a list of k thousand elements.
BUILD = """
(defun sc-build (sc-k)
  (setq sc-acc nil)
  (do-while (> sc-k 0)
    (setq sc-j 1000)
    (do-while (> sc-j 0) (setq sc-acc (cons sc-j sc-acc)) (setq sc-j (- sc-j 1)))
    (setq sc-k (- sc-k 1)))
  sc-acc)
(defun sc-deep (l) (cond (l (sc-deep (cdr l)) l)))
(setq sc-out (open "/dev/null" :direction :output))
"""


def repeat(r, body):
    return "(setq sc-r %d)\n(do-while (> sc-r 0) %s (setq sc-r (- sc-r 1)))\n" % (r, body)


def cons_work(n, r, on):
    # the whole build is the work; the baseline only starts and defines
    return BUILD + (repeat(r, "(sc-build %d)" % (n // 1000)) if on else "") + "(setq sc-acc nil)\n"


def list_work(op):
    def work(n, r, on):
        return (BUILD + "(setq sc-l (sc-build %d))\n" % (n // 1000) +
                repeat(r, op if on else "nil") + "(setq sc-l nil)\n")
    return work


def intern_work(n, r, on):
    # names 0k0 .. 999k999, at most 7 characters as intern takes; the
    # baseline makes the same names without interning them
    make = "(concat (itoa sc-a) \"k\" (itoa sc-b))"
    body = "(intern %s)" % make if on else make
    return ("(setq sc-a (- %d 1))\n" % (n // 1000) +
            "(do-while (> sc-a -1)\n  (setq sc-b 999)\n"
            "  (do-while (> sc-b -1) %s (setq sc-b (- sc-b 1)))\n"
            "  (setq sc-a (- sc-a 1)))\n" % body)


def read_work(n, r, on):
    # the reader interns the names of a quoted list of n distinct symbols;
    # the baseline reads a list of as many numbers
    if on:
        items = " ".join("s%dx" % i for i in range(n))
    else:
        items = " ".join(str(i % 1000) for i in range(n))
    return "(setq sc-syms '(%s))\n(setq sc-syms nil)\n" % items


# (key, what, make the program, elements per measurement: the work is done
# r = that / n times; 0 for work that cannot be repeated)
WORKS = [
    ("cons", "cons a list", cons_work, 10 ** 6),
    ("intern", "intern distinct names", intern_work, 0),
    ("read", "read distinct symbols", read_work, 0),
    ("deep", "recursion n deep", list_work("(sc-deep sc-l)"), 10 ** 6),
    ("append", "append an n-list", list_work("(append sc-l '(0))"), 2 * 10 ** 6),
    ("print", "prin1 an n-list", list_work("(prin1 sc-l sc-out)"), 4 * 10 ** 6),
]


# Calls of user functions nest 110 000 deep by default; the deep recursion
# rows go to a million.
DEPTH = {"QUORVEX_DEPTH": "10000000"}


def spawn(binary, path):
    env = dict(os.environ, LISPINIT=path, **DEPTH)
    devnull = os.open(os.devnull, os.O_RDWR)
    actions = [(os.POSIX_SPAWN_DUP2, devnull, 0), (os.POSIX_SPAWN_DUP2, devnull, 1),
               (os.POSIX_SPAWN_DUP2, devnull, 2)]
    try:
        start = time.perf_counter()
        pid = os.posix_spawn(binary, [binary], env, file_actions=actions)
        _, status, usage = os.wait4(pid, 0)
        elapsed = time.perf_counter() - start
    finally:
        os.close(devnull)
    if status != 0:
        raise SystemExit("%s failed (status %d)" % (path, status))
    return elapsed, usage.ru_minflt


def peak_memory(binary, path):
    """Peak resident memory in MiB, by /usr/bin/time: a child of this process
    would carry this process's own peak (the generated programs) into its
    figure."""
    out = path + ".mem"
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", out, binary], stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, LISPINIT=path, **DEPTH), check=False)
    try:
        return int(open(out).read().split()[-1]) / 1024.0
    except (OSError, ValueError, IndexError):
        return 0.0
    finally:
        if os.path.exists(out):
            os.unlink(out)


def instructions(binary, path):
    return count_instructions([binary], dict(LISPINIT=path, **DEPTH), path + ".cg")


def last_level_cache():
    """cachegrind's --LL option for this machine's last-level cache as sysfs
    gives it (cachegrind's own guess takes a virtual machine's figures as they
    come, and they need not be the real cache's)."""
    best = None
    base = "/sys/devices/system/cpu/cpu0/cache"
    for d in sorted(os.listdir(base)) if os.path.isdir(base) else []:
        try:
            read = lambda f: open(os.path.join(base, d, f)).read().strip()
            if read("type") != "Unified":
                continue
            level, size, ways = int(read("level")), read("size"), int(read("ways_of_associativity"))
            line = int(read("coherency_line_size"))
        except (OSError, ValueError):
            continue
        size = int(size[:-1]) * 1024 if size.endswith("K") else int(size)
        if best is None or level > best[0]:
            best = (level, size, ways, line)
    return ["--LL=%d,%d,%d" % best[1:]] if best else []


def misses(binary, path):
    """Cache misses under cachegrind's simulation of this machine's caches:
    (first-level data misses, last-level data misses)."""
    out = path + ".cache"
    subprocess.run(["valgrind", "--tool=cachegrind", "--cache-sim=yes"] + last_level_cache() +
                   ["--cachegrind-out-file=" + out, binary],
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, LISPINIT=path, **DEPTH), check=False)
    events = values = None
    for line in open(out):
        if line.startswith("events:"):
            events = line.split()[1:]
        elif line.startswith("summary:"):
            values = [int(v) for v in line.split()[1:]]
    os.unlink(out)
    got = dict(zip(events, values))
    return got["D1mr"] + got["D1mw"], got["DLmr"] + got["DLmw"]


def measure(binary, work, n, r, runs, cg, cache=False):
    paths = []
    for on in (True, False):
        with tempfile.NamedTemporaryFile("w", suffix=".lsp", delete=False) as f:
            f.write(work(n, r, on))
            paths.append(f.name)
    diffs, faults = [], []
    try:
        for i in range(runs):
            # the work and its baseline next to each other, taking turns at going first
            order = paths if i % 2 == 0 else paths[::-1]
            t = {p: spawn(binary, p) for p in order}
            diffs.append(t[paths[0]][0] - t[paths[1]][0])
            faults.append(t[paths[0]][1] - t[paths[1]][1])
        peak = peak_memory(binary, paths[0])
        miss = None
        if cache:
            on, off = misses(binary, paths[0]), misses(binary, paths[1])
            miss = (on[0] - off[0], on[1] - off[1])
        instr = instructions(binary, paths[0]) - instructions(binary, paths[1]) if cg else None
    finally:
        for p in paths:
            os.unlink(p)
    return statistics.median(diffs), instr, peak, statistics.median(faults), miss


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--callgrind", action="store_true")
    ap.add_argument("--misses", action="store_true",
                    help="also the data cache misses per element, under cachegrind (slow)")
    ap.add_argument("--only", help="comma-separated works: " + ",".join(w[0] for w in WORKS))
    ap.add_argument("--sizes", help="comma-separated sizes (default: 1000,10000,100000,1000000)")
    ap.add_argument("binary", nargs="?", default=os.path.join(ROOT, "build-bench", "quorvex"))
    args = ap.parse_args()
    only = set(args.only.split(",")) if args.only else None
    sizes = [int(x) for x in args.sizes.split(",")] if args.sizes else SIZES
    rows = ["| work | n | runs of it | median ms | ns per element | instructions per element "
            "| page faults per 1000 elements | peak MiB |" + (" D1 misses per element | LL misses per element |" if args.misses else ""),
            "|---|---|---|---|---|---|---|---|" + ("---|---|" if args.misses else "")]
    for key, what, work, total in WORKS:
        if only and key not in only:
            continue
        for n in sizes:
            r = max(1, total // n)
            t, instr, peak, faults, miss = measure(args.binary, work, n, r, args.runs, args.callgrind, args.misses)
            per = t / (r * n) * 1e9
            ipe = "%.0f" % (instr / (r * n)) if instr is not None else "—"
            rows.append("| %s | %s | %d | %.1f | %.0f | %s | %.1f | %.1f |" % (
                what, "{:,}".format(n).replace(",", " "), r, t * 1000, per, ipe,
                faults / (r * n) * 1000, peak))
            if miss:
                rows[-1] += " %.2f | %.2f |" % (miss[0] / (r * n), miss[1] / (r * n))
            print(rows[-1], file=sys.stderr)
    print("\n".join(rows))


if __name__ == "__main__":
    main()
