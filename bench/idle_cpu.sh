#!/usr/bin/env bash
# Processor time of the game idling in the main menu at 60 frames per second.
# Starts the built game under its own Xvfb in a scratch copy of the game folder (so the real
# settings.ini and highscores.dat stay untouched), waits until the menu runs, then reads the
# process's CPU ticks from /proc/<pid>/stat over a measuring window.
# Usage: [VSYNC=0|1] [WARTEN=seconds] bench/idle_cpu.sh [BUILD-FOLDER] [SECONDS] [DISPLAY-NUMBER]
set -euo pipefail
QUELLE=$(cd "$(dirname "$0")/.." && pwd)
BUILD=${1:-$QUELLE/build}
SEKUNDEN=${2:-20}
NUMMER=${3:-91}

ARBEIT=$(mktemp -d /tmp/stakko-idle-XXXXXX)
XPID=""
SPID=""
aufraeumen() {
  # SIGTERM ends the game as its close button does; wait until it has released everything.
  if [ -n "$SPID" ]; then
    kill "$SPID" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$SPID" 2>/dev/null || break; sleep 0.1; done
  fi
  [ -n "$XPID" ] && kill "$XPID" 2>/dev/null || true
  rm -rf "$ARBEIT"
}
trap aufraeumen EXIT

cp -r "$BUILD/game/." "$ARBEIT/"
# A stored language and display mode: no first-run questions, straight to intro and menu.
cat > "$ARBEIT/settings.ini" <<INI
[screen]
fullscreen = 0
vsync = ${VSYNC:-1}
windowwidth = 640
windowheight = 480
fps = 60
[system]
language = EN
INI

Xvfb ":$NUMMER" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
XPID=$!
disown "$XPID"
sleep 1
cd "$ARBEIT"
DISPLAY=":$NUMMER" ./stakkomat >/dev/null 2>&1 &
SPID=$!
disown "$SPID"   # it ends by our signal; no job report wanted
sleep "${WARTEN:-20}"   # start-up, intro and fade into the main menu (WARTEN seconds)
if ! kill -0 "$SPID" 2>/dev/null; then
  echo "the game ended before the measurement" >&2
  exit 1
fi

TAKT=$(getconf CLK_TCK)
ticks() { awk '{print $14 + $15}' "/proc/$SPID/stat"; }
VORHER=$(ticks)
sleep "$SEKUNDEN"
NACHHER=$(ticks)
awk -v a="$VORHER" -v b="$NACHHER" -v t="$TAKT" -v s="$SEKUNDEN" \
  'BEGIN { printf "idle in the main menu: %.1f %% of one core over %d s\n", 100 * (b - a) / t / s, s }'
