#!/usr/bin/env python3
"""Re-records the kit debugger's output that the debugger tests read.

Usage, from the top of a built worktree:

    source scripts/env.sh
    python3 tests/debugger/recorded/record.py [OUT_DIR]

OUT_DIR defaults to the folder of this script. The example
examples/kestrel-blinky is copied to the fixed folder
/tmp/corvane-rec/kestrel-blinky (removed first) and built there with
`xvfb-run -a build/bin/corvane --build`. The folder is fixed because the
debugger's position annotations carry absolute paths: tests replace the prefix
/tmp/corvane-rec/kestrel-blinky with a folder of their own.

kestrel-elf-gdb is then started the way the IDE starts it: in the project
folder, with "gdbinit" written there as the IDE writes it, as
"kestrel-elf-gdb -x gdbinit -nw -fullname output/kestrel-blinky.elf", standard
input a pipe and standard output and error merged into one pipe. Commands are
written as plain lines. Every file NAME.txt written holds exactly the bytes the
debugger printed after one command, up to and including the prompt (0x19 and
"(kestrel-gdb)") that ended its answer; startup.txt holds everything up to the
first prompt. Nothing is added or removed, so carriage returns of the board's
UART lines stay in. The board's UART lines are printed by the kit's debugger
whenever they appear, so where they fall among the debugger's own lines may
differ from one recording to the next.

Two files are empty on purpose: board_killed_at_prompt.txt (the debugger says
nothing when the board dies while it waits at its prompt; the next command
reports it, next_after_board_killed.txt) and quit.txt (nothing is printed
before the output closes). With "set confirm off" no "(y or n)" question was
seen ("run" on the remote target is refused outright);
delete_with_confirm_on.txt shows the question gdb asks with confirm on, which
it answers itself because its input is not a terminal.

The answers about variables (locals, print, ptype, p/x) are recorded on a
second copy, /tmp/corvane-rec/kestrel-scopes, whose main.c also holds a
function with a shadowed local and a three-dimensional array (see
with_scopes); examples/ itself is never changed.

The last session runs on the copy relinked with the objects of start.S and
uart.c stripped of their debug information (a stop in code without line information).

Every process started here (gdb, the board script, QEMU) is ended by its
process id when the script finishes.
"""
import os
import pathlib
import select
import shutil
import signal
import subprocess
import sys
import time

REC_DIR = pathlib.Path("/tmp/corvane-rec/kestrel-blinky")
PROMPT = b"\x19(kestrel-gdb)"
TARGET = "output/kestrel-blinky.elf"


def read_project(epj):
    """Breakpoints ([(file, line, hardware)]) and debugger script lines."""
    breakpoints, script, section = [], [], None
    for raw in epj.read_text(encoding="latin-1").splitlines():
        line = raw.rstrip("\r")
        if line.startswith("[") and line.endswith("]"):
            section = line
            continue
        if section == "[Breakpoint]" and "=" in line:
            name, value = line.split("=", 1)
            for entry in value.split(";"):
                number, _, kind = entry.partition(",")
                breakpoints.append((name, number, kind == "H"))
        elif section == "[Debug2]" and line:
            script.append(line)
    return breakpoints, script


def gdbinit(breakpoints, script):
    text = ("set confirm off\nset print repeats 0\nset prompt \x19(kestrel-gdb)\n"
            "set width 0\nset height 0\n")
    for name, number, hardware in breakpoints:
        text += ("hbreak " if hardware else "break ") + f"{name}:{number}\n"
    text += "\n".join(script)
    if not text.endswith("\n"):
        text += "\n"
    return text + "set radix 16\n"


def build_copy(root, folder=REC_DIR, edit_main=None):
    """Copies the example to folder and builds it there; edit_main, if given,
    rewrites the copy's main.c text first."""
    if folder.exists():
        shutil.rmtree(folder)
    folder.parent.mkdir(parents=True, exist_ok=True)
    shutil.copytree(root / "examples/kestrel-blinky", folder)
    if edit_main:
        main_c = folder / "main.c"
        main_c.write_text(edit_main(main_c.read_text()))
    subprocess.run(["xvfb-run", "-a", str(root / "build/bin/corvane"), "--build",
                    str(folder / "kestrel-blinky.esl")], check=True)
    if not (folder / TARGET).is_file():
        sys.exit(f"record.py: the build made no {TARGET}")


class Gdb:
    def __init__(self, folder=REC_DIR):
        self.proc = subprocess.Popen(
            ["kestrel-elf-gdb", "-x", "gdbinit", "-nw", "-fullname", TARGET],
            cwd=folder, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
            stderr=subprocess.STDOUT, start_new_session=True)
        self.pending = b""

    def read_more(self, deadline, waiting_for):
        """Adds the next chunk of output to what is pending (0.2 s at most)."""
        left = deadline - time.monotonic()
        if left <= 0:
            raise TimeoutError(f"no {waiting_for!r} after {self.pending[-200:]!r}")
        ready, _, _ = select.select([self.proc.stdout], [], [], min(left, 0.2))
        if ready:
            chunk = os.read(self.proc.stdout.fileno(), 65536)
            if not chunk:
                raise EOFError(f"debugger ended after {self.pending[-200:]!r}")
            self.pending += chunk

    def read_until(self, ending, timeout):
        """Everything read until the output so far ends with `ending`."""
        deadline = time.monotonic() + timeout
        while not self.pending.endswith(ending):
            self.read_more(deadline, ending)
        answer, self.pending = self.pending, b""
        return answer

    def wait_for(self, text, timeout=30):
        """Reads on, keeping what was read, until `text` has appeared."""
        deadline = time.monotonic() + timeout
        while text not in self.pending:
            self.read_more(deadline, text)

    def read_for(self, seconds):
        """Whatever arrives within `seconds` (for output nobody asked for)."""
        deadline = time.monotonic() + seconds
        while (left := deadline - time.monotonic()) > 0:
            ready, _, _ = select.select([self.proc.stdout], [], [], left)
            if ready:
                chunk = os.read(self.proc.stdout.fileno(), 65536)
                if not chunk:
                    break
                self.pending += chunk
        answer, self.pending = self.pending, b""
        return answer

    def send(self, command):
        self.proc.stdin.write(command.encode() + b"\n")
        self.proc.stdin.flush()

    def command(self, command, timeout=20):
        self.send(command)
        return self.read_until(PROMPT, timeout)

    def descendants(self):
        """Process ids below the debugger, deepest first. gdb starts the board
        of "target remote |" in a session of its own, so the process group
        does not find it."""
        parents = {}
        for entry in pathlib.Path("/proc").iterdir():
            if not entry.name.isdigit():
                continue
            try:
                stat = (entry / "stat").read_text()
            except (FileNotFoundError, NotADirectoryError, ProcessLookupError):
                continue
            parents[int(entry.name)] = int(stat.rsplit(")", 1)[1].split()[1])
        found, level = [], [self.proc.pid]
        while level:
            level = [pid for pid, parent in parents.items() if parent in level]
            found = level + found
        return found

    def board_pid(self):
        for pid in self.descendants():
            try:
                name = pathlib.Path(f"/proc/{pid}/comm").read_text().strip()
            except FileNotFoundError:
                continue
            if name.startswith("qemu-system"):
                return pid
        raise RuntimeError("no QEMU of this debugger found")

    def end(self):
        for pid in self.descendants() + [self.proc.pid]:
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        self.proc.wait(10)


def run_session(out, steps, folder=REC_DIR):
    """steps: (file name, action) with action a command text or a callable."""
    gdb = Gdb(folder)
    try:
        for name, action in steps:
            text = action(gdb) if callable(action) else gdb.command(action)
            if name:
                (out / f"{name}.txt").write_bytes(text)
                print(f"recorded {name}.txt ({len(text)} bytes)")
    finally:
        gdb.end()


def startup(gdb):
    return gdb.read_until(PROMPT, 60)


def interrupt_endless_loop(gdb):
    """Runs past main into the idle loop, then interrupts gdb as a user would."""
    gdb.send("continue")
    gdb.wait_for(b"done")
    time.sleep(1)
    os.kill(gdb.proc.pid, signal.SIGINT)
    return gdb.read_until(PROMPT, 20)


def interrupt_at_prompt(gdb):
    os.kill(gdb.proc.pid, signal.SIGINT)
    return gdb.read_until(PROMPT, 20)


def kill_board(gdb):
    """Output the debugger prints by itself when the board goes away."""
    os.kill(gdb.board_pid(), signal.SIGKILL)
    return gdb.read_for(3)


def kill_board_while_running(gdb):
    gdb.send("continue")
    gdb.wait_for(b"done")
    os.kill(gdb.board_pid(), signal.SIGKILL)
    return gdb.read_until(PROMPT, 20)


def quit_debugger(gdb):
    """Everything the debugger prints after "quit" until its output closes."""
    gdb.send("quit")
    try:
        while True:
            gdb.read_more(time.monotonic() + 20, "the end of the output")
    except EOFError:
        pass
    answer, gdb.pending = gdb.pending, b""
    return answer


# A copy of the example whose main.c ends in a function with a shadowed
# local and a three-dimensional array. main calls it before its last line
# through a declaration on that same line, so no line of main moves and the
# stored breakpoint keeps its place.
SCOPES_DIR = REC_DIR.parent / "kestrel-scopes"
SCOPES_FUNCTION = """
int scopes(int n)
{
    int i = n;
    int total = 0;
    int cube[2][2][2] = {{{1, 2}, {3, 4}}, {{5, 6}, {7, 8}}};
    {
        int i = n * 2;
        total += i;
        total += cube[1][1][1];
    }
    return total + i;
}
"""


def with_scopes(text):
    call = '    uart_puts("done\\n");'
    if call not in text:
        sys.exit("record.py: main.c no longer ends with the \"done\" line")
    text = text.replace(call, '    { int scopes(int n); scopes(round); } ' + call.strip())
    return text + SCOPES_FUNCTION


def line_of(folder, text):
    """The 1-based line of main.c in folder that holds text."""
    lines = (folder / "main.c").read_text().splitlines()
    return next(number for number, line in enumerate(lines, 1) if text in line)


def record_variables(root, out):
    """Locals, watch and variable answers, on the copy with scopes()."""
    build_copy(root, SCOPES_DIR, with_scopes)
    breakpoints, script = read_project(SCOPES_DIR / "kestrel-blinky.epj")
    (SCOPES_DIR / "gdbinit").write_bytes(gdbinit(breakpoints, script).encode("latin-1"))
    inner = line_of(SCOPES_DIR, "total += i;")
    run_session(out, [
        (None, startup),
        (None, "delete"),
        (None, "tbreak led_set"),
        (None, "continue"),
        ("info_locals_none", "info locals"),
        (None, f"tbreak main.c:{inner}"),
        (None, "continue"),
        ("info_locals_shadowed", "info locals"),
        (None, "next"),
        ("info_locals_shadowed_next", "info locals"),
        ("ptype_int", "ptype total"),
        ("p_x_int", "p/x total"),
        ("ptype_3d_array", "ptype cube"),
        ("p_x_3d_array", "p/x cube"),
        ("print_global", "print g_ticks"),
        ("print_unknown_symbol", "print nosuchvar"),
        ("print_syntax_error", "print 1 +"),
        ("p_x_unknown_symbol", "p/x nosuchvar"),
        ("ptype_unknown_symbol", "ptype nosuchvar"),
        (None, "up"),
        ("ptype_2d_array", "ptype grid"),
        ("p_x_2d_array", "p/x grid"),
        ("ptype_struct", "ptype led"),
    ], SCOPES_DIR)

def stepi_into(function):
    """Steps single instructions until the target is in function."""
    def step(gdb):
        for _ in range(20):
            answer = gdb.command("stepi")
            if f" in {function} (".encode() in answer:
                return answer
        raise RuntimeError(f"stepi never reached {function}")
    return step


def strip_line_info(*sources):
    """Relinks the copy with the objects of sources built without debug
    information, as a library without it would be linked in."""
    for source in sources:
        obj = REC_DIR / "obj" / (pathlib.Path(source).stem + ".o")
        subprocess.run(["kestrel-elf-objcopy", "--strip-debug", str(obj)], check=True)
    subprocess.run(["make", "-f", "Makefile.e"], cwd=REC_DIR, check=True)


def main():
    root = pathlib.Path(__file__).resolve().parents[3]
    out = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else pathlib.Path(__file__).parent
    out.mkdir(parents=True, exist_ok=True)
    build_copy(root)
    breakpoints, script = read_project(REC_DIR / "kestrel-blinky.epj")
    (REC_DIR / "gdbinit").write_bytes(gdbinit(breakpoints, script).encode("latin-1"))

    run_session(out, [
        ("startup", startup),
        ("continue_to_stored_breakpoint", "continue"),
        ("next", "next"),
        ("info_locals", "info locals"),
        ("info_register", "info register"),
        ("backtrace", "backtrace"),
        ("where_1", "where 1"),
        ("disassemble", "disassemble"),
        ("x_8xh", "x/8xh 0x540"),
        ("break_line_without_code", "break main.c:126"),
        ("hbreak", "hbreak uart.c:10"),
        ("tbreak", "tbreak main.c:124"),
        ("break_function", "break grid_sum"),
        ("info_breakpoint", "info breakpoint"),
        ("continue_to_tbreak", "continue"),
        (None, "delete 1"),
        ("continue_to_moved_breakpoint", "continue"),
        ("continue_to_function_breakpoint", "continue"),
        ("unknown_command", "frobnicate"),
        ("print_function_pointer", "print &format_number"),
        ("ptype_function_pointer", "ptype (int (*)(int))0"),
        ("run_on_remote_target", "run"),
        (None, "set confirm on"),
        ("delete_with_confirm_on", "delete"),
        ("interrupt_endless_loop", interrupt_endless_loop),
        ("interrupt_at_prompt", interrupt_at_prompt),
        ("board_killed_at_prompt", kill_board),
        ("next_after_board_killed", "next"),
    ])
    # Stepping into another file and back out of it.
    run_session(out, [
        (None, startup),
        ("tbreak_before_call", "tbreak main.c:118"),
        (None, "continue"),
        ("step_into_other_file", "step"),
        ("finish", "finish"),
    ])
    # The board going away while the program runs, and the debugger's own end.
    run_session(out, [
        (None, startup),
        (None, "delete"),
        ("board_killed_while_running", kill_board_while_running),
        ("info_register_after_board_killed", "info register"),
        ("quit", quit_debugger),
    ])
    record_variables(root, out)

    # The machine panes: registers, the call stack three frames deep, the
    # function's code with the current instruction, and memory in RAM,
    # beyond its end and across it.
    run_session(out, [
        (None, startup),
        (None, "delete"),
        (None, "tbreak format_number"),
        (None, "continue"),
        ("backtrace_three_frames", "backtrace"),
        ("where_1_in_format_number", "where 1"),
        ("disassemble_format_number", "disassemble"),
        ("info_register_in_format_number", "info register"),
        ("stepi_in_format_number", "stepi"),
        ("where_1_after_stepi", "where 1"),
        ("info_register_after_stepi", "info register"),
        ("x_32xh_ram", "x/32xh 0x20000000"),
        ("x_32xh_unmapped", "x/32xh 0x20010000"),
        ("x_32xh_end_of_ram", "x/32xh 0x2000ffe0"),
        ("x_4xh_ram", "x/4xh 0x20000000"),
        ("x_8xh_banner", "x/8xh 0x4d8"),
        (None, "tbreak format_number"),
        (None, "continue"),
        ("x_32xh_ram_next_round", "x/32xh 0x20000000"),
    ])
    # A stop in code without line information: the objects of uart.c and of
    # start.S (whose line table would otherwise run on over uart.c's code)
    # lose their debug information.
    strip_line_info("start.S", "uart.c")
    run_session(out, [
        (None, startup),
        (None, "delete"),
        (None, "tbreak main.c:116"),
        (None, "continue"),
        ("stepi_into_function_without_line_info", stepi_into("uart_init")),
        ("where_1_without_line_info", "where 1"),
        ("disassemble_without_line_info", "disassemble"),
    ])


if __name__ == "__main__":
    main()
