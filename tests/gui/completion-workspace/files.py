"""The fixture of the completion-workspace scenario: the workspace of the open_workspace
scenario, its project a with a second source sub.c that defines two functions."""
import os
import runpy
import sys

WORK = sys.argv[1]
HERE = os.path.dirname(os.path.abspath(__file__))
runpy.run_path(os.path.join(HERE, "..", "open_workspace", "files.py"), run_name="__main__")

STAMP = 1700000000


def write(path, text):
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    os.utime(path, (STAMP, STAMP))


write(os.path.join(WORK, "a", "sub.c"),
      "int add_values(int left, int right)\n{\n    return left + right;\n}\n\n"
      "void add_vector(char *to,\n                const char *from)\n{\n}\n")
write(os.path.join(WORK, "a", "a.prj"),
      f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/a/\r\nTitle=a\r\n"
      "Series=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\nSource1=a.c\r\nSource2=sub.c\r\n")
