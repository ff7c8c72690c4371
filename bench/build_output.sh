#!/usr/bin/env bash
# Builds and runs the build-output benchmark: 200,000 diagnostic lines timed
# with make's output sent to /dev/null, through `corvane --build`, and into
# the Build pane under Xvfb.
# Usage: bench/build_output.sh [BUILD_DIR] [gcc|lines|cat]...
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
shift || true
cmake --build "$build" --target build_output_bench corvane >/dev/null
xvfb-run -a -s "-screen 0 1400x900x24 -noreset" env GDK_GL=disable \
  "$build/bench/build_output_bench" "$@"
