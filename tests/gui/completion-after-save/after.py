"""sub.c is saved during the run. The workspace closes with sub.c and a.c still open, and
the files open documents hold are written with time stamp 0 (read again at the next open).
Should sub.c's stamp be the time of the save instead, a stamp later than the fixture's own
time is written @SAVED@; any other stays as it is."""
import os
import re
import sys

FIXTURE_TIME = 1700000000
path = os.path.join(sys.argv[1], "w.fni")
with open(path, encoding="utf-8", newline="") as f:
    text = f.read()


def mark(m):
    return m.group(1) + ("@SAVED@" if int(m.group(2)) > FIXTURE_TIME else m.group(2))


text = re.sub(r"(/a/sub\.c,)(\d+)", mark, text)
with open(path, "w", encoding="utf-8", newline="") as f:
    f.write(text)
