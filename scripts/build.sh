#!/usr/bin/env bash
# Builds the asset generator (host), the shipped 32-bit Lumavik.exe and the 64-bit one with its tests.
# With "game i686" or "game x86_64", only that Lumavik.exe; with "unit", only the asset generator and
# the unit tests with what they need.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

configure_host() {
  cmake -S "$root/tools" -B "$root/build/host" -DCMAKE_BUILD_TYPE=Release >/dev/null
}

configure_i686() {
  cmake -S "$root" -B "$root/build/i686" --toolchain "$root/cmake/mingw-i686.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DLUMAVIK_TESTS=OFF >/dev/null
}

configure_x86_64() {
  cmake -S "$root" -B "$root/build/x86_64" --toolchain "$root/cmake/mingw-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DLUMAVIK_SHIPPED_EXE="$root/build/i686/Lumavik.exe" >/dev/null
}

case "${1:-}" in
  game)
    case "${2:-}" in
      i686 | x86_64) "configure_$2" ;;
      *) echo "usage: $0 [game i686|x86_64 | unit]" >&2; exit 2 ;;
    esac
    cmake --build "$root/build/$2" -j "$jobs" --target Lumavik
    exit 0
    ;;
  unit)
    configure_host
    cmake --build "$root/build/host" -j "$jobs"
    configure_x86_64
    cmake --build "$root/build/x86_64" -j "$jobs" --target runtime_tests game_window_tests
    exit 0
    ;;
  "") ;;
  *) echo "usage: $0 [game i686|x86_64 | unit]" >&2; exit 2 ;;
esac

configure_host
cmake --build "$root/build/host" -j "$jobs"

configure_i686
cmake --build "$root/build/i686" -j "$jobs"

configure_x86_64
cmake --build "$root/build/x86_64" -j "$jobs"
