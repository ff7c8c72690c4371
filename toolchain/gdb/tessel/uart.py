"""Shows the board's UART output in the debugger's own output.

The board (tessel-board) writes UART0 into a log file. The debugger prints
the new text of that file itself, in whole lines, while the target runs and
at every stop, before its prompt. Printing it from the debugger (instead of
letting QEMU write to the same terminal or pipe) keeps the debugger's
source-position lines at the start of a line, even when the firmware stopped
in the middle of one, and keeps UART text out of the answers to commands
given while the target is stopped."""

import os
import threading

import gdb

POLL_SECONDS = 0.1
PREFIX = ""


class UartRelay:
    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.partial = b""
        self.running = False
        self.lock = threading.Lock()
        self.poller = None

    def _new_bytes(self):
        try:
            with open(self.path, "rb") as log:
                log.seek(0, os.SEEK_END)
                size = log.tell()
                if size < self.offset:  # a new board truncated the log
                    self.offset = 0
                    self.partial = b""
                log.seek(self.offset)
                data = log.read()
        except OSError:
            return b""
        self.offset += len(data)
        return data

    def relay(self, final):
        """Prints the complete lines that arrived; with final, also the rest
        of an unfinished line, ended by a line feed."""
        with self.lock:
            text = self.partial + self._new_bytes()
            lines = text.split(b"\n")
            self.partial = lines.pop()
            if final and self.partial:
                lines.append(self.partial)
                self.partial = b""
        for line in lines:
            gdb.write(PREFIX + line.rstrip(b"\r").decode("latin-1") + "\n")
        if lines:
            gdb.flush()

    def on_continue(self, event):
        self.running = True
        if self.poller is None or not self.poller.is_alive():
            self.poller = threading.Thread(target=self._poll, name="tessel-uart", daemon=True)
            self.poller.start()

    def on_stop(self, event):
        self.running = False
        self.relay(final=True)

    def on_exit(self, event):
        self.running = False
        self.relay(final=True)

    def _poll(self):
        last_size = -1
        while self.running:
            try:
                size = os.stat(self.path).st_size
            except OSError:
                size = -1
            if size != last_size:
                last_size = size
                gdb.post_event(self._relay_while_running)
            threading.Event().wait(POLL_SECONDS)

    def _relay_while_running(self):
        # Posted events may run after the stop; only the stop handler prints
        # then, so nothing lands in the answer to a later command.
        if self.running:
            self.relay(final=False)
