#!/usr/bin/env bash
# Re-makes the tag files beside this script: Exuberant Ctags run on the
# fixtures with the class view's own arguments, in the fixtures directory
# (so the tag lines carry the file names as the IDE passes them).
# usage: tests/browse/recorded/record.sh
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cd "$here/../fixtures"
record() {  # record TAG_FILE SOURCES...
    local out=$here/$1
    shift
    ctags-exuberant -f "$out" --sort=no --fields=+an "$@"
}
record c_program.tags main.c
record cpp_classes.tags classes.cpp
record assembler.tags startup.s
# Structures declared only through a typedef.
record typedefs.tags typedefs.c
# One run over several files, as a project's sources and headers are parsed.
record project.tags classes.cpp main.c startup.s
# Sources before headers: a method defined in the source comes before its class.
record sources_then_headers.tags widget.cpp widget.h
