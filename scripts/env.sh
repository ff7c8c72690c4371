# Sourced by ./run, ./test and the CI: puts the Tessel toolchain kit on PATH.
# The kit's wrappers are generated into build/toolchain/bin by toolchain/make-kit.sh.
CORVANE_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
export CORVANE_ROOT
if [[ -x "$CORVANE_ROOT/toolchain/make-kit.sh" ]]; then
  "$CORVANE_ROOT/toolchain/make-kit.sh" "$CORVANE_ROOT/build/toolchain" >/dev/null
  export PATH="$CORVANE_ROOT/build/toolchain/bin:$PATH"
fi
