"""The instructions one whole process executes, counted by callgrind (the
same for the same binary, input and environment, whatever else the machine
is doing)."""
import os
import subprocess


def instructions(argv, env, out, cwd=None):
    """Runs argv under callgrind with env added to the environment; the
    total count, or None when callgrind wrote none. out: a scratch file."""
    subprocess.run(["valgrind", "--tool=callgrind", "--callgrind-out-file=" + out] + argv,
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                   env=dict(os.environ, **env), cwd=cwd, check=False)
    total = None
    try:
        for line in open(out):
            if line.startswith("summary:") or line.startswith("totals:"):
                total = int(line.split()[1])
        os.unlink(out)
    except OSError:
        pass
    return total
