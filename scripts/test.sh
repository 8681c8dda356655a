#!/usr/bin/env bash
# Builds Quorvex and runs every test: unit and transcript tests in a normal
# build and under AddressSanitizer + UndefinedBehaviorSanitizer, the transcript
# suite in the reference-count audit build, the window test under Xvfb and a
# short fuzzing run. Installs what is missing on Debian when run as root.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh --test
jobs="$(nproc)"
step() { printf '\n=== %s\n' "$*"; }

step "build and test"
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$jobs"
(cd build && ctest -j"$jobs" --output-on-failure)

step "sanitizers: AddressSanitizer + UndefinedBehaviorSanitizer"
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DQUORVEX_SANITIZE=ON >/dev/null
cmake --build build-san -j"$jobs"
(cd build-san && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 ctest -j"$jobs" --output-on-failure)

step "reference-count audit over the transcripts, the soak, the call shapes and count invariance"
cmake -S . -B build-audit -DCMAKE_BUILD_TYPE=Debug -DQUORVEX_AUDIT=ON >/dev/null
cmake --build build-audit -j"$jobs"
(cd build-audit && ctest -j"$jobs" -R 'transcript|soak|calls|limits|invariance|faults' --output-on-failure)

if [ -x tests/window/run_window_test.sh ]; then
  step "window test under Xvfb"
  tests/window/run_window_test.sh build 99
fi
if [ -x tests/fuzz/run_fuzz.sh ]; then
  step "fuzzing"
  tests/fuzz/run_fuzz.sh
fi
step "all tests passed"
