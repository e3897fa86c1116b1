#!/usr/bin/env python3
"""Draws the plug-in tool bar's pictures of the shipped option plug-ins: one 16x16 PNG per
plug-in, "<module>/icon1.png" (the plug-ins' menu entries name picture 1), a coloured tile
with the plug-in's letter. Run it from this folder; the pictures are kept in the tree so
that the build needs no drawing step."""
import os
import struct
import zlib

# 5x7 letters, one string of five '#'/'.' a row.
GLYPHS = {
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "B": ["####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."],
    "C": [".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "S": [".####", "#....", "#....", ".###.", "....#", "....#", "####."],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
}

# module, letter, tile colour (the bar's grey is the mask colour, so no tile is grey).
PLUGINS = [
    ("raq3v0p", "A", (0x1F, 0x5F, 0xBF)),   # assembler
    ("ccq3v0p", "C", (0x1F, 0x8F, 0x3F)),   # compiler
    ("stq3v0p", "S", (0x7F, 0x3F, 0xAF)),   # structured assembler
    ("lkq3v0p", "L", (0xBF, 0x5F, 0x1F)),   # linker
    ("lcnvq3v0p", "V", (0x1F, 0x8F, 0x8F)), # list converter
    ("ocq3v0p", "O", (0xAF, 0x2F, 0x2F)),   # object converter
    ("lbq3v0p", "B", (0x5F, 0x5F, 0x1F)),   # librarian
]

SIZE = 16


def pixels(letter, tile):
    rows = []
    dark = tuple(c // 2 for c in tile)
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            edge = x in (0, SIZE - 1) or y in (0, SIZE - 1)
            corner = (x in (0, SIZE - 1)) and (y in (0, SIZE - 1))
            if corner:
                row.append((0, 0, 0, 0))
            elif edge:
                row.append(dark + (255,))
            else:
                row.append(tile + (255,))
        rows.append(row)
    # The letter doubled in width and height would not fit with its margins: 5x7 scaled to
    # 10x14 is drawn from (3, 1).
    glyph = GLYPHS[letter]
    for gy, line in enumerate(glyph):
        for gx, ch in enumerate(line):
            if ch != "#":
                continue
            for dy in range(2):
                for dx in range(2):
                    rows[1 + gy * 2 + dy][3 + gx * 2 + dx] = (255, 255, 255, 255)
    return rows


def png(rows):
    raw = b"".join(b"\0" + bytes(v for px in row for v in px) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    for module, letter, tile in PLUGINS:
        os.makedirs(os.path.join(here, module), exist_ok=True)
        with open(os.path.join(here, module, "icon1.png"), "wb") as f:
            f.write(png(pixels(letter, tile)))


if __name__ == "__main__":
    main()
