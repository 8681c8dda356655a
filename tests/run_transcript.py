#!/usr/bin/env python3
"""Runs one transcript file through the real interpreter and compares bytes.

A transcript reads like a session. Directives come first, then cases:

    ## comment or section header
    @env NAME=value          environment for the run (repeatable; $TMP is the
                             scratch directory, $SRC the repository root).
                             LISPINIT is init.lsp unless set here: the start-up
                             file is looked for in the scratch directory only
    @noenv NAME              NAME is not in the environment at all
    @args word ...           command-line words after the program name
    @file NAME               a file made in the scratch directory, up to @end
    @startup                 the expected output before the first prompt, up to @end
                             (a trailing "\\" keeps a line end off here too)
    @status N                the expected exit status (default 0)
    @raw                     the whole stdin follows up to @expect; then the
                             whole expected output (stdout and stderr as one
                             stream) follows up to the end of the file

    > (car '(1 2))           one input form (more lines: start them with "| ")
    1                        the expected output up to the next prompt
    @same                    the prompt after this form shows the count from
                             before it: nothing was kept or leaked

Standard output and standard error go to one pipe, so their order is the order
in which the interpreter wrote them. The runner splits the output at each
prompt "\\nN> ". Expected lines are compared exactly, except that line ends
at the very end of a case's output are not compared (the prompt brings its
own); a line "<<blank>>" stands for an empty line, and a trailing "\\" keeps
the line end off.
"""
import os
import re
import subprocess
import sys
import tempfile

PROMPT = re.compile(rb"\n(-?\d+)> ")


def parse(path):
    spec = {"env": {}, "noenv": [], "args": [], "files": {}, "startup": None, "status": 0,
            "cases": [], "raw": None}
    lines = open(path, encoding="utf-8", errors="surrogateescape").read().split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    i = 0
    case = None

    def block(i):
        body = []
        while i < len(lines) and lines[i] != "@end":
            body.append(lines[i])
            i += 1
        return "\n".join(body) + ("\n" if body else ""), i + 1

    while i < len(lines):
        line = lines[i]
        if line.startswith("@env "):
            k, _, v = line[5:].partition("=")
            spec["env"][k] = v
        elif line.startswith("@noenv "):
            spec["noenv"].append(line[7:].strip())
        elif line.startswith("@args"):
            spec["args"] = line[5:].split()
        elif line.startswith("@file "):
            name = line[6:].strip()
            spec["files"][name], i = block(i + 1)
            continue
        elif line == "@startup":
            body, i = block(i + 1)
            spec["startup"] = expected_text(body.split("\n")[:-1])
            continue
        elif line.startswith("@status "):
            spec["status"] = int(line[8:])
        elif line == "@raw":
            j = lines.index("@expect", i)
            spec["raw"] = ("\n".join(lines[i + 1:j]) + "\n",
                           "\n".join(lines[j + 1:]) + ("\n" if j + 1 < len(lines) else ""))
            break
        elif line.startswith("> "):
            case = {"input": line[2:], "expect": [], "same": False, "line": i + 1}
            spec["cases"].append(case)
        elif line.startswith("| ") and case is not None and not case["expect"]:
            case["input"] += "\n" + line[2:]
        elif line == "@same" and case is not None:
            case["same"] = True
        elif line.startswith("## ") or line == "##":
            pass
        elif case is not None:
            case["expect"].append(line)
        i += 1
    return spec


def expected_text(lines):
    out = ""
    for ln in lines:
        if ln == "<<blank>>":
            ln = ""
        if ln.endswith("\\"):
            out += ln[:-1]
        else:
            out += ln + "\n"
    return out


def decode(b):
    return b.decode("utf-8", errors="backslashreplace")


def main():
    binary, path = os.path.abspath(sys.argv[1]), sys.argv[2]
    spec = parse(path)
    with tempfile.TemporaryDirectory() as tmp:
        for name, text in spec["files"].items():
            full = os.path.join(tmp, name)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8", errors="surrogateescape") as f:
                f.write(text)
        env = {k: v for k, v in os.environ.items() if k not in ("LISPINIT", "DISPLAY", "WAYLAND_DISPLAY")}
        env["LISPGRAPHICS"] = "offscreen"
        env["HOME"] = tmp
        env["LISPINIT"] = "init.lsp"  # not the library the binary would find beside itself
        for k, v in spec["env"].items():
            env[k] = v.replace("$TMP", tmp).replace("$SRC", os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
        for k in spec["noenv"]:
            env.pop(k, None)
        if spec["raw"] is not None:
            stdin = spec["raw"][0]
        else:
            stdin = "".join(c["input"] + "\n" for c in spec["cases"])
        proc = subprocess.run([binary] + [a.replace("$TMP", tmp) for a in spec["args"]],
                              input=stdin.encode("utf-8", errors="surrogateescape"),
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                              cwd=tmp, env=env, timeout=900)
    out = proc.stdout
    failures = []
    if spec["raw"] is not None:
        want = spec["raw"][1]
        if decode(out) != want:
            failures.append("output differs\n--- expected\n%s\n--- got\n%s" % (want, decode(out)))
    else:
        parts = PROMPT.split(out)
        # parts: startup, count0, seg1, count1, seg2, ...
        startup = parts[0]
        counts = [int(c) for c in parts[1::2]]
        segments = parts[2::2]
        if spec["startup"] is not None and decode(startup) != spec["startup"]:
            failures.append("start-up output differs\n--- expected\n%s--- got\n%s" % (spec["startup"], decode(startup)))
        for n, case in enumerate(spec["cases"]):
            if n >= len(segments):
                failures.append("line %d: no output for %r (the interpreter ended early)" % (case["line"], case["input"]))
                break
            # Trailing line ends are not compared: the prompt brings its own.
            got = decode(segments[n]).rstrip("\n")
            want = expected_text(case["expect"]).rstrip("\n")
            if got != want:
                failures.append("line %d: %s\n--- expected\n%s\n--- got\n%s\n" % (case["line"], case["input"], want, got))
            if case["same"] and n + 1 < len(counts) and counts[n + 1] != counts[n]:
                failures.append("line %d: %s\n cells in use went from %d to %d" % (case["line"], case["input"], counts[n], counts[n + 1]))
    if proc.returncode != spec["status"]:
        failures.append("exit status %d, expected %d" % (proc.returncode, spec["status"]))
    if failures:
        print("FAIL %s" % path)
        for f in failures:
            print(f)
        sys.exit(1)
    print("ok %s (%d cases)" % (os.path.basename(path), len(spec["cases"])))


if __name__ == "__main__":
    main()
