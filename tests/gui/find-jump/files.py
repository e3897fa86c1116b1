# The jump fixtures: a message file whose line names a source without a layered document, that
# source, and the layered document prog.qlw with two member sources, gen.c and util.c (each
# file begins with its marker line, then the title). The layered file is written field by
# field here, apart from the environment's own writer.
import os
import struct
import sys

w = sys.argv[1]
T = 1700000000


def qlw(name, records, members):
    settings = b"\0" * (1 + 10 + 10) + b"\0" + b"\0" * 12 + b"\0" + b"\0" * 12 + b"\0" + b"\0" * 8
    body = b"".join(struct.pack("<IB", f, lvl) + t.encode("cp932") + b"\xff" for f, lvl, t in records)
    table = b"".join(c.ljust(16, b"\0") + struct.pack("<I", tm) + p.ljust(260, b"\0")
                     for c, tm, p in members)
    h = bytearray(256)
    h[0:4] = b"QLW\x04"
    struct.pack_into("<I", h, 0x10, len(members))
    h[0x14], h[0x15] = 4, 2
    struct.pack_into("<I", h, 0x18, 1)
    body_at = 256 + len(settings)
    struct.pack_into("<II", h, 0x1C, body_at, body_at + len(body))
    with open(os.path.join(w, name), "wb") as f:
        f.write(bytes(h) + settings + body + table)


def text(name, lines, mtime=None, end="\r\n"):
    path = os.path.join(w, name)
    with open(path, "wb") as f:
        f.write("".join(l + end for l in lines).encode("cp932"))
    if mtime:
        os.utime(path, (mtime, mtime))


TITLE = 0x01000403  # title, open, keeps layers, C comments
START = 0x01000402  # the first line of a member source: title, closed
text("msgs.txt", ["hand.c(2): error E0200: 生成元がありません"], end="\n")
text("hand.c", ["/*~ written by hand */", "int q;", "int r;"])
qlw("prog.qlw", [(TITLE, 1, "/* gen.c */"), (0, 2, "int a;"), (TITLE, 2, "struct s {"),
                 (0, 3, "int x;"), (0, 2, "};"),
                 (START, 1, "/* util.c */"), (0, 2, "int 補正(int t);"), (0, 2, "int u;")],
    [(b"", T, b"gen.c"), (b"", T, b"util.c")])
text("gen.c", ["/*~prog.qlw */", "/* gen.c */", "int a;\t\t\t/*~~~{ */", "struct s {",
               "int x;\t\t\t/*~~~} */", "};"], mtime=T)
text("util.c", ["/*~prog.qlw */", "/* util.c */", "int 補正(int t);\t\t\t/*~~~{ */", "int u;"],
     mtime=T)
