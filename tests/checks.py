"""What the test scripts share: a named check that is printed and
remembered when it fails, and the counts the prompts show. A script in a
folder of tests/ imports it after `sys.path.insert(0, <tests/>)`."""
import re

PROMPT = re.compile(rb"\n(\d+)> ")
failures = []


def check(name, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + name)
    if not ok:
        failures.append(name)
        if detail:
            print("  " + detail.replace("\n", "\n  "))


def counts(out):
    return [int(c) for c in PROMPT.findall(out)]
