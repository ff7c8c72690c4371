#!/usr/bin/env bash
# Builds a copy of the kestrel-blinky example and runs the twelve-pane
# benchmark and soak in the real frame on its QEMU board, under Xvfb.
# Usage: bench/debug_panes.sh [BUILD_DIR] [STEPS] [SOAK_STEPS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
source "$root/scripts/env.sh" >/dev/null
cmake --build "$build" --target debug_panes_bench corvane >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/examples/kestrel-blinky" "$work/"
xvfb-run -a "$build/bin/corvane" --build "$work/kestrel-blinky/kestrel-blinky.esl" >/dev/null
xvfb-run -a -s "-screen 0 1400x900x24 -noreset" "$build/bench/debug_panes_bench" "$work/kestrel-blinky" "${2:-100}" "${3:-2000}"
