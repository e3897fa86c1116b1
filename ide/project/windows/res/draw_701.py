#!/usr/bin/env python3
"""Draws bitmap 701, the project window's twelve 16x16 tree images side by side.

White (255,255,255) is the mask colour, so the pictures use off-white where they mean white.
Run: draw_701.py OUT.png
"""
import struct
import sys
import zlib

W, H = 16 * 12, 16
MASK = (255, 255, 255)
img = [[MASK for _ in range(W)] for _ in range(H)]

BLACK = (0, 0, 0)
PAPER = (250, 250, 246)
GREY = (128, 128, 128)
LIGHT = (200, 200, 200)
YELLOW = (240, 200, 64)
DARKYEL = (160, 120, 16)
GREEN = (64, 168, 64)
TEAL = (0, 128, 128)
RED = (208, 32, 32)
CYAN = (96, 208, 224)
MAGENTA = (200, 48, 200)
DARKMAG = (120, 16, 120)
BLUE = (32, 64, 160)

FONT = {  # 3x5 letters
    'O': ["111", "101", "101", "101", "111"],
    'P': ["111", "101", "111", "100", "100"],
    'T': ["111", "010", "010", "010", "010"],
    'C': ["111", "100", "100", "100", "111"],
    'F': ["111", "100", "110", "100", "100"],
}


def px(cell, x, y, c):
    if 0 <= x < 16 and 0 <= y < 16:
        img[y][cell * 16 + x] = c


def rect(cell, x0, y0, x1, y1, fill, edge=None):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            border = x in (x0, x1) or y in (y0, y1)
            px(cell, x, y, edge if (edge and border) else fill)


def text(cell, x, y, s, c):
    for ch in s:
        for r, row in enumerate(FONT[ch]):
            for k, bit in enumerate(row):
                if bit == '1':
                    px(cell, x + k, y + r, c)
        x += 4


def page(cell, body):
    rect(cell, 2, 1, 13, 14, body, BLACK)
    for i in range(4):  # folded corner
        for j in range(i + 1):
            px(cell, 13 - j, 1 + i, MASK if j < i else BLACK)
        px(cell, 13 - i, 4, BLACK)


def cylinder(cell, body, dark):
    rect(cell, 3, 3, 12, 13, body)
    for x in range(3, 13):
        px(cell, x, 13, dark)
    for x in range(4, 12):
        px(cell, x, 2, dark)
        px(cell, x, 4, dark)
        px(cell, x, 14, dark)
    for y in range(3, 14):
        px(cell, 2, y, dark)
        px(cell, 13, y, dark)


def folder(cell, open_):
    rect(cell, 1, 3, 6, 5, YELLOW, DARKYEL)
    rect(cell, 1, 5, 14, 13, YELLOW, DARKYEL)
    if open_:
        for y in range(8, 14):
            off = (y - 8)
            for x in range(3 + off // 2, 16 - (5 - off) // 2):
                px(cell, x, y, (250, 224, 120))
        for x in range(3, 16):
            px(cell, x, 8, DARKYEL)


# 0 stacked windows
rect(0, 1, 1, 10, 8, PAPER, BLUE)
for x in range(2, 10):
    px(0, x, 2, BLUE)
rect(0, 5, 6, 14, 14, PAPER, BLUE)
for x in range(6, 14):
    px(0, x, 7, BLUE)
# 1 grey cylinder, 11 magenta cylinder
cylinder(1, LIGHT, GREY)
cylinder(11, MAGENTA, DARKMAG)
# 2 open folder, 3 closed folder
folder(2, True)
folder(3, False)
# 4 white page, 7 grey page
page(4, PAPER)
for y in (6, 8, 10, 12):
    for x in range(4, 11):
        px(4, x, y, LIGHT)
page(7, LIGHT)
# 5 green page OPT, 9 cyan page CF, 10 green page CF
page(5, GREEN)
text(5, 2, 8, "OPT", PAPER)
page(9, CYAN)
text(9, 4, 8, "CF", BLACK)
page(10, GREEN)
text(10, 4, 8, "CF", PAPER)
# 6 two teal rectangles
rect(6, 1, 3, 9, 7, TEAL, BLACK)
rect(6, 6, 9, 14, 13, TEAL, BLACK)
# 8 red number sign
for y in range(2, 15):
    for x in (5, 6, 10, 11):
        px(8, x - (y - 8) // 4, y, RED)
for x in range(2, 15):
    for y in (5, 6, 10, 11):
        px(8, x, y, RED)


def png(path):
    raw = b"".join(b"\x00" + bytes(v for p in row for v in p) for row in img)

    def chunk(kind, data):
        c = struct.pack(">I", len(data)) + kind + data
        return c + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0)))
        f.write(chunk(b"IDAT", zlib.compress(raw, 9)))
        f.write(chunk(b"IEND", b""))


png(sys.argv[1])
