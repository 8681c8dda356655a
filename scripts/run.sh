#!/usr/bin/env bash
# Builds Quorvex (installing what is missing on Debian when run as root) and
# starts the interpreter; arguments go to it, and it runs in the caller's
# working directory, so `scripts/run.sh prog.lsp a b` runs ./prog.lsp. The
# build-tree binary finds the standard library in this source tree.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
(
  cd "$root"
  scripts/deps.sh
  cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUORVEX_TESTS=OFF >/dev/null
  cmake --build build -j"$(nproc)" >/dev/null
)
exec "$root/build/quorvex" "$@"
