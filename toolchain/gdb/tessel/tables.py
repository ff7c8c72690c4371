"""The five processor-model answers as TAB-separated tables.

Every cell is cleaned of TABs and line ends so that a row always has exactly
the cells its header promises; an answer for a target that is not stopped is
the header alone."""

from . import model as model_mod
from . import target
from . import thumb

QUEUE_DEPTH = 4
FETCH_BLOCKS = 2

EXCEPTIONS = {0: "none", 1: "Reset", 2: "NMI", 3: "HardFault", 4: "MemManage", 5: "BusFault",
              6: "UsageFault", 11: "SVCall", 12: "DebugMonitor", 14: "PendSV", 15: "SysTick"}

CPU_PARTS = {0xC20: "Cortex-M0", 0xC60: "Cortex-M0+", 0xC21: "Cortex-M1", 0xC23: "Cortex-M3",
             0xC24: "Cortex-M4", 0xC27: "Cortex-M7", 0xD20: "Cortex-M23", 0xD21: "Cortex-M33"}


def cell(value):
    return str(value).replace("\t", " ").replace("\r", " ").replace("\n", " ")


def row(cells, terminated=False):
    text = "\t".join(cell(c) for c in cells)
    return text + "\t" if terminated else text


def hex8(value):
    return "-" if value is None else "%08x" % value


def exception_name(number):
    if number >= 16:
        return "IRQ %d" % (number - 16)
    return EXCEPTIONS.get(number, "reserved %d" % number)


def pipeline_header():
    return [row(["what", "ID stage", "EX stage", "MEM stage", "WB stage"], terminated=True)]


def _not_ir(text):
    # A cell ending in "IR" before its TAB would make a reader take the row
    # for the IR row, which is split differently.
    return text + " " if text.endswith("IR") else text


def pipeline(model, core):
    lines = pipeline_header()
    if not model.sync():
        return lines
    stages = [model.current.insn] + [r.insn if r is not model_mod.BUBBLE else None
                                     for r in model.retired]
    writes = ["(decoding)"] + [r.writes if r is not model_mod.BUBBLE else "-"
                               for r in model.retired]
    lines.append(row(["PC"] + [hex8(i.address) if i else "-" for i in stages], terminated=True))
    # The IR row puts one marker character after every TAB: blank for an
    # instruction, "*" for a bubble.
    ir = "IR"
    for insn in stages:
        ir += "\t" + (" " + insn.word_text() if insn else "*bubble")
    lines.append(ir + "\t ")
    lines.append(row(["ASM"] + [_not_ir(i.text) if i else "bubble" for i in stages],
                     terminated=True))
    lines.append(row(["WRITES"] + writes, terminated=True))
    return lines


def process_state(model, core, cpu):
    if not model.sync():
        return [row(["state", "no target"])]
    regs = model.current.regs
    xpsr = model.current.xpsr
    flags = "".join(f.upper() if xpsr & (1 << bit) else f.lower()
                    for f, bit in (("n", 31), ("z", 30), ("c", 29), ("v", 28), ("q", 27)))
    ipsr = xpsr & 0x1FF
    cpuid = target.read_system_word(target.CPUID)
    icsr = target.read_system_word(target.ICSR)
    vtor = target.read_system_word(target.VTOR)
    cpu_text = cpu
    if cpuid is not None:
        part = (cpuid >> 4) & 0xFFF
        cpu_text = "%s r%dp%d (CPUID %08x)" % (CPU_PARTS.get(part, cpu), (cpuid >> 20) & 0xF,
                                                cpuid & 0xF, cpuid)
    pending = None if icsr is None else (icsr >> 12) & 0x1FF
    rows = [
        ["core", core],
        ["cpu", cpu_text],
        ["stop", model.stops],
        ["pc", hex8(regs["pc"])],
        ["sp", hex8(regs["sp"])],
        ["lr", hex8(regs["lr"])],
        ["xpsr", hex8(xpsr)],
        ["flags", flags],
        ["N", (xpsr >> 31) & 1],
        ["Z", (xpsr >> 30) & 1],
        ["C", (xpsr >> 29) & 1],
        ["V", (xpsr >> 28) & 1],
        ["Q", (xpsr >> 27) & 1],
        ["thumb", (xpsr >> 24) & 1],
        ["mode", "Thread" if ipsr == 0 else "Handler"],
        ["exception", "%d %s" % (ipsr, exception_name(ipsr))],
        ["pending", "-" if pending is None else "%d %s" % (pending, exception_name(pending))],
        ["vtor", hex8(vtor)],
        ["next", model.current.insn.text],
    ]
    return [row(r) for r in rows]


def data_access_header():
    return [row(["CLOCK", "ACC", "PC", "ADDRESS", "DATA", "TYPE"])]


def data_access(model, core):
    lines = data_access_header()
    if not model.sync():
        return lines
    for record in model.accesses:
        lines.append(row([record.clock, record.index, hex8(record.pc), hex8(record.address),
                          hex8(record.data), record.kind]))
    current = model.current
    for index, access in enumerate(current.accesses, 1):
        data = current.access_data(access)
        lines.append(row([current.number, index, hex8(current.insn.address),
                          hex8(access.address), hex8(data), access.kind() + " (next)"]))
    return lines


def fetch_data_header():
    return [row(["ADDR", "Rdata[0]", "Rdata[1]"])]


def fetch_data(model, core):
    lines = fetch_data_header()
    if not model.sync():
        return lines
    block = model.current.insn.address & ~7
    for i in range(FETCH_BLOCKS):
        address = block + 8 * i
        lines.append(row([hex8(address), hex8(target.read_word(address)),
                          hex8(target.read_word(address + 4))]))
    return lines


def instruction_queue_header():
    return [row(["Q", "[V]", "[IR]", "[ER]", "[PC]", "[EF]"])]


def instruction_queue(model, core):
    lines = instruction_queue_header()
    if not model.sync():
        return lines
    valid = True
    for slot, insn in enumerate(target.instructions_from(model.current.insn.address, QUEUE_DEPTH)):
        error = not insn.readable
        halfwords = insn.halfwords
        ir = "%04x" % halfwords[0] if halfwords else "----"
        er = "%04x" % halfwords[1] if len(halfwords) > 1 else "----"
        lines.append(row(["Q%d" % slot, 1 if valid and not error else 0, ir, er,
                          hex8(insn.address), 1 if error else 0]))
        # The queue is filled along the fall-through path; whatever follows
        # an unconditional change of flow would be discarded.
        if error or _ends_flow(insn):
            valid = False
    return lines


def _ends_flow(insn):
    mnemonic, operands, _ = thumb.parse(insn.raw_text)
    stem, cond = thumb.split_condition(mnemonic)
    if cond != "al":
        return False
    if stem in ("b", "bx"):
        return True
    if stem in ("pop", "ldm", "ldmia") and "pc" in thumb.register_list(operands):
        return True
    return False
