#!/usr/bin/env python3
"""Draws communication.gif: two computers passing dots to each other, the
picture the "Waiting...." indicator plays while the debugger works.

Plain Python with no packages: the GIF is written by the small LZW encoder
below. Run it again after changing the drawing:
    python3 make_communication_gif.py communication.gif
"""
import struct
import sys

SIZE = 48
FRAMES = 8
DELAY_CS = 12  # frame delay in hundredths of a second

BACKGROUND, OUTLINE, SCREEN, DOT = range(4)
PALETTE = [(0xF0, 0xF0, 0xF0), (0x30, 0x30, 0x38), (0x4A, 0x90, 0xD9), (0x2E, 0xB8, 0x4A)]


def blank():
    return [[BACKGROUND] * SIZE for _ in range(SIZE)]


def fill(img, x0, y0, x1, y1, colour):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            img[y][x] = colour


def computer(img, left):
    """A monitor on a stand with a keyboard, 14 pixels wide."""
    fill(img, left, 10, left + 13, 23, OUTLINE)          # monitor case
    fill(img, left + 2, 12, left + 11, 21, SCREEN)       # screen
    fill(img, left + 5, 24, left + 8, 27, OUTLINE)       # neck
    fill(img, left + 2, 28, left + 11, 29, OUTLINE)      # foot
    fill(img, left, 33, left + 13, 35, OUTLINE)          # keyboard


def frame(index):
    img = blank()
    computer(img, 1)
    computer(img, SIZE - 15)
    # Three evenly spaced dots travel from the left computer to the right
    # one; the last frame hands over to the first without a jump.
    first, step = 16, 2
    for k in range(3):
        x = first + ((index + k * 3) % FRAMES) * step
        fill(img, x, 16, x + 1, 17, DOT)
    fill(img, first, 30, first + FRAMES * step - 1, 30, OUTLINE)  # the cable
    return img


def lzw(pixels, min_code_size):
    """GIF flavour of LZW: variable code width, clear code on a full table."""
    clear, end = 1 << min_code_size, (1 << min_code_size) + 1
    out, bits, nbits = bytearray(), 0, 0
    width = min_code_size + 1

    def emit(code):
        nonlocal bits, nbits
        bits |= code << nbits
        nbits += width
        while nbits >= 8:
            out.append(bits & 0xFF)
            bits >>= 8
            nbits -= 8

    def reset():
        return {(p,): p for p in range(clear)}, end + 1

    table, next_code = reset()
    emit(clear)
    current = (pixels[0],)
    for p in pixels[1:]:
        candidate = current + (p,)
        if candidate in table:
            current = candidate
            continue
        emit(table[current])
        if next_code == 4096:
            emit(clear)
            table, next_code = reset()
            width = min_code_size + 1
        else:
            table[candidate] = next_code
            next_code += 1
            if next_code > (1 << width) and width < 12:
                width += 1
        current = (p,)
    emit(table[current])
    emit(end)
    if nbits:
        out.append(bits & 0xFF)
    return bytes(out)


def sub_blocks(data):
    chunks = [data[i:i + 255] for i in range(0, len(data), 255)]
    return b"".join(bytes([len(c)]) + c for c in chunks) + b"\x00"


def gif(frames):
    head = b"GIF89a" + struct.pack("<HHBBB", SIZE, SIZE, 0xF1, 0, 0)  # 4-colour table
    head += b"".join(bytes(c) for c in PALETTE)
    head += b"\x21\xFF\x0BNETSCAPE2.0\x03\x01" + struct.pack("<H", 0) + b"\x00"  # loop for ever
    body = b""
    for img in frames:
        # Background pixels are transparent, so the picture sits on any
        # dialog colour; each frame clears the last before it is drawn.
        body += b"\x21\xF9\x04\x09" + struct.pack("<H", DELAY_CS) + bytes([BACKGROUND]) + b"\x00"
        body += b"\x2C" + struct.pack("<HHHHB", 0, 0, SIZE, SIZE, 0)
        pixels = [p for row in img for p in row]
        body += b"\x02" + sub_blocks(lzw(pixels, 2))
    return head + body + b"\x3B"


if __name__ == "__main__":
    with open(sys.argv[1] if len(sys.argv) > 1 else "communication.gif", "wb") as f:
        f.write(gif([frame(i) for i in range(FRAMES)]))
