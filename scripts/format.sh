#!/usr/bin/env bash
# Formats the project's C++ sources with the repository's .clang-format. With --check, changes nothing
# and fails when a file is not formatted, naming it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

mode=(-i)
case "${1:-}" in
  --check) mode=(--dry-run -Werror) ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

mapfile -d '' sources < <(find "$root/app" "$root/runtime" "$root/game_window" "$root/tests" "$root/tools" \
  -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
clang-format --style=file "${mode[@]}" "${sources[@]}"
