#!/usr/bin/env bash
# Builds and runs the Find in Files benchmark: a search of a generated 200 MB
# tree into a find pane under Xvfb, against the same grep to /dev/null.
# Usage: bench/find_in_files.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target find_in_files_bench corvane_grep >/dev/null
xvfb-run -a -s "-screen 0 1400x900x24 -noreset" env GDK_GL=disable \
  "$build/bench/find_in_files_bench"
