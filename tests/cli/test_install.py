#!/usr/bin/env python3
"""An installed copy works from anywhere: `cmake --install` into a scratch
prefix, then from an unrelated folder with no init.lsp and no LISPINIT.

    test_install.py BUILD_DIR
"""
import os
import shutil
import stat
import subprocess
import sys
import tempfile

BUILD = os.path.abspath(sys.argv[1])
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from checks import check, failures  # noqa: E402


def main():
    with tempfile.TemporaryDirectory() as tmp:
        prefix = os.path.join(tmp, "prefix")
        p = subprocess.run(["cmake", "--install", BUILD, "--prefix", prefix], capture_output=True, text=True)
        check("cmake --install", p.returncode == 0, p.stdout + p.stderr)
        if p.returncode:
            return
        for path in ["bin/quorvex", "share/quorvex/init.lsp", "share/man/man1/quorvex.1",
                     "share/doc/quorvex/reference.md", "share/doc/quorvex/examples/cube.lsp"]:
            check("installed " + path, os.path.isfile(os.path.join(prefix, path)))
        work = os.path.join(tmp, "elsewhere")
        os.mkdir(work)
        env = {k: v for k, v in os.environ.items() if k not in ("LISPINIT", "DISPLAY", "WAYLAND_DISPLAY")}
        env.update({"LISPGRAPHICS": "offscreen", "HOME": work,
                    "PATH": os.path.join(prefix, "bin") + os.pathsep + env.get("PATH", "")})

        def run(args, stdin=""):
            return subprocess.run(args, input=stdin, capture_output=True, text=True, cwd=work, env=env, timeout=60)

        script = os.path.join(work, "greet.lsp")
        with open(script, "w") as f:
            f.write("#!/usr/bin/env quorvex\n(princ (list *script-name* *script-args*))\n"
                    "(princ (if t 'library-loaded))\n(exit 3)\n")
        os.chmod(script, os.stat(script).st_mode | stat.S_IXUSR)
        p = run(["./greet.lsp", "a", "b"])
        check("a #! script run directly: its arguments, the library, its status",
              (p.stdout, p.stderr, p.returncode) == ("(./greet.lsp (a b))library-loaded", "", 3), repr(p))
        p = run(["quorvex", "-e", "(princ (+ 1 2))"])
        check("-e prints", (p.stdout, p.stderr, p.returncode) == ("3", "", 0), repr(p))
        p = run(["quorvex", "--version"])
        check("--version", p.returncode == 0 and p.stdout.startswith("quorvex "), repr(p))
        p = run(["quorvex", "--help"])
        check("--help", p.returncode == 0 and p.stdout.startswith("usage: quorvex"), repr(p))
        p = run(["quorvex"], "(help 'car)\n")
        check("(help 'car) prints car's entry from the installed reference",
              "`(car x)`" in p.stdout and "not PAIR for CAR" in p.stdout, repr(p))
        library = os.path.realpath(os.path.join(prefix, "share", "quorvex", "init.lsp"))
        check("the console reads the installed library", p.stderr == "; reading %s \n" % library, repr(p.stderr))
        if shutil.which("man"):
            p = run(["man", "-l", os.path.join(prefix, "share", "man", "man1", "quorvex.1")])
            check("man -l renders the manual page",
                  p.returncode == 0 and all(w in p.stdout for w in ("SYNOPSIS", "OPTIONS", "EXIT STATUS", "LISPINIT")),
                  repr(p)[:600])
        else:
            page = open(os.path.join(prefix, "share", "man", "man1", "quorvex.1")).read()
            check("the manual page has its sections (no man here)",
                  all(".SH " + w in page for w in ("SYNOPSIS", "OPTIONS", "ENVIRONMENT", "FILES", "EXIT STATUS")))


main()
print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
