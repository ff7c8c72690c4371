#!/usr/bin/env bash
# Configures and builds a sanitized tree for the unit and gui tests:
#   asan  ->  build-asan/  (AddressSanitizer, LeakSanitizer and UBSan)
#   tsan  ->  build-tsan/  (ThreadSanitizer)
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  asan) sanitizers="address;undefined" ;;
  tsan) sanitizers="thread" ;;
  *) echo "usage: $0 asan|tsan" >&2; exit 2 ;;
esac
dir="build-$1"
generator=()
if command -v ninja >/dev/null; then generator=(-G Ninja); fi
if [[ ! -f $dir/CMakeCache.txt ]]; then
  cmake -S . -B "$dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Debug "-DCORVANE_SANITIZE=$sanitizers"
fi
cmake --build "$dir" --parallel "$(nproc)"
