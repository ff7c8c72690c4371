#!/usr/bin/env bash
# Builds a sanitized tree (scripts/build-sanitized.sh) and runs its unit and
# gui labels under Xvfb. Any sanitizer report ends the reporting program with
# a failure, so the run passes only with zero reports.
# usage: scripts/test-sanitized.sh asan|tsan [more ctest arguments]
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-}
shift || true
./scripts/build-sanitized.sh "$kind"
source scripts/env.sh
export GDK_GL=disable

supp=$PWD/scripts/sanitizers
case $kind in
  asan)
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    unit_env=(LSAN_OPTIONS="")
    gui_env=(LSAN_OPTIONS="suppressions=$supp/lsan-gui.supp:print_suppressions=0")
    ;;
  tsan)
    export TSAN_OPTIONS="halt_on_error=1:exitcode=66:second_deadlock_stack=1:suppressions=$supp/tsan.supp:print_suppressions=0"
    unit_env=()
    gui_env=()
    ;;
esac

run_label() {  # run_label LABEL PARALLEL ENV...
  local label=$1 parallel=$2
  shift 2
  env "$@" xvfb-run -a -s "-screen 0 1400x900x24 -noreset" \
    ctest --test-dir "build-$kind" -L "^$label\$" --parallel "$parallel" --output-on-failure "${extra[@]}"
}
extra=("$@")
run_label unit "$(nproc)" "${unit_env[@]}"
run_label gui 1 "${gui_env[@]}"
