#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game under Wine on this display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}" ]; then
  echo "Lumavik needs a graphical display, and DISPLAY is not set: start it from a desktop session." >&2
  exit 1
fi
"$root/scripts/setup.sh"
"$root/scripts/build.sh" game >/dev/null
if ! xdpyinfo >/dev/null 2>&1; then
  echo "Lumavik cannot open the display '$DISPLAY'." >&2
  exit 1
fi

source "$root/scripts/wine.sh"
exe="$root/build/x86_64/Lumavik.exe"
if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  use_wine_prefix "$root/build/wine/play"
  exec "$wine64_bin" "$exe"
fi
# No window manager: a Wine desktop gives the window its frame and lets it maximise.
use_wine_prefix "$root/build/wine/play"
exec "$wine64_bin" explorer /desktop=Lumavik,1024x768 "$exe"
