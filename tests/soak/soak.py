#!/usr/bin/env python3
"""Soak test: millions of cells taken and given back, long lists, deep
nesting, long strings, many gensyms, errors raised and caught along the way.
Afterwards the prompt shows the count it started with. Prints peak memory.

Usage: soak.py QUORVEX [rounds]"""
import os
import re
import subprocess
import sys
import tempfile

binary = os.path.abspath(sys.argv[1])
rounds = int(sys.argv[2]) if len(sys.argv) > 2 else 3
long_string = '"' + ("0123456789abcdef" * 4096) + '"'  # 64 KiB

program = r"""
(defun soak-build (soak-n)
  (setq soak-acc nil)
  (do-while (> soak-n 0) (setq soak-acc (cons soak-n soak-acc)) (setq soak-n (- soak-n 1)))
  soak-acc)
(defun soak-nest (soak-n)
  (setq soak-x nil)
  (do-while (> soak-n 0) (setq soak-x (cons soak-x nil)) (setq soak-n (- soak-n 1)))
  soak-x)
(defun soak-syms (soak-n)
  (setq soak-s nil)
  (do-while (> soak-n 0) (setq soak-s (cons (gensym) soak-s)) (setq soak-n (- soak-n 1)))
  (length soak-s))
(defun soak-errors (soak-n)
  (do-while (> soak-n 0)
    (catch 'error-tag (car soak-n))
    (catch 'done (throw 'done (soak-build 100)))
    (setq soak-n (- soak-n 1))))
(defun soak-round ()
  (length (reverse (soak-build 30000)))
  (length (soak-build 30000))
  (soak-nest 100000)
  (setq soak-str STRING)
  (soak-syms 20000)
  (soak-errors 300)
  (setq soak-acc nil soak-x nil)
  (setq soak-x nil)
  (setq soak-acc nil)
  (setq soak-s nil)
  (setq soak-str nil)
  t)
""".replace("STRING", long_string)

forms = [program]
forms += ["(soak-round)\n"] * rounds
forms += ["(length (soak-build 32000))\n", "(setq soak-acc nil)\n"]
forms += ["(setq soak-build nil soak-nest nil)\n", "(setq soak-build nil)\n", "(setq soak-nest nil)\n",
          "(setq soak-syms nil)\n", "(setq soak-errors nil)\n", "(setq soak-round nil)\n"]

with tempfile.TemporaryDirectory() as tmp:
    env = {k: v for k, v in os.environ.items() if k != "LISPINIT"}
    env["LISPINIT"] = "init.lsp"  # none in the scratch directory: the bare interpreter
    proc = subprocess.Popen([binary], stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                            cwd=tmp, env=env)
    out, err = proc.communicate("".join(forms).encode(), timeout=1800)
    _, _, usage = os.wait4(proc.pid, 0) if proc.returncode is None else (0, 0, None)
counts = [int(c) for c in re.findall(rb"\n(\d+)> ", out)]
failures = []
if proc.returncode != 0:
    failures.append("exit status %d" % proc.returncode)
if b"audit failed" in err:
    failures.append("audit: " + err.decode(errors="replace")[-2000:])
unexpected = [l for l in err.decode(errors="replace").splitlines()
              if l and "not PAIR for CAR" not in l and "cannot read init.lsp" not in l]
if unexpected:
    failures.append("unexpected reports:\n" + "\n".join(unexpected[:10]))
if len(counts) < 3:
    failures.append("too few prompts: %r" % counts[:5])
else:
    # After the first round every symbol the program uses is interned; from
    # then on each round gives back every cell it takes.
    defs = program.count("(defun ")
    rounds_counts = counts[1 + defs:1 + defs + rounds]
    if len(set(rounds_counts)) != 1:
        failures.append("cells in use after each round differ: %r" % rounds_counts)
    if counts[-1] > counts[0] + 400:
        failures.append("cells in use at the end %d, at the start %d" % (counts[-1], counts[0]))
import resource
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss / 1024.0
print("soak: %d rounds, counts %r ... %r, peak memory %.1f MiB" % (rounds, counts[:2], counts[-2:], peak))
if failures:
    print("FAIL\n" + "\n".join(failures))
    sys.exit(1)
print("soak passed")
