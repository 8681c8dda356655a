#!/usr/bin/env bash
# Times the whole-process workloads side by side with the peer interpreters
# (figures are ratios within one run, not absolute times), counts Quorvex's
# instructions with callgrind, and runs the cell-store micro-benchmarks.
# Usage: bench/run.sh [--install-peers] [--hyperfine] [workload ...]
# (bench/compare.py --scale 10 then runs the workloads at ten times their
# repeat counts, bench/scaling.py measures growth with the size of the work.)
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--install-peers" ]; then
  shift
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq picolisp lua5.4 newlisp tinyscheme emacs-nox valgrind hyperfine
fi
hyper=0
if [ "${1:-}" = "--hyperfine" ]; then hyper=1; shift; fi
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUORVEX_TESTS=OFF -DQUORVEX_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" >/dev/null
mkdir -p bench/data bench/results
[ -f bench/data/readprint.dat ] || python3 bench/gen_readprint.py bench/data/readprint.dat
# Every program on one processor (the last): paired ratios then move far less
# from run to run on a shared machine.
python3 bench/compare.py --cpu "$(( $(nproc) - 1 ))" --callgrind --markdown bench/results/table.md "$@"
if [ "$hyper" = 1 ]; then
  ws=("$@")
  [ ${#ws[@]} -gt 0 ] || ws=(fib tak cons plist readprint deriv plistdb strings startup)
  for w in "${ws[@]}"; do
    hyperfine --warmup 1 --runs 10 -n "quorvex $w" \
      "LISPINIT=bench/workloads/$w.lsp build-bench/quorvex </dev/null >/dev/null 2>&1"
  done
fi
build-bench/bench/micro_bench --benchmark_min_time=0.2
