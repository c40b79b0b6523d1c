#!/usr/bin/env bash
# Regenerates the committed files of assets/ (pictures, cursor, icon) with the host asset generator.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

cmake -S "$root/tools" -B "$root/build/host" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/host" -j "$(nproc)" --target lumavik-assetgen
"$root/build/host/lumavik-assetgen" "$root/assets"
