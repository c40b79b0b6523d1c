#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game under Wine on this display: the shipped
# 32-bit Lumavik.exe where the kernel runs 32-bit code, else the x86_64 build of the same source.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [ -z "${DISPLAY:-}" ]; then
  echo "Lumavik needs a graphical display, and DISPLAY is not set: start it from a desktop session." >&2
  exit 1
fi
"$root/scripts/setup.sh"
source "$root/scripts/wine.sh"
# Emulated, 32-bit Wine takes a minute to start and answers slowly: too slow to play with.
if [ "$(wine32_mode)" = native ]; then
  arch=i686
else
  arch=x86_64
fi
"$root/scripts/build.sh" game "$arch" >/dev/null
if ! xdpyinfo >/dev/null 2>&1; then
  echo "Lumavik cannot open the display '$DISPLAY'." >&2
  exit 1
fi

exe="$root/build/$arch/Lumavik.exe"
use_wine_prefix "$root/build/wine/play"
if [ "$arch" = i686 ]; then
  use_wine32_in_prefix
  choose_wine32
  wine=("${wine32[@]}")
  echo "Starting the shipped 32-bit $exe under 32-bit Wine."
else
  wine=("$wine64_bin")
  echo "Starting the x86_64 build $exe under wine64 (32-bit Wine would run emulated here)."
fi
if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
  exec "${wine[@]}" "$exe"
fi
# No window manager: a Wine desktop gives the window its frame and lets it maximise.
exec "${wine[@]}" explorer /desktop=Lumavik,1024x768 "$exe"
