# A layered document kept as one source file: one.qlw (its header's single-source flag set)
# generates tree/one.c, recorded at the source's own time. Its lines have no layer titles. The
# layered file is written field by field here, apart from the environment's own writer.
import os
import struct
import sys

w = sys.argv[1]
T = 1700000000
os.makedirs(os.path.join(w, "tree"), exist_ok=True)
records = [(0, 1, "int alpha = 1;"), (0, 1, "int twice = alpha + alpha;"), (0, 1, "int other;")]
settings = b"\0" * (1 + 10 + 10) + b"\0" + b"\0" * 12 + b"\0" + b"\0" * 12 + b"\0" + b"\0" * 8
body = b"".join(struct.pack("<IB", f, lvl) + t.encode("cp932") + b"\xff" for f, lvl, t in records)
table = b"".ljust(16, b"\0") + struct.pack("<I", T) + b"one.c".ljust(260, b"\0")
h = bytearray(256)
h[0:4] = b"QLW\x04"
struct.pack_into("<I", h, 0x10, 1)
h[0x14], h[0x15] = 4, 2
struct.pack_into("<I", h, 0x18, 1)
body_at = 256 + len(settings)
struct.pack_into("<II", h, 0x1C, body_at, body_at + len(body))
struct.pack_into("<I", h, 0x74, 1)
with open(os.path.join(w, "tree", "one.qlw"), "wb") as f:
    f.write(bytes(h) + settings + body + table)
src = os.path.join(w, "tree", "one.c")
with open(src, "wb") as f:
    f.write(b"/*~one.qlw */\r\n" + b"".join(t.encode("cp932") + b"\r\n" for _, _, t in records))
os.utime(src, (T, T))
