#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds everything, and runs every test: the asset
# tests on the host, the rest under Wine on a private Xvfb display. The end-to-end tests play both
# exes: the x86_64 build under wine64, and the shipped 32-bit Lumavik.exe under 32-bit Wine, natively
# or emulated.
# With --unit, only the quick loop: no set-up, no formatting check, only what the unit tests need is
# built, and only the host asset tests and the Windows unit tests run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

unit_only=false
if [ "${1:-}" = --unit ]; then
  unit_only=true
  shift
fi

if "$unit_only"; then
  "$root/scripts/build.sh" unit
else
  "$root/scripts/setup.sh"
  "$root/scripts/format.sh" --check
  "$root/scripts/build.sh"
fi

ctest --test-dir "$root/build/host" --output-on-failure

source "$root/scripts/wine.sh"
display_file=$(mktemp)
log_dir=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
cleanup() {
  /usr/lib/wine/wineserver -k 2>/dev/null || true
  kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$display_file" "$log_dir"
}
trap cleanup EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$display_file")"

use_wine_prefix "$root/build/wine/test" virtual-desktop
# A server left from another display would hand the tests a desktop that lives there.
/usr/lib/wine/wineserver -k 2>/dev/null || true
/usr/lib/wine/wineserver -w

if "$unit_only"; then
  ctest --test-dir "$root/build/x86_64" --output-on-failure -R '^(runtime|game_window)_tests$' "$@"
  exit 0
fi

wine32_how=$(wine32_mode)
use_wine32_in_prefix

ctest --test-dir "$root/build/x86_64" --output-on-failure -E '^e2e_tests$' "$@"

# Under emulation the game starts in about a minute and answers slowly: a subset that still plays
# the real exe with real input, and every wait ten times as long.
emulated_subset=$(
  IFS=:
  subset=(
    'WindowTest.OpensMaximisedWithItsCaptionAndFrame'
    'WindowTest.EveryControlHasItsPlaceSizeClassAndCaption'
    'WindowTest.ShowsTheGridAtExactlyTheTwelveLinesPixels'
    'Releases/DropTest.*/0' # snaps: let go 19 px from a point
    'Releases/DropTest.*/6' # stays: let go 20 px from a point
    'EndedDragTest.EscapePutsTheTileBackAndKeepsTheStackingOrder'
    'RestoreExitTest.RestoreAfterDragsGivesTheStartLayoutPixelForPixel'
    'RestoreExitTest.ExitEndsTheGameAtOnceAndKeepsNothing'
    'PicturesTest.TrayAndRulesShowTheirPicturesPixelForPixel'
    'PicturesTest.CaptionShowsTheSmallRulerIcon'
    'PicturesFromTheExe.*'
  )
  echo "${subset[*]}"
)

summary=()
failed=0
total_passed=0
total_failed=0
# Usage: play_e2e EXE HOW [VAR=VALUE ...]: runs the e2e tests on EXE and adds its summary line.
play_e2e() {
  local exe=$1 how=$2 log
  shift 2
  log="$log_dir/$(basename "$(dirname "$exe")").log"
  echo "== e2e on $exe ($how)"
  local status=0
  env LUMAVIK_EXE="$root/$exe" "$@" "$root/scripts/wine-run" "$root/build/x86_64/tests/e2e_tests.exe" \
    2>&1 | tee "$log" || status=$?
  local passed failed_here
  passed=$(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests\?\..*/\1/p' "$log" | tail -n1)
  failed_here=$(sed -n 's/^\[  FAILED  \] \([0-9]*\) tests\?, listed below:.*/\1/p' "$log" | tail -n1)
  if [ -z "$passed$failed_here" ]; then
    summary+=("e2e $exe ($how): did not finish, exit code $status")
    failed=1
    return
  fi
  summary+=("e2e $exe ($how): ${passed:-0} passed, ${failed_here:-0} failed")
  total_passed=$((total_passed + ${passed:-0}))
  total_failed=$((total_failed + ${failed_here:-0}))
  [ "$status" -eq 0 ] && [ "${failed_here:-0}" -eq 0 ] || failed=1
}

play_e2e build/x86_64/Lumavik.exe "PE32+, wine64"
if [ "$wine32_how" = native ]; then
  play_e2e build/i686/Lumavik.exe "PE32, 32-bit Wine, native"
else
  play_e2e build/i686/Lumavik.exe "PE32, 32-bit Wine, emulated" \
    LUMAVIK_LAUNCHER="$root/scripts/wine32-run" LUMAVIK_E2E_SLOWDOWN=10 GTEST_FILTER="$emulated_subset"
fi

printf '%s\n' "${summary[@]}"
echo "e2e: $total_passed passed, $total_failed failed"
exit "$failed"
