#!/usr/bin/env bash
# Times the whole-process workloads with hyperfine (figures are for
# comparison within one run, not absolute) and runs the cell-store
# micro-benchmarks. Usage: bench/run.sh [workload ...]
set -euo pipefail
cd "$(dirname "$0")/.."
command -v hyperfine >/dev/null || { echo "bench needs hyperfine: apt-get install -y hyperfine"; exit 1; }
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DQUORVEX_TESTS=OFF -DQUORVEX_BENCH=ON >/dev/null
cmake --build build-bench -j"$(nproc)" >/dev/null
mkdir -p bench/data bench/results
[ -f bench/data/readprint.dat ] || python3 bench/gen_readprint.py bench/data/readprint.dat
workloads=("$@")
[ ${#workloads[@]} -gt 0 ] || workloads=(fib tak cons plist readprint startup)
for w in "${workloads[@]}"; do
  hyperfine --warmup 1 --runs 10 --export-json "bench/results/$w.json" \
    -n "quorvex $w" "LISPINIT=bench/workloads/$w.lsp build-bench/quorvex </dev/null >/dev/null 2>&1"
done
build-bench/bench/micro_bench --benchmark_min_time=0.2
