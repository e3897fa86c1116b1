# The files opened: a C source, a UTF-8 and a Shift-JIS text, a source that becomes a binary
# file and a short text that becomes a long one while they are open.
import os
import sys

w = sys.argv[1]


def put(name, data):
    with open(os.path.join(w, name), "wb") as f:
        f.write(data)


put("a.c", b"/* a.c */\r\nint a = 1;\r\nint b = 2;\r\n")
put("u8.txt", "/* UTF-8 の文書 */\n一行目\n二行目\n".encode("utf-8"))
put("sj.txt", "/* Shift-JIS の文書 */\r\n一行目\r\n二行目\r\n".encode("cp932"))
put("bin.c", b"/* bin.c */\r\nint c;\r\n")
put("big.txt", b"/* big.txt */\r\nshort\r\n")
