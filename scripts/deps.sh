#!/usr/bin/env bash
# Installs what building and testing Quorvex needs on Debian, when it is missing.
# As root it installs; otherwise it prints the one line to run.
set -euo pipefail
PKGS="build-essential cmake pkg-config python3 libsdl2-dev libpng-dev libedit-dev libgtest-dev"
if [ "${1:-}" = "--test" ]; then
  PKGS="$PKGS xvfb xdotool tmux clang libclang-rt-14-dev"
fi
missing=""
for p in $PKGS; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq $missing
else
  echo "Quorvex needs:$missing"
  echo "Install them with:  sudo apt-get install -y$missing"
  exit 1
fi
