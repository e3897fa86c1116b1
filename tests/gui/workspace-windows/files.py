"""The fixture of the workspace-windows scenario: the workspace of the open_workspace
scenario, with a second source of project a of twelve lines to put the caret in."""
import os
import runpy
import sys

WORK = sys.argv[1]
HERE = os.path.dirname(os.path.abspath(__file__))
runpy.run_path(os.path.join(HERE, "..", "open_workspace", "files.py"), run_name="__main__")

STAMP = 1700000000
path = os.path.join(WORK, "a", "sub.c")
with open(path, "w", encoding="utf-8", newline="") as f:
    f.write("".join("int value%d = %d;\n" % (n, n * 7) for n in range(1, 13)))
os.utime(path, (STAMP, STAMP))
