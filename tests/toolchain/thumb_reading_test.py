"""Reading Thumb instructions from gdb's disassembly text: successors for the
pipeline model's one-instruction test and data accesses for the data view."""

import unittest

from tessel import thumb

REGS = {"r0": 0, "r1": 0x20000000, "r2": 8, "r3": 0x20000010, "r4": 7, "r7": 0x2000FF98,
        "sp": 0x2000FF90, "lr": 0x2C7, "pc": 0x278}
N, Z, C, V = 1 << 31, 1 << 30, 1 << 29, 1 << 28
WORDS = {0x2000FF9C: 0x00000301, 0x2000FFA0: 0x00000455, 0x2000FFA4: 0x00000601}


def read_word(address):
    return WORDS.get(address)


class ConditionTest(unittest.TestCase):
    def test_mnemonics_split_into_stem_and_condition(self):
        cases = [("bne", ("b", "ne")), ("bls", ("b", "ls")), ("bhs", ("b", "hs")),
                 ("moveq", ("mov", "eq")), ("bl", ("bl", "al")), ("teq", ("teq", "al")),
                 ("lsls", ("lsls", "al")), ("umulls", ("umulls", "al")), ("subs", ("subs", "al")),
                 ("cbz", ("cbz", "al")), ("bxle", ("bx", "le"))]
        for mnemonic, expected in cases:
            self.assertEqual(thumb.split_condition(mnemonic), expected, mnemonic)

    def test_conditions_follow_the_flags(self):
        cases = [("eq", Z, True), ("eq", 0, False), ("hi", C, True), ("hi", C | Z, False),
                 ("ge", N | V, True), ("ge", N, False), ("gt", Z, False), ("le", N, True),
                 ("lo", C, False), ("al", 0, True)]
        for cond, flags, holds in cases:
            self.assertEqual(thumb.condition_holds(cond, flags), holds, (cond, flags))

    def test_width_suffix_and_comment_are_removed(self):
        self.assertEqual(thumb.parse("ldr.w\tr3, [pc, #8]\t@ (0x300 <x>)"),
                         ("ldr", "r3, [pc, #8]", "(0x300 <x>)"))


class SuccessorTest(unittest.TestCase):
    def next_of(self, text, flags=0, length=2):
        return thumb.successor(0x278, length, text, REGS, flags, read_word)

    def test_branches_resolve_with_registers_and_flags(self):
        cases = [
            ("movs\tr0, #1", 0, 0x27A),
            ("beq.n\t0x300 <main+8>", Z, 0x300),
            ("beq.n\t0x300 <main+8>", 0, 0x27A),
            ("b.n\t0x250 <main>", 0, 0x250),
            ("bl\t0x400 <uart_puts>", 0, 0x400),
            ("cbz\tr0, 0x290 <main+24>", 0, 0x290),
            ("cbnz\tr0, 0x290 <main+24>", 0, 0x27A),
            ("bx\tlr", 0, 0x2C6),
            ("pop\t{r7, pc}", 0, None),          # stack word unknown
            ("ldmia.w\tsp!, {r4, r7, pc}", 0, None),
            ("tbb\t[pc, r3]", 0, None),
        ]
        for text, flags, expected in cases:
            self.assertEqual(self.next_of(text, flags), expected, text)

    def test_return_by_pop_reads_the_stacked_address(self):
        regs = dict(REGS, sp=0x2000FF9C)
        self.assertEqual(thumb.successor(0x278, 2, "pop\t{r7, pc}", regs, 0, read_word), 0x454)

    def test_a_failed_condition_falls_through_even_for_a_return(self):
        self.assertEqual(self.next_of("bxeq\tlr", 0), 0x27A)


class DataAccessTest(unittest.TestCase):
    def accesses(self, text, flags=0):
        found = thumb.data_accesses(0x278, 2, text, REGS, flags)
        return [(a.address, a.size, a.kind(), a.register) for a in found]

    def test_addressing_modes(self):
        cases = [
            ("ldr\tr3, [r7, #4]", [(0x2000FF9C, 4, "LOAD word", "r3")]),
            ("strb\tr2, [r3, #-5]", [(0x2000000B, 1, "STORE byte", "r2")]),
            ("ldrsh\tr0, [r1, r2]", [(0x20000008, 2, "LOAD halfword", "r0")]),
            ("ldr.w\tr3, [r1, r2, lsl #2]", [(0x20000020, 4, "LOAD word", "r3")]),
            ("ldr\tr3, [r1], #4", [(0x20000000, 4, "LOAD word", "r3")]),
            ("str\tr4, [r1, #8]!", [(0x20000008, 4, "STORE word", "r4")]),
            ("ldr\tr0, [pc, #52]\t@ (0x2b0)", [(0x2B0, 4, "LOAD word", "r0")]),
            ("strd\tr2, r3, [r7, #8]", [(0x2000FFA0, 4, "STORE word", "r2"),
                                        (0x2000FFA4, 4, "STORE word", "r3")]),
            ("push\t{r4, r7, lr}", [(0x2000FF84, 4, "STORE word", "r4"),
                                    (0x2000FF88, 4, "STORE word", "r7"),
                                    (0x2000FF8C, 4, "STORE word", "lr")]),
            ("pop\t{r4-r6}", [(0x2000FF90, 4, "LOAD word", "r4"), (0x2000FF94, 4, "LOAD word", "r5"),
                              (0x2000FF98, 4, "LOAD word", "r6")]),
            ("ldmia\tr3!, {r0, r1}", [(0x20000010, 4, "LOAD word", "r0"),
                                      (0x20000014, 4, "LOAD word", "r1")]),
            ("adds\tr3, #1", []),
            ("bl\t0x400 <f>", []),
        ]
        for text, expected in cases:
            self.assertEqual(self.accesses(text), expected, text)

    def test_a_conditional_access_that_does_not_run_makes_none(self):
        self.assertEqual(self.accesses("ldrne\tr0, [r1]", Z), [])
        self.assertEqual(len(self.accesses("ldrne\tr0, [r1]", 0)), 1)


class WrittenRegistersTest(unittest.TestCase):
    def test_destinations(self):
        cases = [("adds\tr3, #1", ["r3"]), ("ldr\tr3, [r1], #4", ["r3", "r1"]),
                 ("str\tr3, [sp, #-4]!", ["sp"]), ("str\tr3, [r7, #4]", []),
                 ("bl\t0x400 <f>", ["lr"]), ("pop\t{r4, r7, pc}", ["r4", "r7", "pc", "sp"]),
                 ("cmp\tr3, #0", []), ("strex\tr0, r1, [r2]", ["r0"]),
                 ("ldrd\tr2, r3, [r7]", ["r2", "r3"])]
        for text, expected in cases:
            self.assertEqual(thumb.written_registers(text), expected, text)


if __name__ == "__main__":
    unittest.main()
