#!/usr/bin/env python3
"""Re-records the answers of the kit debugger's processor-model commands.

Usage, from the top of a built worktree (as record.py, whose copy of the
example, start-up script and driver this script uses):

    source scripts/env.sh
    python3 tests/debugger/recorded/record_processor_views.py [OUT_DIR]

Files: <command>_at_reset.txt right after the start-up (the board halted at
the reset handler, nothing seen running yet), <command>.txt after the stop at
the stored breakpoint and three single instructions (the model's stages
filled by what it saw run).
"""
import pathlib
import sys

import record

COMMANDS = ["pipelineinfo", "pstateinfo", "dataaccessinfo", "fetchdatainfo", "iqueueinfo"]


def main():
    root = pathlib.Path(__file__).resolve().parents[3]
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).parent
    out.mkdir(parents=True, exist_ok=True)
    record.build_copy(root)
    breakpoints, script = record.read_project(record.REC_DIR / "kestrel-blinky.epj")
    (record.REC_DIR / "gdbinit").write_bytes(
        record.gdbinit(breakpoints, script).encode("latin-1"))
    steps = [(None, record.startup)]
    steps += [(f"{c}_at_reset", c) for c in COMMANDS]
    steps += [(None, "continue"), (None, "stepi"), (None, "stepi"), (None, "stepi")]
    steps += [(c, c) for c in COMMANDS]
    record.run_session(out, steps)


if __name__ == "__main__":
    main()
