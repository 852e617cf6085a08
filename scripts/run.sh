#!/usr/bin/env bash
# Builds Tavrin and starts it. Without a graphical display it says so and stops.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$top/build" -j "$(nproc)" --target tavrin
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "Tavrin is built ($top/build/bin/tavrin), but there is no graphical display to show it on" >&2
  echo "(neither DISPLAY nor WAYLAND_DISPLAY is set). Start it from a desktop session, or under a" >&2
  echo "virtual display: xvfb-run -a $top/build/bin/tavrin" >&2
  exit 2
fi
exec "$top/build/bin/tavrin" "$@"
