#!/usr/bin/env bash
# Builds and runs the benchmark of saving a large project (Makefile
# generation with one dependency scan per C file) against make -j.
# Usage: bench/makefile_save.sh [BUILD_DIR] [FILES]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build}"
cmake --build "$build" --target makefile_save_bench >/dev/null
"$build/bench/makefile_save_bench" "${2:-500}"
