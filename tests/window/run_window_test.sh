#!/usr/bin/env bash
# Runs the graphics window test under a private X server (Xvfb) driven by
# xdotool.  Builds the test from the graphics layer alone, so it does not need
# the rest of the interpreter.  Exits 0 with "skipped" when Xvfb or xdotool is
# missing.  Given a build directory, also drives getevent through that
# build's interpreter, and the console with a window open and closed (tmux).
# Usage: tests/window/run_window_test.sh [build-dir] [display-number]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
build=""
if [ $# -gt 0 ] && [ -d "$1" ]; then build=$(cd "$1" && pwd); shift; fi
num=${1:-99}

for tool in Xvfb xdotool; do
  if ! command -v "$tool" >/dev/null; then
    echo "window test skipped: $tool is not installed (scripts/deps.sh --test)"
    exit 0
  fi
done

work=$(mktemp -d)
xvfb_pid=""
cleanup() {
  if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; wait "$xvfb_pid" 2>/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT

g="$root/src/graphics"
sources=$(ls "$g"/screen*.cpp "$g"/font*.cpp "$g"/png*.cpp "$g"/display*.cpp "$g"/input*.cpp "$g"/sdl_api.cpp)
# shellcheck disable=SC2086
${CXX:-g++} -std=c++20 -Wall -Wextra ${CXXFLAGS:-} -I"$root/src" $sources "$here/window_test.cpp" \
  $(pkg-config --cflags --libs sdl2 libpng x11) -lgtest -lgtest_main -pthread -ldl -o "$work/window_test"
${CXX:-g++} -std=c++20 -Wall -Wextra "$here/close_button.cpp" $(pkg-config --cflags --libs x11) -o "$work/close_button"

Xvfb ":$num" -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
export DISPLAY=":$num"
ready=""
for _ in $(seq 1 100); do  # up to 10 s for the server to answer
  if ! kill -0 "$xvfb_pid" 2>/dev/null; then break; fi
  if timeout 2 xdotool getmouselocation >/dev/null 2>&1; then ready=1; break; fi
  sleep 0.1
done
if [ -z "$ready" ]; then
  echo "window test failed: Xvfb :$num did not come up" >&2
  cat "$work/xvfb.log" >&2
  exit 1
fi

unset WAYLAND_DISPLAY LISPGRAPHICS
export QUORVEX_WINDOW_TEST=1
# In a sanitizer build, the GL driver and D-Bus keep allocations to the end of
# the process; leaks of our own are caught by the off-screen unit tests.
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
"$work/window_test" --gtest_brief=0
if [ -n "$build" ]; then
  python3 "$here/getevent_test.py" "$build/quorvex"
  python3 "$here/console_window_test.py" "$build/quorvex" "$work/close_button" "$root/init.lsp"
fi
