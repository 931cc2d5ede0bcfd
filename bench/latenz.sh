#!/bin/sh
# Key to screen of the built game in a real 640 x 480 window under Xvfb: keys sent through XTest, the
# window's picture read back until it changes; in the main menu, in a game, and for two bare programs
# that read their keys at 60 ticks a second: one of plain Xlib that draws and sends its picture right
# after each tick (the floor), one written as the library's manual writes one (the library's own
# thread handles the X events). Median and 90th percentile per run.
# Usage: bench/latenz.sh [BUILD-FOLDER] [PRESSES] [RUNS]
set -e
QUELLE=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$QUELLE/build}
cmake --build "$BUILD" --target stakko_tastenlatenz stakko_xlibtakt stakko_referenztakt > /dev/null
exec python3 "$QUELLE/bench/latenz.py" "$BUILD/game" "$BUILD/bench/stakko_tastenlatenz" \
  "$BUILD/bench/stakko_xlibtakt" "$BUILD/bench/stakko_referenztakt" "${2:-120}" "${3:-3}"
