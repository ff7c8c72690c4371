#!/usr/bin/env bash
# Builds a sanitized tree (scripts/build-sanitized.sh) and runs its unit and
# gui labels and the few e2e tests it builds, under Xvfb. The first sanitizer
# report ends the reporting program with a failure, so the run passes only
# with zero reports.
# usage: scripts/test-sanitized.sh asan|tsan [ctest arguments, e.g. -R NAME]
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:-}
./scripts/build-sanitized.sh "$kind"
shift
source scripts/env.sh
export GDK_GL=disable
# GTK's accessibility bridge is not under test; it keeps a D-Bus connection
# (and its threads) for the life of the process.
export NO_AT_BRIDGE=1

supp=$PWD/scripts/sanitizers
gui_env=()  # settings of the labels that start GTK: its leaks at exit are known
case $kind in
  asan)
    export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    gui_env=(LSAN_OPTIONS="suppressions=$supp/lsan-gui.supp:print_suppressions=0")
    ;;
  tsan)
    export TSAN_OPTIONS="halt_on_error=1:exitcode=66:second_deadlock_stack=1:suppressions=$supp/tsan.supp:print_suppressions=0"
    ;;
esac

run_label() {  # run_label LABEL PARALLEL [VAR=VALUE...]
  local label=$1 parallel=$2
  shift 2
  env "$@" xvfb-run -a -s "-screen 0 1400x900x24 -noreset" \
    ctest --test-dir "build-$kind" -L "^$label\$" --parallel "$parallel" --output-on-failure "${extra[@]}"
}
extra=("$@")
run_label unit "$(nproc)"
run_label gui 1 "${gui_env[@]}"
run_label e2e 1 "${gui_env[@]}"
