# Changes the open files from outside: a line appended to the three texts, bin.c replaced by
# a binary file, big.txt by 20,000 lines; every file gets the same later time.
import os

t = 1900000000
with open("a.c", "ab") as f:
    f.write(b"int added = 3; /* appended */\r\n")
with open("u8.txt", "ab") as f:
    f.write("追加した行\n".encode("utf-8"))
with open("sj.txt", "ab") as f:
    f.write("追加した行\r\n".encode("cp932"))
with open("bin.c", "wb") as f:
    f.write(bytes(range(256)) * 8)
with open("big.txt", "wb") as f:
    f.write(b"/* big.txt, now long */\r\n")
    for n in range(1, 20001):
        f.write(b"line %05d of the long file\r\n" % n)
for name in ("a.c", "u8.txt", "sj.txt", "bin.c", "big.txt"):
    os.utime(name, (t, t))
