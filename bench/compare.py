#!/usr/bin/env python3
"""Runs each workload for Quorvex and for the peer interpreters side by side,
in rounds (quorvex and picolisp next to each other in every round, taking
turns at going first), and prints median times, peak memory, the median of
the paired ratios Quorvex / picolisp with their spread (first to third
quartile of the rounds' ratios), and the median ratio Quorvex / Lua. With
--callgrind, also counts instructions for Quorvex under valgrind (repeatable
where time is not).

--scale N runs every workload at N times its repeat count (the workloads
read BENCH_SCALE), with the peers whose programs read it too (picolisp, Lua)
and without startup, which has nothing to repeat. --check runs each program
once and compares the first line each prints across the dialects.

--cpu N runs every program on processor N (the paired ratios then spread far
less from run to run on a shared machine).

Usage: bench/compare.py [--runs N] [--scale N] [--check] [--callgrind] [--cpu N]
                        [--markdown FILE] [--json FILE] [--peers a,b] [workload ...]
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import time

from callgrind_count import instructions

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WORKLOADS = ["fib", "tak", "cons", "plist", "readprint", "deriv", "plistdb", "strings", "startup"]
PEERS = ["quorvex", "picolisp", "lua", "newlisp", "emacs", "tinyscheme"]
# the peers whose programs read BENCH_SCALE
SCALED = {"quorvex", "picolisp", "lua"}
QUORVEX = os.path.join(ROOT, "build-bench", "quorvex")


def commands(workload):
    peers = os.path.join(ROOT, "bench", "peers")
    cmds = {
        "quorvex": ([QUORVEX], {"LISPINIT": os.path.join(ROOT, "bench", "workloads", workload + ".lsp")}),
        "picolisp": (["picolisp", os.path.join(peers, workload + ".l")], {}),
        "lua": (["lua5.4", os.path.join(peers, workload + ".lua")], {}),
        "newlisp": (["newlisp", "-n", os.path.join(peers, workload + ".lsp")], {}),
        "emacs": (["emacs", "--batch", "-Q", "-l", os.path.join(peers, workload + ".el")], {}),
        "tinyscheme": (["tinyscheme", os.path.join(peers, workload + ".scm")], {}),
    }
    out = {}
    for name, (argv, env) in cmds.items():
        if name != "quorvex":
            if shutil.which(argv[0]) is None or not os.path.exists(argv[-1]):
                continue
        out[name] = (argv, env)
    return out


def peak_memory(argv, env):
    """Peak resident memory in MiB, measured by /usr/bin/time: a child of this
    process would carry this process's own peak into its figure."""
    if not os.path.exists("/usr/bin/time"):
        return 0.0
    e = dict(os.environ)
    e.update(env)
    out = "/tmp/quorvex-bench-mem"
    subprocess.run(["/usr/bin/time", "-f", "%M", "-o", out] + argv, stdin=subprocess.DEVNULL,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=e, cwd=ROOT)
    try:
        return int(open(out).read().split()[-1]) / 1024.0
    except (OSError, ValueError, IndexError):
        return 0.0


def run_once(argv, env):
    """Wall time of one run."""
    e = dict(os.environ)
    e.update(env)
    path = shutil.which(argv[0]) or argv[0]
    devnull = os.open(os.devnull, os.O_RDWR)
    actions = [(os.POSIX_SPAWN_DUP2, devnull, 0), (os.POSIX_SPAWN_DUP2, devnull, 1),
               (os.POSIX_SPAWN_DUP2, devnull, 2)]
    cwd = os.getcwd()
    os.chdir(ROOT)
    try:
        start = time.perf_counter()
        pid = os.posix_spawn(path, argv, e, file_actions=actions)
        _, status, usage = os.wait4(pid, 0)
        elapsed = time.perf_counter() - start
    finally:
        os.chdir(cwd)
        os.close(devnull)
    return elapsed, usage.ru_maxrss / 1024.0, status


def callgrind(workload, env):
    return instructions([QUORVEX], env, "/tmp/quorvex-callgrind.%s" % workload, cwd=ROOT)


def first_line(argv, env):
    """The first line a program writes on standard output (Quorvex's console
    prompt follows its workload's output)."""
    e = dict(os.environ)
    e.update(env)
    r = subprocess.run(argv, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                       env=e, cwd=ROOT, check=False)
    lines = r.stdout.decode("latin-1").splitlines()
    return lines[0] if lines else ""


def check(workloads, cmds_of):
    """Every dialect of a workload must print the same first line."""
    bad = 0
    for w in workloads:
        seen = {n: first_line(*c) for n, c in cmds_of(w).items()}
        if seen.get("quorvex", "").endswith("> "):  # the prompt: the workload printed nothing
            seen["quorvex"] = ""
        want = seen.get("quorvex", "")
        for n, got in seen.items():
            if got != want:
                print("%s: %s prints %r, quorvex %r" % (w, n, got, want))
                bad += 1
        print("%s: %s: %s" % (w, ", ".join(seen), want or "(nothing)"))
    return bad


def quartiles(xs):
    q = statistics.quantiles(xs, n=4, method="inclusive")
    return q[0], q[2]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=11)
    ap.add_argument("--scale", type=int, default=1, help="run every workload at N times its repeat count")
    ap.add_argument("--check", action="store_true", help="compare what the dialects print, time nothing")
    ap.add_argument("--callgrind", action="store_true")
    ap.add_argument("--markdown")
    ap.add_argument("--json", help="write every round's times to this file")
    ap.add_argument("--peers", help="comma-separated peers to run beside quorvex (default: all installed)")
    ap.add_argument("--cpu", type=int,
                    help="run every program on this one processor: on a shared machine, programs "
                         "started one after another otherwise land on processors of different speeds")
    ap.add_argument("workloads", nargs="*")
    args = ap.parse_args()
    if args.cpu is not None:
        os.sched_setaffinity(0, {args.cpu})  # the children inherit it
    os.environ.pop("BENCH_SCALE", None)
    workloads = args.workloads or WORKLOADS
    if args.scale != 1:
        workloads = [w for w in workloads if w != "startup"]

    def cmds_of(w):
        cmds = commands(w)
        if args.peers:
            keep = set(args.peers.split(",")) | {"quorvex"}
            cmds = {n: c for n, c in cmds.items() if n in keep}
        if args.scale != 1:
            cmds = {n: (argv, dict(env, BENCH_SCALE=str(args.scale)))
                    for n, (argv, env) in cmds.items() if n in SCALED}
        return cmds

    if args.check:
        sys.exit(1 if check(workloads, cmds_of) else 0)
    rows = []
    raw = {}
    for w in workloads:
        cmds = cmds_of(w)
        times = {n: [] for n in cmds}
        mem = {n: 0.0 for n in cmds}
        # Each round runs the other peers first, then quorvex and picolisp
        # next to each other, taking turns at going first, so that neither
        # always follows a long run of another interpreter.
        pair = [n for n in ("quorvex", "picolisp") if n in cmds]
        others = [n for n in cmds if n not in pair]
        for i in range(args.runs):
            order = others + (pair if i % 2 == 0 else pair[::-1])
            for n in order:
                t, _, _ = run_once(*cmds[n])
                times[n].append(t)
        for n, (argv, env) in cmds.items():
            mem[n] = peak_memory(argv, env)
        ratio = spread = lua = None
        if "picolisp" in times:
            ratios = [a / b for a, b in zip(times["quorvex"], times["picolisp"])]
            ratio = statistics.median(ratios)
            spread = quartiles(ratios) if len(ratios) > 1 else (ratio, ratio)
        if "lua" in times:
            lua = statistics.median(a / b for a, b in zip(times["quorvex"], times["lua"]))
        instr = callgrind(w, cmds["quorvex"][1]) if args.callgrind else None
        rows.append((w, {n: statistics.median(v) for n, v in times.items()}, mem, ratio, spread, lua, instr))
        raw[w] = times
    present = [p for p in PEERS if any(p in r[1] for r in rows)]
    head = ("| workload | " + " | ".join("%s ms (MiB)" % p for p in present) +
            " | ratio vs picolisp (q1–q3) | ratio vs lua | quorvex instructions |")
    lines = [head, "|" + "---|" * (len(present) + 4)]
    for w, med, mem, ratio, spread, lua, instr in rows:
        cells = []
        for p in present:
            cells.append("%.1f (%.1f)" % (med[p] * 1000, mem[p]) if p in med else "—")
        lines.append("| %s | %s | %s | %s | %s |" % (
            w, " | ".join(cells),
            "%.2f (%.2f–%.2f)" % (ratio, spread[0], spread[1]) if ratio else "—",
            "%.1f" % lua if lua else "—",
            "{:,}".format(instr) if instr else "—"))
    text = "\n".join(lines)
    print(text)
    if args.markdown:
        with open(args.markdown, "w") as f:
            f.write(text + "\n")
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"scale": args.scale, "times": raw}, f)


if __name__ == "__main__":
    main()
