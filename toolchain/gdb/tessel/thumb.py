"""Reading Thumb instructions from gdb's disassembly text.

Pure functions without gdb, so they can be tested on their own. An
instruction is given as its address, length in bytes and gdb's text, e.g.
"ldr\tr3, [r7, #4]" or "bne.n\t0x1a4 <main+20>". Register values come as a
mapping from lower-case names ("r0" ... "r12", "sp", "lr", "pc") to
unsigned 32-bit integers; the flags come from the xPSR value.
"""

import re

MASK32 = 0xFFFFFFFF

CONDITIONS = ("eq", "ne", "cs", "cc", "hs", "lo", "mi", "pl", "vs", "vc",
              "hi", "ls", "ge", "lt", "gt", "le", "al")

_REG_ALIASES = {"sb": "r9", "sl": "r10", "fp": "r11", "ip": "r12",
                "r13": "sp", "r14": "lr", "r15": "pc"}

# Mnemonic stems that are not "<stem><condition>": without this table "bls"
# would read as "bl" + "s" and "bics" as "bic" + "s" is fine, but "teq"
# must not read as "t" + "eq".
_NOT_CONDITIONAL = {"teq", "bl", "blx", "bx", "b", "cbz", "cbnz", "bics",
                    "movs", "mvns", "muls", "adcs", "sbcs", "rscs", "lsls",
                    "lsrs", "asrs", "rors", "bkpt", "svc", "cps", "cpsid",
                    "cpsie", "vcvt", "vcmp", "vcmpe", "vmls", "vnmls", "smulls", "umulls",
                    "smlals", "umlals"}


def parse(text):
    """Splits gdb's instruction text into (mnemonic, operands, comment).

    The mnemonic is lower case without the ".n"/".w" width suffix."""
    comment = ""
    if "@" in text:
        text, comment = text.split("@", 1)
        comment = comment.strip()
    text = text.strip().replace("\t", " ")
    mnemonic, _, operands = text.partition(" ")
    mnemonic = mnemonic.lower()
    for suffix in (".n", ".w"):
        if mnemonic.endswith(suffix):
            mnemonic = mnemonic[:-2]
    return mnemonic, operands.strip(), comment


def split_condition(mnemonic):
    """Returns (stem, condition); condition "al" when there is none."""
    if mnemonic in _NOT_CONDITIONAL or len(mnemonic) < 3:
        return mnemonic, "al"
    cond = mnemonic[-2:]
    if cond in CONDITIONS and cond != "al":
        stem = mnemonic[:-2]
        if stem in ("b", "bl", "bx", "blx", "") or len(stem) >= 2:
            return stem, cond
    return mnemonic, "al"


def condition_holds(cond, xpsr):
    """Evaluates an ARM condition code against the N, Z, C, V flags."""
    n = bool(xpsr & (1 << 31))
    z = bool(xpsr & (1 << 30))
    c = bool(xpsr & (1 << 29))
    v = bool(xpsr & (1 << 28))
    table = {
        "eq": z, "ne": not z, "cs": c, "hs": c, "cc": not c, "lo": not c,
        "mi": n, "pl": not n, "vs": v, "vc": not v,
        "hi": c and not z, "ls": (not c) or z,
        "ge": n == v, "lt": n != v, "gt": (not z) and n == v,
        "le": z or n != v, "al": True,
    }
    return table[cond]


def register_name(word):
    word = word.strip().lower().rstrip("!")
    return _REG_ALIASES.get(word, word)


def register_list(text):
    """Names in a register list such as "{r4-r7, lr}", in ascending order."""
    inner = text[text.find("{") + 1:text.find("}")]
    names = []
    for item in inner.split(","):
        item = item.strip()
        if not item:
            continue
        if "-" in item:
            first, last = (register_name(x) for x in item.split("-", 1))
            if first.startswith("r") and last.startswith("r"):
                names.extend("r%d" % i for i in range(int(first[1:]), int(last[1:]) + 1))
                continue
        names.append(register_name(item))
    order = ["r%d" % i for i in range(13)] + ["sp", "lr", "pc"]
    return sorted(set(names), key=lambda n: order.index(n) if n in order else 99)


_HEX_TARGET = re.compile(r"0x([0-9a-fA-F]+)")


def _direct_target(operands):
    match = _HEX_TARGET.search(operands)
    return int(match.group(1), 16) if match else None


def is_call(mnemonic):
    stem, _ = split_condition(mnemonic)
    return stem in ("bl", "blx")


def successor(address, length, text, regs, xpsr, read_word):
    """Address of the instruction that runs after this one, or None when it
    cannot be told from the text and the registers (table branches, ...).

    read_word(addr) returns the 32-bit word at addr or None."""
    mnemonic, operands, _ = parse(text)
    stem, cond = split_condition(mnemonic)
    fall_through = (address + length) & MASK32
    if not condition_holds(cond, xpsr):
        return fall_through
    ops = [o.strip() for o in operands.split(",")] if operands else []
    if stem in ("b", "bl"):
        return _direct_target(operands)
    if stem in ("cbz", "cbnz"):
        value = regs.get(register_name(ops[0]))
        if value is None:
            return None
        taken = (value == 0) == (stem == "cbz")
        return _direct_target(operands) if taken else fall_through
    if stem in ("bx", "blx"):
        if ops and ops[0].startswith("0x"):
            return _direct_target(operands)
        value = regs.get(register_name(ops[0])) if ops else None
        return None if value is None else value & ~1
    if stem in ("pop", "ldm", "ldmia", "ldmfd") and "pc" in register_list(operands):
        names = register_list(operands)
        base = "sp" if stem == "pop" else register_name(ops[0])
        if regs.get(base) is None:
            return None
        word = read_word((regs[base] + 4 * names.index("pc")) & MASK32)
        return None if word is None else word & ~1
    if stem.startswith("ldr") and ops and register_name(ops[0]) == "pc":
        accesses = data_accesses(address, length, text, regs, xpsr)
        if not accesses:
            return None
        word = read_word(accesses[0].address)
        return None if word is None else word & ~1
    if stem in ("mov", "add") and ops and register_name(ops[0]) == "pc":
        return None
    if stem in ("tbb", "tbh"):
        return None
    return fall_through


class Access:
    """One data access an instruction makes."""

    def __init__(self, address, size, store, register):
        self.address = address & MASK32
        self.size = size
        self.store = store
        self.register = register  # source (store) or destination (load)

    def kind(self):
        names = {1: "byte", 2: "halfword", 4: "word", 8: "doubleword"}
        return ("STORE " if self.store else "LOAD ") + names.get(self.size, "%d bytes" % self.size)


_LOADS = ("ldr", "ldrb", "ldrh", "ldrsb", "ldrsh", "ldrd", "ldrex", "ldrexb",
          "ldrexh", "ldrt", "ldrbt", "ldrht", "ldrsbt", "ldrsht", "vldr")
_STORES = ("str", "strb", "strh", "strd", "strex", "strexb", "strexh", "strt",
           "strbt", "strht", "vstr")


def _size_of(stem):
    if stem == "vldr" or stem == "vstr":
        return 4
    if stem.endswith("d"):
        return 4
    core = stem[3:]
    for suffix in ("ex", "t"):
        if core.endswith(suffix):
            core = core[:-len(suffix)]
    if core in ("b", "sb"):
        return 1
    if core in ("h", "sh"):
        return 2
    return 4


def _imm(text):
    text = text.strip().lstrip("#")
    return int(text, 0)


def _shifted(value, shift_text):
    shift_text = shift_text.strip().lower()
    if shift_text.startswith("lsl"):
        return (value << _imm(shift_text[3:])) & MASK32
    return value


def _base_address(address, bracket, regs):
    """Effective address of a "[rN, ...]" operand; None when unknown."""
    parts = [p.strip() for p in bracket.strip("[]!").split(",")]
    base = register_name(parts[0])
    if base == "pc":
        value = (address + 4) & ~3
    else:
        value = regs.get(base)
        if value is None:
            return None
    if len(parts) >= 2 and parts[1]:
        if parts[1].startswith("#"):
            value += _imm(parts[1])
        else:
            negative = parts[1].startswith("-")
            index = regs.get(register_name(parts[1].lstrip("-+")))
            if index is None:
                return None
            if len(parts) >= 3:
                index = _shifted(index, parts[2])
            value = value - index if negative else value + index
    return value & MASK32


def data_accesses(address, length, text, regs, xpsr):
    """The data accesses the instruction will make with these registers, in
    address order; [] for an instruction without any (or a failed condition)."""
    mnemonic, operands, comment = parse(text)
    stem, cond = split_condition(mnemonic)
    if not condition_holds(cond, xpsr):
        return []
    if stem in ("push", "pop", "ldm", "ldmia", "ldmfd", "stm", "stmia", "stmea",
                "ldmdb", "ldmea", "stmdb", "stmfd", "vpush", "vpop"):
        return _multiple(stem, operands, regs)
    if stem not in _LOADS and stem not in _STORES:
        return []
    store = stem in _STORES
    start = operands.find("[")
    if start < 0:
        return []
    end = operands.find("]", start)
    registers = [register_name(r) for r in operands[:start].split(",") if r.strip()]
    if stem in ("strex", "strexb", "strexh"):
        registers = registers[1:]  # the first register receives the status
    bracket = operands[start:end + 1]
    after = operands[end + 1:].strip()
    if after.startswith("!"):
        after = after[1:].strip()
    if after.startswith(","):
        # post-indexed: the access uses the base as it is now
        bracket = "[" + bracket.strip("[]").split(",")[0] + "]"
    target = _base_address(address, bracket, regs)
    if target is None:
        match = _HEX_TARGET.search(comment)
        if not match:
            return []
        target = int(match.group(1), 16)
    size = _size_of(stem)
    if stem in ("ldrd", "strd"):
        return [Access(target, 4, store, registers[0]),
                Access(target + 4, 4, store, registers[1] if len(registers) > 1 else "")]
    return [Access(target, size, store, registers[0] if registers else "")]


def _multiple(stem, operands, regs):
    names = register_list(operands)
    store = stem in ("push", "stm", "stmia", "stmea", "stmdb", "stmfd", "vpush")
    size = 4
    if stem in ("vpush", "vpop"):
        size = 8 if names and names[0].startswith("d") else 4
    if stem in ("push", "pop", "vpush", "vpop"):
        base = regs.get("sp")
    else:
        base = regs.get(register_name(operands.split(",")[0]))
    if base is None:
        return []
    count = len(names)
    descending = stem in ("push", "stmdb", "stmfd", "ldmdb", "ldmea", "vpush")
    start = base - size * count if descending else base
    return [Access(start + size * i, size, store, name) for i, name in enumerate(names)]


def written_registers(text):
    """Registers an instruction writes, as far as its text tells."""
    mnemonic, operands, _ = parse(text)
    stem, _ = split_condition(mnemonic)
    ops = [o.strip() for o in operands.split(",")] if operands else []
    if stem in ("b", "bx", "cbz", "cbnz", "nop", "wfi", "wfe", "sev", "bkpt",
                "svc", "dmb", "dsb", "isb", "it", "ite", "itt", "itee", "itet",
                "itte", "ittt", "cmp", "cmn", "tst", "teq", "cpsid", "cpsie"):
        return []
    if stem in ("bl", "blx"):
        return ["lr"]
    if stem == "push":
        return ["sp"]
    if stem == "pop":
        return register_list(operands) + ["sp"]
    if stem.startswith("ldm"):
        names = register_list(operands)
        return names + ([register_name(ops[0])] if ops and ops[0].endswith("!") else [])
    if stem.startswith("stm"):
        return [register_name(ops[0])] if ops and ops[0].endswith("!") else []
    if stem in _STORES:
        if stem in ("strex", "strexb", "strexh") and ops:
            return [register_name(ops[0])]
        return _written_base(operands)
    if stem in ("ldrd", "umull", "smull", "umlal", "smlal") and len(ops) >= 2:
        return [register_name(ops[0]), register_name(ops[1])]
    written = []
    if ops and re.fullmatch(r"(r\d+|sp|lr|pc|sb|sl|fp|ip)", ops[0].lower()):
        written.append(register_name(ops[0]))
    if stem in _LOADS:
        written.extend(_written_base(operands))
    return written


def _written_base(operands):
    """The base register of a pre-indexed ("!") or post-indexed access."""
    start = operands.find("[")
    end = operands.find("]", start)
    if start < 0 or end < 0 or operands[end + 1:].strip()[:1] not in ("!", ","):
        return []
    return [register_name(operands[start + 1:end].split(",")[0])]
