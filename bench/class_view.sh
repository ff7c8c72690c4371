#!/usr/bin/env bash
# Generates a solution with TAGS functions (100,000 by default) in PROJECTS
# projects (4 by default) and measures the class view's build in the real frame, under Xvfb.
# Usage: bench/class_view.sh [BUILD_DIR] [TAGS] [PROJECTS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
source "$root/scripts/env.sh" >/dev/null
cmake --build "$build" --target class_view_bench >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
xvfb-run -a -s "-screen 0 1400x900x24 -noreset" "$build/bench/class_view_bench" "$work" "${2:-100000}" "${3:-4}"
