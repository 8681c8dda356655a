#!/usr/bin/env bash
# Builds the libFuzzer target with clang (ASan + UBSan) and fuzzes the whole
# interpreter for a bounded time (FUZZ_SECONDS, default 180), seeded from the
# transcript tests, the known hard cases and generated programs. Fails on any
# crash, sanitizer report, cells not given back, audit failure, hang or file
# descriptor left open; prints the inputs a second it reached.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds="${FUZZ_SECONDS:-180}"
command -v clang++ >/dev/null || { echo "fuzzing needs clang: apt-get install -y clang libclang-rt-14-dev"; exit 1; }
cmake -S . -B build-fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUORVEX_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target fuzz_interpreter
corpus="$PWD/build-fuzz/corpus"
python3 tests/fuzz/make_corpus.py "$corpus"
rm -rf build-fuzz/artifacts; mkdir -p build-fuzz/artifacts
ASAN_OPTIONS=detect_leaks=0:allocator_may_return_null=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
  build-fuzz/fuzz_interpreter "$corpus" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=6000 \
  -max_len=1024 -entropic_feature_frequency_threshold=8 -dict="$PWD/tests/fuzz/quorvex.dict" \
  -artifact_prefix="$PWD/build-fuzz/artifacts/" -print_final_stats=1 >build-fuzz/fuzz.log 2>&1 && status=0 || status=$?
tail -n 40 build-fuzz/fuzz.log
rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' build-fuzz/fuzz.log | tail -n 1)
runs=$(sed -n 's/^stat::number_of_executed_units: *//p' build-fuzz/fuzz.log | tail -n 1)
echo "fuzzing: ${runs:-?} inputs, ${rate:-?} inputs a second"
if ls build-fuzz/artifacts/* >/dev/null 2>&1; then
  echo "fuzzing found failures:"; ls build-fuzz/artifacts/; exit 1
fi
exit "$status"
