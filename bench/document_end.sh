#!/usr/bin/env bash
# Builds and runs the Ctrl+End benchmark in a 50 MB source window under
# Xvfb, with the component's idle styling and without it.
# Usage: bench/document_end.sh [BUILD_DIR] [MEGABYTES]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target document_end_bench >/dev/null
for mode in "" --no-idle-styling; do
  xvfb-run -a -s "-screen 0 1400x900x24 -noreset" env GDK_GL=disable \
    "$build/bench/document_end_bench" "${2:-50}" $mode
done
