"""The Tessel pipeline model: a five-stage in-order pipeline (IF ID EX MEM
WB) laid over the real state of a stopped target.

At a stop, the instruction at PC is the one being decoded (ID). The stages
behind it (EX, MEM, WB) hold the instructions that the debugger saw run one
at a time: a stop counts as one instruction after the previous stop when the
new PC is exactly the successor that the previous instruction had, computed
from the registers at that stop (branch taken or not, return address, ...),
and that instruction was not a call that ran to its return. When the target
ran further than one instruction, the model does not know what was in flight
and shows bubbles. Nothing here counts real processor cycles."""

import collections

from . import target
from . import thumb

BUBBLE = None


class Pending:
    """The instruction at a stop, with what it is about to do."""

    def __init__(self, number, insn, regs, xpsr):
        self.number = number
        self.insn = insn
        self.regs = regs
        self.xpsr = xpsr
        self.accesses = []
        self.successor = None
        if insn.readable:
            self.accesses = thumb.data_accesses(insn.address, insn.length, insn.raw_text, regs, xpsr)
            self.successor = thumb.successor(insn.address, insn.length, insn.raw_text, regs, xpsr,
                                             target.read_word)

    def access_data(self, access):
        """Value moved by an access, as known at this stop: the source
        register for a store, the memory (when normal memory) for a load."""
        if access.store:
            value = self.regs.get(access.register)
            if value is None:
                return None
            return value & ((1 << (8 * access.size)) - 1) if access.size < 4 else value
        return target.read_value(access.address, access.size)


class Retired:
    def __init__(self, insn, writes):
        self.insn = insn
        self.writes = writes  # text such as "r3=00000001"


class AccessRecord:
    def __init__(self, clock, index, pc, address, data, kind):
        self.clock = clock
        self.index = index
        self.pc = pc
        self.address = address
        self.data = data
        self.kind = kind


class Model:
    STAGES_BEHIND = 3
    ACCESS_LOG = 12

    def __init__(self):
        self.stops = 0
        self.current = None
        self.retired = collections.deque([BUBBLE] * self.STAGES_BEHIND, maxlen=self.STAGES_BEHIND)
        self.accesses = collections.deque(maxlen=self.ACCESS_LOG)

    def reset(self):
        self.__init__()

    def on_stop(self):
        """Advances the model to the target's new state."""
        if not target.live():
            return
        self.stops += 1
        regs = target.registers()
        xpsr = target.xpsr()
        pc = regs["pc"] & ~1
        previous = self.current
        if previous is not None and self._one_step(previous, pc):
            self._retire(previous, regs)
        else:
            self.retired.extendleft([BUBBLE] * self.STAGES_BEHIND)
        self.current = Pending(self.stops, target.instruction_at(pc), regs, xpsr)

    @staticmethod
    def _one_step(previous, pc):
        # The predicted successor of a call is its target, so "next" over a
        # call (which ends at the return address after a whole function) does
        # not count as one instruction.
        return previous.successor is not None and pc == previous.successor

    def _retire(self, previous, regs):
        names = thumb.written_registers(previous.insn.raw_text)
        writes = " ".join("%s=%08x" % (n, regs[n]) for n in names if n in regs)
        self.retired.appendleft(Retired(previous.insn, writes or "-"))
        for index, access in enumerate(previous.accesses, 1):
            data = previous.access_data(access)
            self.accesses.append(AccessRecord(self.stops, str(index), previous.insn.address,
                                              access.address, data, access.kind()))

    def sync(self):
        """Makes sure the model describes the target as it is now (a "load"
        or a register change moves the PC without a stop)."""
        if not target.live():
            return False
        pc = target.registers()["pc"] & ~1
        if self.current is None or self.current.insn.address != pc:
            self.on_stop()
        return True
