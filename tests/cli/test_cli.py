#!/usr/bin/env python3
"""The command line: options, scripts, exit statuses and the start-up file
found from anywhere, run through the real binary in a scratch directory.

    test_cli.py BINARY
"""
import os
import re
import signal
import subprocess
import sys
import tempfile
import time

BIN = os.path.abspath(sys.argv[1])
SRC = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
LIBRARY = os.path.join(SRC, "init.lsp")
USAGE_HINT = " (quorvex --help shows the usage)\n"
failures = []


def run(args, stdin="", files=None, env=None, timeout=60):
    e = {k: v for k, v in os.environ.items() if k not in ("LISPINIT", "DISPLAY", "WAYLAND_DISPLAY", "LISPCELLS")}
    e["LISPGRAPHICS"] = "offscreen"
    with tempfile.TemporaryDirectory() as tmp:
        e["HOME"] = tmp
        e.update(env or {})
        for name, text in (files or {}).items():
            path = os.path.join(tmp, name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        p = subprocess.run([BIN, *args], input=stdin.encode(), stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                           cwd=tmp, env=e, timeout=timeout)
    # The counts in the prompts depend on the words of the command line.
    out = re.sub(r"\n-?\d+> ", "\nN> ", p.stdout.decode(errors="replace"))
    return out, p.stderr.decode(errors="replace"), p.returncode


def check(name, got, want):
    ok = got == want
    print(("ok   " if ok else "FAIL ") + name)
    if not ok:
        failures.append(name)
        print("  expected %r\n  got      %r" % (want, got))


GREET = "#!/usr/bin/env quorvex\n(princ (car *script-args*))\n(car 'oops)\n(princ 'never)\n"

# name, args, stdin, files, env, (stdout, stderr, status)
CASES = [
    ("-e prints only what its forms print", ["-e", "(princ (+ 1 2))"], "", {}, {}, ("3", "", 0)),
    ("-l and -e run in the order given, then the script gets its words",
     ["-e", "(princ 1)", "-l", "two.lsp", "-e", "(princ 3) (princ 4)", "s.lsp", "-e", "x"], "",
     {"two.lsp": "(princ 2)", "s.lsp": "(princ *script-args*)"}, {}, ('1234(-e x)', "", 0)),
    ("-e with unbalanced parentheses", ["-e", "(car '(1)"], "", {}, {}, ("", "Quorvex: unexpected EOF at line 1\n", 1)),
    ("an error report in -e: status 1, nothing after it runs", ["-e", "(car 5)", "-e", "(princ 'no)"], "", {}, {},
     ("", "Quorvex: *****  not PAIR for CAR at line 1: 5\n", 1)),
    ("a report whose message is composed for it: status 1", ["-e", '(substring "abc" 9)'], "", {}, {},
     ("", "Quorvex: *****  substring: index out of range at line 1: 9\n", 1)),
    ("an unknown option", ["-x", "s.lsp"], "", {}, {}, ("", "quorvex: unknown option -x" + USAGE_HINT, 2)),
    ("-l without its file", ["-l"], "", {}, {}, ("", "quorvex: -l needs a file name" + USAGE_HINT, 2)),
    ("-e without its expression", ["-e"], "", {}, {}, ("", "quorvex: -e needs an expression" + USAGE_HINT, 2)),
    ("a missing script", ["missing.lsp", "a"], "", {}, {},
     ("", "quorvex: cannot read missing.lsp: No such file or directory\n", 1)),
    ("a missing -l file stops before the script", ["-l", "gone.lsp", "s.lsp"], "", {"s.lsp": "(princ 'ran)"}, {},
     ("", "quorvex: cannot read gone.lsp: No such file or directory\n", 1)),
    ("a #! line is passed over; reports count the file's lines; status 1", ["greet.lsp", "world"], "",
     {"greet.lsp": GREET}, {}, ("world", "Quorvex: *****  not PAIR for CAR at line 3: oops\n", 1)),
    ("- reads the program from standard input, without prompts", ["-", "x", "y"],
     "(princ *script-name*)\n(princ *script-args*)\n", {}, {}, ('-(x y)', "", 0)),
    ("words after the script are never options", ["s.lsp", "--version", "-e", "(exit 9)"], "",
     {"s.lsp": "(princ *script-args*)"}, {}, ('(--version -e (exit 9))', "", 0)),
    ("-- ends the options: a script named like one", ["--", "-odd.lsp"], "", {"-odd.lsp": "(princ 'odd)"}, {},
     ("odd", "", 0)),
    ("(exit N) gives the status", ["s.lsp"], "", {"s.lsp": "(princ 'a)\n(exit 4)\n(princ 'b)"}, {}, ("a", "", 4)),
    ("--version", ["--version", "s.lsp"], "", {}, {}, ("quorvex 1.0.0\n", "", 0)),
    ("-i: the console after the script, even after its error", ["-i", "s.lsp"], "(princ 'at-console)\n",
     {"s.lsp": "(princ 'script)\n(car 5)"}, {"LISPINIT": "none.lsp"},
     ("script\nN> at-consoleat-console\nN> ",
      "; cannot read none.lsp, continuing...\nQuorvex: *****  not PAIR for CAR at line 2: 5\n", 0)),
    ("-v keeps the start-up line for a script", ["-v", "s.lsp"], "", {"s.lsp": ""}, {},
     ("", "; reading %s \n" % LIBRARY, 0)),
    ("-q leaves it out at the console", ["-q"], "", {"mine.lsp": ""}, {"LISPINIT": "mine.lsp"}, ("\nN> ", "", 0)),
    ("an error in the start-up file: the script still runs", ["s.lsp"], "",
     {"bad.lsp": "(car 5)", "s.lsp": "(princ 'ran)"}, {"LISPINIT": "bad.lsp"},
     ("ran", "Quorvex: *****  not PAIR for CAR at line 1: 5\n; skipping files...\n", 0)),
    ("LISPCELLS that is not a number", ["-e", "1"], "", {}, {"LISPCELLS": "-5"},
     ("", 'Quorvex: LISPCELLS must be a whole number of cells, at least 1, not "-5"\n', 1)),
    # The start-up file: LISPINIT, else ./init.lsp, else the library beside the binary.
    ("no LISPINIT and no init.lsp here: the source tree's library", [], "(princ (if t 'library))\n", {}, {},
     (None, "; reading %s \n" % LIBRARY, 0)),
    ("no LISPINIT: the working directory's init.lsp comes first", [], "", {"init.lsp": ""}, {},
     ("\nN> ", "; reading init.lsp \n", 0)),
    ("LISPINIT=init.lsp: the working directory only", [], "", {}, {"LISPINIT": "init.lsp"},
     ("\nN> ", "; cannot read init.lsp, continuing...\n", 0)),
]


def table():
    for name, args, stdin, files, env, want in CASES:
        out, err, status = run(args, stdin, files, env)
        if want[0] is None:  # only that it ran
            out = None
        check(name, (out, err, status), want)


def library_at_console():
    out, _, status = run([], "(princ (if t 'library-loaded))\n")
    check("the library found from the build tree defines if", ("library-loaded" in out, status), (True, 0))


def break_ends_script():
    with tempfile.TemporaryDirectory() as tmp:
        with open(os.path.join(tmp, "loop.lsp"), "w") as f:
            f.write("(princ 'started)\n(force-output)\n(setq i 0)\n(do-while t (setq i (+ i 1)))\n")
        env = {k: v for k, v in os.environ.items() if k != "LISPINIT"}
        p = subprocess.Popen([BIN, "loop.lsp"], cwd=tmp, env=env, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        deadline = time.time() + 20
        first = b""
        while b"started" not in first and time.time() < deadline:
            first += os.read(p.stdout.fileno(), 100)
        p.send_signal(signal.SIGINT)
        _, err = p.communicate(timeout=20)
    check("a break ends a script with status 130 after the report",
          (p.returncode, b"user break" in err), (130, True))


def libraries_at_start():
    # The line editor's and the picture library are loaded when first used:
    # a program waiting at its prompt on a pipe has mapped neither.
    env = {k: v for k, v in os.environ.items() if k != "LISPINIT"}
    p = subprocess.Popen([BIN], env=env, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    seen = b""
    deadline = time.time() + 20
    while b"> " not in seen and time.time() < deadline:
        seen += os.read(p.stdout.fileno(), 100)
    with open("/proc/%d/maps" % p.pid) as f:
        maps = f.read()
    p.communicate(b"", timeout=20)
    loaded = sorted({name for name in ("libedit", "libpng", "libSDL2") if name in maps})
    check("start-up maps no line editor, picture or window library", (loaded, p.returncode), ([], 0))


table()
libraries_at_start()
library_at_console()
break_ends_script()
print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
