# The picture inserted by the scenario: a 120 x 48 PNG of coloured bands, written here byte
# by byte so the case needs no image library.
import os
import struct
import sys
import zlib

w = sys.argv[1]
W, H = 120, 48


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


rows = b""
for y in range(H):
    rows += b"\0"
    for x in range(W):
        band = (x // 30 + y // 16) % 3
        rows += bytes([(0xE0, 0x30, 0x30), (0x30, 0xA0, 0x40), (0x30, 0x50, 0xD0)][band])
png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", W, H, 8, 2, 0, 0, 0))
png += chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b"")
with open(os.path.join(w, "pic.png"), "wb") as f:
    f.write(png)
# The program's temporary folder (env): the copy of a picture line names its file there.
os.mkdir(os.path.join(w, "一時 ク"))
