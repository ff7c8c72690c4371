"""Processor model of the Tessel cores for gdb (see toolchain/README.md)."""
