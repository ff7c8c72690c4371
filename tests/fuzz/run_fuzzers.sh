#!/usr/bin/env bash
# Builds every *_fuzzer.cpp here with libFuzzer and the address and
# undefined-behaviour sanitizers, then runs each for a short time on a corpus
# seeded from the golden files. A crash, leak or sanitizer report fails.
#
# Each fuzzer names what it needs in its own comment lines:
#   // fuzz-sources: <files below the source tree to compile with it>
#   // fuzz-seeds: <files below the source tree that seed its corpus>
#
# usage: run_fuzzers.sh SOURCE_DIR OUTPUT_DIR SECONDS_PER_FUZZER
set -euo pipefail

src=$1
out=$2
seconds=$3
cxx=${CXX_FUZZ:-clang++}
mkdir -p "$out"

listed() {  # listed KEY FILE: the words after "// KEY:" on all such lines
    sed -n "s|^// $1:||p" "$2" | tr -s ' \t' '\n' | sed '/^$/d'
}

# True when the binary is missing or older than a file listed in deps (the
# sources and headers it was built from).
stale() {
    [[ -x $1 && -s $2 ]] || return 0
    local file
    while IFS= read -r file; do
        [[ -e $file && ! $file -nt $1 ]] || return 0
    done <"$2"
    return 1
}

status=0
for fuzzer in "$src"/tests/fuzz/*_fuzzer.cpp; do
    name=$(basename "$fuzzer" .cpp)
    binary="$out/$name"
    mapfile -t sources < <(listed fuzz-sources "$fuzzer")
    mapfile -t seeds < <(listed fuzz-seeds "$fuzzer")
    paths=("$fuzzer")
    for s in "${sources[@]}"; do paths+=("$src/$s"); done

    # Rebuild when the fuzzer, its sources or a header they include changed
    # (the list of those files is kept beside the binary).
    deps="$binary.deps"
    if stale "$binary" "$deps"; then
        echo "building $name"
        "$cxx" -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
            -I"$src/src" "${paths[@]}" -o "$binary.tmp"
        mv "$binary.tmp" "$binary"
        "$cxx" -std=c++20 -I"$src/src" -MM "${paths[@]}" | tr -d '\\' | tr -s ' ' '\n' |
            grep -v ':$' | sed '/^$/d' | sort -u >"$deps"
    fi

    corpus="$out/${name}_corpus"
    mkdir -p "$corpus"
    for s in "${seeds[@]}"; do cp -n "$src/$s" "$corpus/" 2>/dev/null || true; done

    echo "running $name for ${seconds}s"
    if ! "$binary" "$corpus" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
        -rss_limit_mb=2048 -artifact_prefix="$out/${name}-" -print_final_stats=1 2>"$out/$name.log"; then
        echo "$name FAILED; log: $out/$name.log"
        tail -n 60 "$out/$name.log"
        status=1
    else
        grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb)' "$out/$name.log" || true
    fi
done
exit $status
