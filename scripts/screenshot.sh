#!/bin/sh
# Saves a picture of the main window without a display.
#   scripts/screenshot.sh [FILE] [TAB] [SUBTAB] [WxH]
# TAB is the index of the main page (0 "Lottotipp"), SUBTAB the page of
# "Berechnung". Needs a build in build/.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-"$here/docs/main-window.png"}
tab=${2:-0}
subtab=${3:--1}
size=${4:-900x660}
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
# --fresh-home: an empty temporary Home and default settings, no network.
QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" \
    "$here/build/bin/tippwerk" --fresh-home --screenshot "$out" --tab "$tab" --subtab "$subtab" --size "$size"
echo "$out"
