"""The fixture of the asm_options scenario: a workspace of one project for Q3V0A12 whose
assembler options come from the real assembler plug-in raq3v0p (staged), the compiler,
linker and converter being fake plug-ins whose rules call the real tools. table.asm
includes tabdefs.inc from the project's folder "inc", which only an include folder set in
the options lets the assembler find."""
import os
import shutil
import sys

WORK = sys.argv[1]
STAGE = os.environ["Q3V_STAGE"]
FAKE = os.path.join(os.environ["Q3V_BUILD"], "tests", "fakes", "fakeplugin", "fakeplugin.so")

TOOLS = [
    ("q_cc", "desc 1 0 1 0 520 c\nexe ccq3v0\ntext 9 %B.rel\n"
             "text 6 %B.rel : %B.c %I%n%tccq3v0 -cq3v0a12 %B.c\n"),
    ("q_lk", "desc 1 1 1 1 520 rel\nexe lkq3v0\ntext 9 demo.lmf\n"
             "text 6 demo.lmf : $(OBJS)%n%tlkq3v0 s0l.rel %I -bcl0.lib -s -odemo.lmf -pdemo.map -kp -kl\n"),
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
write(os.path.join(WORK, "lib", "q_cc.inc"), "main.c: cfg.h\n")
installed_store(os.path.join(WORK, "registry"),
                tools=[f"{WORK}/lib/q_cc.so", f"{STAGE}/lib/raq3v0p.so", f"{WORK}/lib/q_lk.so",
                       f"{WORK}/lib/q_oc.so"])

write(os.path.join(WORK, "demo", "demo.prj"),
      f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/demo/\r\nTitle=demo\r\n"
      "Series=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\n"
      "Source1=main.c\r\nSource2=util.c\r\nSource3=table.asm\r\n")
# The sum of the table's four bytes (2 + 3 + 5 + 7 = 17 = 11H) and that sum times SCALE
# (33H) at FD02H and FD03H.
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
      "$PROCESSOR(q3v0a12)\n\tNAME\tTABLE\n\tPUBLIC\t_TABLE\n\t$INCLUDE (tabdefs.inc)\n"
      "\tCSEG\n_TABLE:\tDB\t2, 3, 5, SEVEN\n\tEND\n")
write(os.path.join(WORK, "demo", "inc", "tabdefs.inc"), "; the last prime of the table\nSEVEN\tEQU\t7\n")
shutil.copy(os.path.join(STAGE, "lib", "s0l.rel"), os.path.join(WORK, "demo", "s0l.rel"))
shutil.copy(os.path.join(STAGE, "lib", "cl0.lib"), os.path.join(WORK, "demo", "cl0.lib"))
write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=demo/demo.prj\r\n")
