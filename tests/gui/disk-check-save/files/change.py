# Another program rewrites b.c after the editor saved it: a line appended, a later time.
import os

t = 1900000000
with open("b.c", "ab") as f:
    f.write(b"int changed = 3; /* from outside */\r\n")
os.utime("b.c", (t, t))
