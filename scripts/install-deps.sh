#!/usr/bin/env bash
# Installs the Debian packages the game, its data generator and its tests need (gdb lays prepared
# fields into the running game in the whole-program scenarios; with the argument
# "fuzz" also the compiler of the fuzz targets).
# Does nothing when everything is present; uses sudo when not run as root.
set -euo pipefail

PAKETE=(
  build-essential cmake pkg-config
  liballegro4-dev libvorbis-dev
  libgtest-dev libbenchmark-dev
  xvfb xdotool x11-utils imagemagick
  python3 libx11-dev libxtst-dev
  desktop-file-utils appstream man-db dpkg-dev file lintian
  strace
  gdb
)
# "install-deps.sh fuzz": what the fuzz targets need besides (make fuzzbau).
if [ "${1:-}" = "fuzz" ]; then
  PAKETE+=(clang libclang-rt-dev)
fi

fehlend=()
for p in "${PAKETE[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    fehlend+=("$p")
  fi
done

if [ "${#fehlend[@]}" -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${fehlend[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
  SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${fehlend[@]}"
