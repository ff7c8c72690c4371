#!/usr/bin/env bash
# Configures and builds Corvane into build/ (build/bin is the install directory).
set -euo pipefail
cd "$(dirname "$0")/.."
generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
if [[ ! -f build/CMakeCache.txt ]]; then
  cmake -S . -B build "${generator[@]}"
fi
cmake --build build --parallel "$(nproc)"
