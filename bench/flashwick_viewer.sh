#!/usr/bin/env bash
# Opens a 1 GB sparse image in Flashwick2's viewer and scrolls across it,
# under Xvfb: time to the first rows, scroll steps, resident memory.
# Usage: bench/flashwick_viewer.sh [BUILD_DIR]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target flashwick_viewer_bench >/dev/null
GDK_GL=disable xvfb-run -a -s "-screen 0 1400x900x24 -noreset" "$build/bench/flashwick_viewer_bench"
