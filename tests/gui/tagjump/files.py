# The tag-jump fixtures: a message file, a plain source, a layered document prog.qlw with its
# member source gen.c (recorded at the member's own time), a source whose header names no
# layered document, and reload.qlw whose member rel.c is newer than recorded. The layered
# files are written field by field here, apart from the environment's own writer.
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
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write("".join(l + end for l in lines).encode("cp932"))
    if mtime:
        os.utime(path, (mtime, mtime))


TITLE = 0x01000403  # title, open, keeps layers, C comments
text("msgs.txt", ["src/main.c(12): error E0123: 'x' undeclared",
                  "compiling gen.c",
                  "gen.c(5): warning W0100: 'c' is never used",
                  "hand.c(2): error E0200: no layered document"], end="\n")
text("src/main.c", [f"int v{n} = {n};" for n in range(1, 12)] + ["int y = x + 1;", "int z;"],
     end="\n")
qlw("prog.qlw", [(TITLE, 1, "/* gen.c */"), (0, 2, "int a;"), (0, 2, "int b;"),
                 (0, 2, "int c;"), (0, 2, "int d;")], [(b"", T, b"gen.c")])
text("gen.c", ["/*~prog.qlw */", "/* gen.c */", "int a;\t\t\t/*~~~{ */", "int b;", "int c;",
               "int d;"], mtime=T)
text("hand.c", ["/*~ written by hand */", "int q;"])
qlw("reload.qlw", [(TITLE, 1, "/* rel.c */"), (0, 2, "old 1"), (1, 2, "old title"),
                   (0, 3, "kept below"), (0, 2, "old 2")], [(b"", T - 1000, b"rel.c")])
text("rel.c", ["/*~reload.qlw */", "/* rel.c */", "old 1\t\t\t/*~~~{ */", "old title",
               "kept below\t\t\t/*~~~{ */", "old 2\t\t\t/*~~~} */", "new line from outside"],
     mtime=T)
