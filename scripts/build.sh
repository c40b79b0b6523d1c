#!/usr/bin/env bash
# Builds the asset generator (host), the shipped 32-bit Lumavik.exe and the 64-bit one with its tests.
# With "game", only the 64-bit Lumavik.exe that runs here.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

configure_x86_64() {
  cmake -S "$root" -B "$root/build/x86_64" --toolchain "$root/cmake/mingw-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DLUMAVIK_SHIPPED_EXE="$root/build/i686/Lumavik.exe" >/dev/null
}

if [ "${1:-}" = game ]; then
  configure_x86_64
  cmake --build "$root/build/x86_64" -j "$jobs" --target Lumavik
  exit 0
fi

cmake -S "$root/tools" -B "$root/build/host" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/host" -j "$jobs"

cmake -S "$root" -B "$root/build/i686" --toolchain "$root/cmake/mingw-i686.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DLUMAVIK_TESTS=OFF >/dev/null
cmake --build "$root/build/i686" -j "$jobs"

configure_x86_64
cmake --build "$root/build/x86_64" -j "$jobs"
