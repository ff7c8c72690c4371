#!/usr/bin/env bash
# Builds and runs the process-runner benchmark (throughput and wake-up
# latency of CProcessRunner with the shared polling loop).
# Usage: bench/process_runner.sh [BUILD_DIR] [MEGABYTES]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target process_runner_bench >/dev/null
"$build/bench/process_runner_bench" "${2:-50}"
