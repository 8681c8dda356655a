#!/usr/bin/env python3
"""The documents show what the program does.

    check_docs.py BINARY

- every ```session block of docs/reference.md is run in a fresh interpreter
  with the standard library (in a scratch directory, graphics off-screen):
  "> form" lines (more lines: "| ") are typed, the lines after each one are
  the output expected before the next prompt, compared exactly (a line
  "..." stands for any lines: a clock or a count that changes);
- every bound name but the internal %-names has an entry (a "### `name`"
  heading), and every entry names something bound (or a listed exception);
- the session at the top of README.md, counts included, is what the
  interpreter prints for those lines.
"""
import os
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
BIN = os.path.abspath(sys.argv[1])
REFERENCE = os.path.join(ROOT, "docs", "reference.md")
PROMPT = re.compile(rb"\n(-?\d+)> ")
# Entries for names apropos does not list: nil (not in the oblist), the
# constant every unset symbol holds, and words of the language that are read,
# not looked up.
NOT_BOUND = {"nil", "unbound", "lambda", "macro", "lambdaq", "&optional", "&rest"}
failures = []


def run(stdin, args=("-q",), env_extra=None):
    env = {k: v for k, v in os.environ.items() if k not in ("LISPINIT", "DISPLAY", "WAYLAND_DISPLAY")}
    env["LISPGRAPHICS"] = "offscreen"
    with tempfile.TemporaryDirectory() as tmp:
        env["HOME"] = tmp
        env.update(env_extra or {})
        # Started as "quorvex", as from PATH: the program's path is the first
        # word of command-line-args, and its length shows in the counts.
        p = subprocess.run(["quorvex", *args], executable=BIN, input=stdin.encode(), stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, cwd=tmp, env=env, timeout=120)
    return p.stdout


def sessions(text):
    """(heading, line number, [(input, [expected lines])]) for each session block."""
    heading, block, start = None, None, 0
    for n, line in enumerate(text.split("\n"), 1):
        if line.startswith("#"):
            heading = line
        if line == "```session":
            block, start = [], n
        elif line == "```" and block is not None:
            yield heading, start, block
            block = None
        elif block is not None:
            if line.startswith("> "):
                block.append([line[2:], []])
            elif line.startswith("| ") and block and not block[-1][1]:
                block[-1][0] += "\n" + line[2:]
            elif block:
                block[-1][1].append(line)


def matches(got, want):
    if "\n...\n" not in "\n" + want + "\n":
        return got == want
    pattern = "\n".join("(?:.*\n)*?.*" if l == "..." else re.escape(l) for l in want.split("\n"))
    return re.fullmatch(pattern, got) is not None


def check_examples(text):
    count = 0
    for heading, start, cases in sessions(text):
        out = run("".join(c[0] + "\n" for c in cases), env_extra={"LISPINIT": os.path.join(ROOT, "init.lsp")})
        segments = PROMPT.split(out)[2::2]
        for n, (form, expect) in enumerate(cases):
            count += 1
            got = segments[n].decode(errors="backslashreplace").rstrip("\n") if n < len(segments) else "<no output: the interpreter ended>"
            want = "\n".join(expect).rstrip("\n")
            if not matches(got, want):
                failures.append("reference.md line %d (%s): %s\n--- expected\n%s\n--- got\n%s" % (start, heading, form, want, got))
    return count


def check_coverage(text):
    listing = run('(apropos "")\n').decode()
    bound = set()
    for line in listing.split("\n"):
        line = re.sub(r"^-?\d+> ", "", line)
        m = re.match(r"(\S+)\s+(built-in function|special form|function|macro|quoted-argument function|variable|constant)$", line)
        if m and not m.group(1).startswith("%"):
            bound.add(m.group(1))
    documented = set()
    for line in text.split("\n"):
        if line.startswith("### "):
            documented.update(re.findall(r"`([^`]+)`", line))
    for name in sorted(bound - documented):
        failures.append("no entry in docs/reference.md for %s" % name)
    for name in sorted(documented - bound - NOT_BOUND):
        failures.append("docs/reference.md has an entry for %s, which is not bound" % name)
    return len(bound)


def readme_session():
    text = open(os.path.join(ROOT, "README.md"), encoding="utf-8").read()
    block = re.search(r"<!-- session -->\n```\n(.*?)```\n", text, re.S)
    if not block:
        failures.append("README.md: no block after <!-- session -->")
        return
    shown = block.group(1)
    forms = re.findall(r"^-?\d+> (.+)$", shown, re.M)
    out = run("".join(f + "\n" for f in forms), args=("-q",)).decode(errors="backslashreplace")
    parts = PROMPT.split(out.encode())
    counts, segments = parts[1::2], parts[2::2]
    rendered = ""
    for i, count in enumerate(counts):
        rendered += ("\n" if i else "") + count.decode() + ">"
        if i < len(forms):
            rendered += " " + forms[i] + "\n" + segments[i].decode(errors="backslashreplace")
    rendered = rendered.rstrip() + "\n"
    if rendered != shown:
        failures.append("README.md's session is not what the interpreter prints\n--- README\n%s--- printed\n%s" % (shown, rendered))


def main():
    text = open(REFERENCE, encoding="utf-8").read()
    examples = check_examples(text)
    names = check_coverage(text)
    readme_session()
    for f in failures:
        print("FAIL " + f)
    print("%d examples, %d bound names, %d failures" % (examples, names, len(failures)))
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
