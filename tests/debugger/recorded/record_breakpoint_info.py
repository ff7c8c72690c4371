#!/usr/bin/env python3
"""Records the debugger's answers to "info breakpoint" for the tests of the
Breakpoint Info pane's rows. Each file holds exactly what gdb printed
between the command and its next prompt.

usage (with the kit on PATH, scripts/env.sh):
    record_breakpoint_info.py PROJECT_DIR ELF OUT_PREFIX SCRIPT
PROJECT_DIR holds a built copy of examples/kestrel-blinky; SCRIPT is a file
of gdb commands, one a line: a line "info breakpoint > NAME" records that
command's answer into OUT_PREFIX + NAME + ".txt", others are only run.
"""
import os
import select
import subprocess
import sys
import time

PROMPT = b"\x19(kestrel-gdb)"


def gdbinit(elf):
    return ("set confirm off\nset print repeats 0\nset prompt \x19(kestrel-gdb)\n"
            "set width 0\nset height 0\n"
            f"target remote | tessel-board kestrel {elf}\nload\nset radix 16\n")


def main():
    directory, elf, prefix, script = sys.argv[1:5]
    with open(os.path.join(directory, "gdbinit"), "w") as f:
        f.write(gdbinit(elf))
    gdb = subprocess.Popen(["kestrel-elf-gdb", "-x", "gdbinit", "-nw", "-fullname", elf],
                           cwd=directory, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                           stderr=subprocess.STDOUT, start_new_session=True)

    def answer(timeout=60):
        got = b""
        deadline = time.time() + timeout
        while time.time() < deadline:
            if select.select([gdb.stdout], [], [], 0.2)[0]:
                chunk = os.read(gdb.stdout.fileno(), 65536)
                if not chunk:
                    break
                got += chunk
                if got.endswith(PROMPT):
                    return got[:-len(PROMPT)]
        sys.exit("no prompt; got: %r" % got)

    answer()
    for line in open(script).read().splitlines():
        command, _, name = line.partition(" > ")
        gdb.stdin.write(command.encode() + b"\n")
        gdb.stdin.flush()
        text = answer()
        if name:
            with open(prefix + name + ".txt", "wb") as f:
                f.write(text)
    gdb.stdin.close()
    gdb.wait(10)


if __name__ == "__main__":
    main()
