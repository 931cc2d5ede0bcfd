#!/bin/sh
# Measures the built game in a real 640 x 480 window under Xvfb: start-up times, CPU of the game and
# of the X server in the main menu and in a running game (per thread, with wake-ups), both again with a
# sound card paced like a real one (the frames it got and its underruns), peak memory,
# and the same for an empty window paced like the game (the floor). Medians of RUNS runs.
# Usage: bench/fenster.sh [BUILD-FOLDER] [SECONDS-PER-PHASE] [RUNS]
set -e
QUELLE=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$QUELLE/build}
cmake --build "$BUILD" --target stakko_startzeit stakko_leeresfenster stakko_tonkarte > /dev/null
exec python3 "$QUELLE/bench/messungen.py" "$BUILD/game" "${2:-20}" "$BUILD/bench/stakko_startzeit" "${3:-3}" \
  "$BUILD/bench/stakko_leeresfenster" "$BUILD/tests/libstakko_tonkarte.so"
