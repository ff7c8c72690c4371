#!/usr/bin/env bash
# Builds a copy of the kestrel-blinky example and runs the debugger step
# benchmark on its QEMU board.
# Usage: bench/debugger_step.sh [BUILD_DIR] [STEPS]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
source "$root/scripts/env.sh" >/dev/null
cmake --build "$build" --target debugger_step_bench corvane >/dev/null
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp -r "$root/examples/kestrel-blinky" "$work/"
xvfb-run -a "$build/bin/corvane" --build "$work/kestrel-blinky/kestrel-blinky.esl" >/dev/null
"$build/bench/debugger_step_bench" "$work/kestrel-blinky" "${2:-100}"
