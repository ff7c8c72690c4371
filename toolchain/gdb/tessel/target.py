"""Reading the stopped target through gdb: registers, memory, instructions.

Only "normal" memory is ever read for data (the code, SRAM and external RAM
regions of the ARMv7-M memory map); peripheral and system registers can
change state when read (a UART data register pops its receive FIFO), so the
model never touches them except the side-effect-free identification
registers read in read_system_word."""

import gdb

from . import thumb

REGISTERS = ["r%d" % i for i in range(13)] + ["sp", "lr", "pc"]

# Read-only system registers without read side effects.
CPUID = 0xE000ED00
ICSR = 0xE000ED04
VTOR = 0xE000ED08


def is_normal_memory(address):
    return address < 0x40000000 or 0x60000000 <= address < 0xA0000000


def live():
    """True when a thread exists and is stopped, so its state can be read."""
    try:
        thread = gdb.selected_thread()
    except gdb.error:
        return False
    return thread is not None and thread.is_valid() and thread.is_stopped()


def _frame():
    return gdb.newest_frame()


def registers():
    """Current core registers (of the innermost frame, not the selected one)."""
    frame = _frame()
    values = {}
    for name in REGISTERS:
        values[name] = int(frame.read_register(name)) & thumb.MASK32
    return values


def xpsr():
    frame = _frame()
    for name in ("xpsr", "cpsr"):
        try:
            return int(frame.read_register(name)) & thumb.MASK32
        except (gdb.error, ValueError):
            continue
    return 0


def read_bytes(address, size):
    """The bytes at address, or None when the memory cannot be read (or is
    not normal memory)."""
    if not is_normal_memory(address) or not is_normal_memory(address + size - 1):
        return None
    try:
        return gdb.selected_inferior().read_memory(address, size).tobytes()
    except (gdb.MemoryError, gdb.error):
        return None


def read_value(address, size):
    data = read_bytes(address, size)
    return None if data is None else int.from_bytes(data, "little")


def read_word(address):
    return read_value(address, 4)


def read_system_word(address):
    if address not in (CPUID, ICSR, VTOR):
        return None
    try:
        data = gdb.selected_inferior().read_memory(address, 4).tobytes()
    except (gdb.MemoryError, gdb.error):
        return None
    return int.from_bytes(data, "little")


class Instruction:
    """One instruction as stored in memory and as gdb disassembles it."""

    def __init__(self, address, length, text, halfwords):
        self.address = address
        self.length = length
        self.text = text.replace("\t", " ").strip()
        self.raw_text = text
        self.halfwords = halfwords  # list of ints, [] when unreadable

    @property
    def readable(self):
        return bool(self.halfwords)

    def word_text(self):
        if not self.halfwords:
            return "????"
        return "".join("%04x" % h for h in self.halfwords)


def _halfword_count(first):
    return 2 if (first >> 11) in (0b11101, 0b11110, 0b11111) else 1


def instruction_at(address):
    first = read_value(address, 2)
    if first is None:
        return Instruction(address, 2, "(unreadable)", [])
    count = _halfword_count(first)
    halfwords = [first]
    if count == 2:
        second = read_value(address + 2, 2)
        if second is None:
            return Instruction(address, 4, "(unreadable)", [])
        halfwords.append(second)
    try:
        found = _frame().architecture().disassemble(address, count=1)
        text = found[0]["asm"] if found else "?"
    except gdb.error:
        text = "?"
    return Instruction(address, 2 * count, text, halfwords)


def instructions_from(address, count):
    """count instructions in address order, starting at address."""
    result = []
    for _ in range(count):
        insn = instruction_at(address)
        result.append(insn)
        address = (address + insn.length) & thumb.MASK32
    return result
