#!/usr/bin/env bash
# Builds Quorvex (installing what is missing on Debian when run as root) and
# starts the interpreter with the standard library; arguments go to it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DQUORVEX_TESTS=OFF >/dev/null
cmake --build build -j"$(nproc)" >/dev/null
export LISPINIT="${LISPINIT:-$PWD/init.lsp}"
exec build/quorvex "$@"
