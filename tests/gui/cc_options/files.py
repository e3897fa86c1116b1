"""The fixture of the cc_options scenario: the demo project of build_project (main.c including
cfg.h, util.c and table.asm for Q3V0A12) with the real compiler, assembler and linker
plug-ins (ccq3v0p, raq3v0p, lkq3v0p) and a copy of the fake plug-in for the converter, whose
rule calls the real converter. util.c already has its own compiler set, so a change of the
project's set is offered to it."""
import os
import shutil
import sys

WORK = sys.argv[1]
STAGE = os.environ["Q3V_STAGE"]
FAKE = os.path.join(os.environ["Q3V_BUILD"], "tests", "fakes", "fakeplugin", "fakeplugin.so")

TOOLS = [
    ("q_oc", "desc 1 2 1 0 520 lmf\nexe ocq3v0\ntext 9 demo.hex\n"
             "text 6 demo.hex : demo.lmf%n%tocq3v0 demo.lmf -nu\n"),
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from installed_store import installed_store  # noqa: E402

os.makedirs(os.path.join(WORK, "lib"), exist_ok=True)
for plugin, table in TOOLS:
    shutil.copy(FAKE, os.path.join(WORK, "lib", plugin + ".so"))
    write(os.path.join(WORK, "lib", plugin + ".tbl"), table)
installed_store(os.path.join(WORK, "registry"),
                tools=[f"{STAGE}/lib/ccq3v0p.so", f"{STAGE}/lib/raq3v0p.so",
                       f"{STAGE}/lib/lkq3v0p.so", f"{WORK}/lib/q_oc.so"])

# The project's compiler set as its plug-in saved it (the start-up object and the standard
# libraries the linker takes), util.c's own set, and the linker's load module and map.
write(os.path.join(WORK, "demo", "demo.prj"),
      f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/demo/\r\nTitle=demo\r\n"
      "Series=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\n"
      "Source1=main.c\r\nSource2=util.c\r\nSource3=table.asm\r\n"
      "[Options.CCQ3V0 0]\r\nVersion=370\r\n"
      f"Startup={STAGE}/lib/s0l.rel\r\nLibrary1=cl0.lib\r\nLibrary2=cl0f.lib\r\n"
      f"[Options.CCQ3V0 0 {WORK}/demo/util.c]\r\nVersion=370\r\n"
      "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=demo.lmf\r\nP0=demo.map\r\nKP=1\r\nKL=1\r\n")
# The sum of the table's four bytes (2 + 3 + 5 + 7 = 17 = 11H) and that sum times SCALE
# from cfg.h (33H); the link map puts result at FD02H, scaled at FD03H.
write(os.path.join(WORK, "demo", "cfg.h"), "#define SCALE 3\n")
write(os.path.join(WORK, "demo", "main.c"),
      '#include "cfg.h"\n'
      "extern const unsigned char TABLE[4];\n"
      "unsigned char sum(const unsigned char *p, unsigned char n);\n"
      "unsigned char result;\n"
      "unsigned char scaled;\n"
      "void main(void)\n{\n    result = sum(TABLE, 4);\n    scaled = result * SCALE;\n}\n")
write(os.path.join(WORK, "demo", "util.c"),
      "unsigned char sum(const unsigned char *p, unsigned char n)\n{\n"
      "    unsigned char s = 0;\n    while (n--)\n        s += *p++;\n    return s;\n}\n")
write(os.path.join(WORK, "demo", "table.asm"),
      "$PROCESSOR(q3v0a12)\n\tNAME\tTABLE\n\tPUBLIC\t_TABLE\n\tCSEG\n_TABLE:\tDB\t2, 3, 5, 7\n\tEND\n")
write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=demo/demo.prj\r\n")

# Fixed modification times for the sources: the project's time records are golden.
for d, _, names in os.walk(WORK):
    for n in names:
        os.utime(os.path.join(d, n), (1700000000, 1700000000))
