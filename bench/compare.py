#!/usr/bin/env python3
"""Runs each workload for Quorvex and for the peer interpreters side by side,
in rounds (quorvex and picolisp next to each other in every round, taking
turns at going first), and prints median times, peak memory and the median
of the paired ratios Quorvex / picolisp. With --callgrind, also counts
instructions for Quorvex under valgrind (repeatable where time is not).

Usage: bench/compare.py [--runs N] [--callgrind] [--markdown FILE] [--peers a,b] [workload ...]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
WORKLOADS = ["fib", "tak", "cons", "plist", "readprint", "startup"]
QUORVEX = os.path.join(ROOT, "build-bench", "quorvex")


def commands(workload):
    peers = os.path.join(ROOT, "bench", "peers")
    empty_init = os.path.join(ROOT, "bench", "workloads", "startup.lsp")
    cmds = {
        "quorvex": ([QUORVEX], {"LISPINIT": os.path.join(ROOT, "bench", "workloads", workload + ".lsp")}),
        "picolisp": (["picolisp", os.path.join(peers, workload + ".l")], {}),
        "newlisp": (["newlisp", "-n", os.path.join(peers, workload + ".lsp")], {}),
        "emacs": (["emacs", "--batch", "-Q", "-l", os.path.join(peers, workload + ".el")], {}),
        "tinyscheme": (["tinyscheme", os.path.join(peers, workload + ".scm")], {}),
    }
    del empty_init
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


def callgrind(workload):
    out = "/tmp/quorvex-callgrind.%s" % workload
    e = dict(os.environ)
    e["LISPINIT"] = os.path.join(ROOT, "bench", "workloads", workload + ".lsp")
    subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out, QUORVEX],
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=e, cwd=ROOT, check=False)
    total = None
    for line in open(out):
        if line.startswith("summary:") or line.startswith("totals:"):
            total = int(line.split()[1])
    os.unlink(out)
    return total


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=11)
    ap.add_argument("--callgrind", action="store_true")
    ap.add_argument("--markdown")
    ap.add_argument("--peers", help="comma-separated peers to run beside quorvex (default: all installed)")
    ap.add_argument("workloads", nargs="*")
    args = ap.parse_args()
    rows = []
    for w in args.workloads or WORKLOADS:
        cmds = commands(w)
        if args.peers:
            keep = set(args.peers.split(",")) | {"quorvex"}
            cmds = {n: c for n, c in cmds.items() if n in keep}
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
        ratio = None
        if "picolisp" in times:
            ratio = statistics.median(a / b for a, b in zip(times["quorvex"], times["picolisp"]))
        instr = callgrind(w) if args.callgrind else None
        rows.append((w, {n: statistics.median(v) for n, v in times.items()}, mem, ratio, instr))
    peers = ["quorvex", "picolisp", "newlisp", "emacs", "tinyscheme"]
    head = "| workload | " + " | ".join("%s ms (MiB)" % p for p in peers) + " | ratio vs picolisp | quorvex instructions |"
    lines = [head, "|" + "---|" * (len(peers) + 3)]
    for w, med, mem, ratio, instr in rows:
        cells = []
        for p in peers:
            cells.append("%.1f (%.1f)" % (med[p] * 1000, mem[p]) if p in med else "—")
        lines.append("| %s | %s | %s | %s |" % (w, " | ".join(cells), "%.2f" % ratio if ratio else "—",
                                                "{:,}".format(instr) if instr else "—"))
    text = "\n".join(lines)
    print(text)
    if args.markdown:
        with open(args.markdown, "w") as f:
            f.write(text + "\n")


if __name__ == "__main__":
    main()
