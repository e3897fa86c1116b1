# The function-list fixtures: a plain C source to layer by the rules, and a layered document
# prog.qlw with two member sources a.c and b.c (recorded at the members' own time). The
# layered file is written field by field here, apart from the environment's own writer.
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
A = ["int add(int a, int b)", "{", "    return a + b;", "}", "int main(void)", "{",
     "    if (add(1, 2) == 3) {", "        return 0;", "    }", "    return 1;", "}"]
B = ["void zeta(void)", "{", "}", "void alpha(int n)", "{", "    switch (n) {", "    case 1:",
     "        zeta();", "        break;", "    }", "}"]
qlw("prog.qlw", [(TITLE, 1, "/* a.c */")] + [(0, 2, l) for l in A] +
    [(TITLE, 1, "/* b.c */")] + [(0, 2, l) for l in B],
    [(b"", T, b"a.c"), (b"", T, b"b.c")])


def member(name, lines):
    marked = [lines[0] + "\t\t\t/*~~~{ */"] + lines[1:-1] + [lines[-1] + "\t\t\t/*~~~} */"]
    text(name, ["/*~prog.qlw */", "/* " + name + " */"] + marked, mtime=T)


member("a.c", A)
member("b.c", B)
text("plain.c", ["/* 割込みの処理 */", "static int count;", "void tick(int n)", "{",
                 "    if (n > 0) {", "        count += n;", "    } else {", "        count = 0;",
                 "    }", "    switch (count) {", "    case 1:", "        count++;",
                 "        break;", "    default:", "        break;", "    }", "}"], end="\n")
