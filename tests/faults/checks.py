"""What the fault scripts share: a named check that is printed and
remembered when it fails, and the counts the prompts show."""
import re

PROMPT = re.compile(rb"\n(\d+)> ")
failures = []


def check(name, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + name)
    if not ok:
        failures.append(name)
        if detail:
            print(detail)


def counts(out):
    return [int(c) for c in PROMPT.findall(out)]
