#!/usr/bin/env bash
# Re-makes the recorded output of the install directory's grep (build/bin/grep)
# on a small fixture: standard output and error together, as the IDE reads
# them. Run from the repository root after a build.
set -euo pipefail
root="$(cd "$(dirname "$0")/../../.." && pwd)"
out="$root/tests/search/recorded"
grep="$root/build/bin/grep"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

mkdir -p "$work/sub"
printf 'int main(void)\n{\n    say("hello");\n    /* Say it again */\n}\n' > "$work/main.c"
printf '#pragma once\nvoid say(const char* text);\n' > "$work/sub/io.h"
printf 'say nothing here\n' > "$work/notes.txt"
printf 'say\0binary\n' > "$work/data.c"

record() {
    local name="$1"
    shift
    local status=0
    (cd "$work" && "$grep" "$@") > "$out/$name.txt" 2>&1 || status=$?
    printf '%s\t%s\t%s\n' "$name" "$status" "grep $*" >> "$out/README"
}

cat > "$out/README" <<'TEXT'
Output of build/bin/grep (GNU grep 3.8 underneath), standard output and
error together, on the fixture make_recorded.sh writes. Name, exit status,
command line:
TEXT
record words say '*.c' '*.h' -nSi
record bad_regex '[' '*.c' -nG
record unmatched_group 'a\\(' '*.c' -nG
record nothing nowhere '*.c' '*.h' -nS
