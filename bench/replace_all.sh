#!/usr/bin/env bash
# Builds and runs the Replace All benchmark: a common word replaced in a
# 50 MB source window under Xvfb, against sed on the same file.
# Usage: bench/replace_all.sh [BUILD_DIR] [MEGABYTES]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target replace_all_bench >/dev/null
xvfb-run -a -s "-screen 0 1400x900x24 -noreset" env GDK_GL=disable \
  "$build/bench/replace_all_bench" "${2:-50}"
