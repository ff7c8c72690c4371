"""gdb extension of the Tessel toolchain kit.

Loaded by the <core>-elf-gdb wrappers before the program file. Adds the
processor-model commands pipelineinfo, pstateinfo, dataaccessinfo,
fetchdatainfo and iqueueinfo (see toolchain/README.md for what the model
shows) and relays the board's UART output into the debugger's output."""

import os
import sys

import gdb

# The kit may live in a read-only place; never write bytecode next to it.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from tessel import model as tessel_model  # noqa: E402
from tessel import tables  # noqa: E402
from tessel import uart  # noqa: E402

CORE = os.environ.get("TESSEL_CORE", "tessel")
CPU = os.environ.get("TESSEL_CPU", "")

MODEL = tessel_model.Model()

# tessel-board writes UART0 here; the path is fixed now so that a later "cd"
# in the debugger does not separate the two.
UART_LOG = os.path.abspath(os.environ.get("TESSEL_UART_LOG") or "uart.log")
os.environ["TESSEL_UART_LOG"] = UART_LOG
RELAY = uart.UartRelay(UART_LOG)


class TableCommand(gdb.Command):
    """A model command. When the target cannot be read, it answers with the
    table's header alone, so a reader of the table sees an empty table, not
    an error text."""

    def __init__(self, name, doc, producer, unreadable):
        self.__doc__ = doc
        super().__init__(name, gdb.COMMAND_STATUS)
        self.producer = producer
        self.unreadable = unreadable

    def invoke(self, argument, from_tty):
        try:
            lines = self.producer()
        except gdb.error:
            MODEL.current = None
            lines = self.unreadable
        gdb.write("".join(line + "\n" for line in lines))


TableCommand("pipelineinfo", "Show the pipeline model: the ID, EX, MEM and WB stages.",
             lambda: tables.pipeline(MODEL, CORE), tables.pipeline_header())
TableCommand("pstateinfo", "Show the processor state: registers, flags, mode and exception.",
             lambda: tables.process_state(MODEL, CORE, CPU), [tables.row(["state", "unreadable"])])
TableCommand("dataaccessinfo", "Show the data accesses seen while stepping and the next one.",
             lambda: tables.data_access(MODEL, CORE), tables.data_access_header())
TableCommand("fetchdatainfo", "Show the fetch unit's data: the blocks at and after the PC.",
             lambda: tables.fetch_data(MODEL, CORE), tables.fetch_data_header())
TableCommand("iqueueinfo", "Show the instruction queue along the fall-through path.",
             lambda: tables.instruction_queue(MODEL, CORE), tables.instruction_queue_header())


def _on_stop(event):
    RELAY.on_stop(event)
    try:
        MODEL.on_stop()
    except gdb.error:
        MODEL.current = None


def _on_exit(event):
    RELAY.on_exit(event)
    MODEL.reset()


def _board_connection(inferior):
    connection = getattr(inferior, "connection", None)
    details = getattr(connection, "details", None) or ""
    return "tessel-board" in details


def _on_exiting(event):
    # Quitting would detach, leave the board running and make gdb wait five
    # seconds for the pipe's program to end by itself; the board has no use
    # without its debugger, so end it at once.
    inferior = gdb.selected_inferior()
    if inferior.pid != 0 and _board_connection(inferior):
        try:
            gdb.execute("kill", to_string=True)
        except gdb.error:
            pass


gdb.events.stop.connect(_on_stop)
gdb.events.gdb_exiting.connect(_on_exiting)
gdb.events.cont.connect(RELAY.on_continue)
gdb.events.exited.connect(_on_exit)
