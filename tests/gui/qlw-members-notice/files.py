"""The fixture of the qlw-members-notice scenario: the workspace of the open_workspace
scenario; in project a's folder a layered document doc.qlw with the members m1.c and m2.c,
both sources of project a."""
import os
import runpy
import sys

WORK = sys.argv[1]
HERE = os.path.dirname(os.path.abspath(__file__))
runpy.run_path(os.path.join(HERE, "..", "open_workspace", "files.py"), run_name="__main__")
sys.argv = [sys.argv[0], os.path.join(WORK, "a")]
g = runpy.run_path(os.path.join(HERE, "..", "tagjump", "files.py"), run_name="fixture")

T = g["T"]
g["qlw"]("doc.qlw", [(g["TITLE"], 1, "/* m1.c */"), (0, 2, "int one;"),
                     (g["TITLE"], 1, "/* m2.c */"), (0, 2, "int two;")],
         [(b"", T, b"m1.c"), (b"", T, b"m2.c")])
g["text"]("m1.c", ["/*~doc.qlw */", "/* m1.c */", "int one;"], mtime=T)
g["text"]("m2.c", ["/*~doc.qlw */", "/* m2.c */", "int two;"], mtime=T)
with open(os.path.join(WORK, "a", "a.prj"), "w", newline="") as f:
    f.write(f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/a/\r\nTitle=a\r\n"
            "Series=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\nSource1=a.c\r\nSource2=m1.c\r\n"
            "Source3=m2.c\r\n")
os.utime(os.path.join(WORK, "a", "a.prj"), (T, T))
