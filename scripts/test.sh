#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test: the asset tests on the host, the
# rest under wine64 on a private Xvfb display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

"$root/scripts/setup.sh"
"$root/scripts/build.sh"

ctest --test-dir "$root/build/host" --output-on-failure

source "$root/scripts/wine.sh"
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -f "$display_file"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_file")"

use_wine_prefix "$root/build/wine/test" virtual-desktop
# A server left from another display would hand the tests a desktop that lives there.
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w
ctest --test-dir "$root/build/x86_64" --output-on-failure "$@"
