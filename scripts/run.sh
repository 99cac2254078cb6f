#!/usr/bin/env bash
# Builds the program and starts it. Pass QT_QPA_PLATFORM=offscreen (or run
# under xvfb-run) on a machine without a display.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
exec ./build/bin/tippwerk "$@"
