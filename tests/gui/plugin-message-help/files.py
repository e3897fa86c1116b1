"""The fixture of the plugin-message-help scenario: a workspace of one project for Q3V0C32 (a device
with on-chip debugging and a security ID) whose compiler, assembler and linker options come
from the real plug-ins (ccq3v0p, raq3v0p, lkq3v0p). The compiler's set names the start-up
object and the standard libraries, so the linker's sheet shows the stack symbols checked and
locked and the build links them in."""
import os
import sys

WORK = sys.argv[1]
STAGE = os.environ["Q3V_STAGE"]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from installed_store import installed_store  # noqa: E402

installed_store(os.path.join(WORK, "registry"),
                tools=[f"{STAGE}/lib/ccq3v0p.so", f"{STAGE}/lib/raq3v0p.so",
                       f"{STAGE}/lib/lkq3v0p.so"])

write(os.path.join(WORK, "demo", "demo.prj"),
      f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/demo/\r\nTitle=demo\r\n"
      "Series=Q3V0.OX\r\nDevice=Q3V0C32\r\n[SrcFile]\r\n"
      "Source1=main.c\r\nSource2=util.c\r\nSource3=table.asm\r\n"
      "[Options.CCQ3V0 0]\r\nVersion=370\r\n"
      f"Startup={STAGE}/lib/s0l.rel\r\nLibrary1=cl0.lib\r\nLibrary2=cl0f.lib\r\n"
      "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=demo.lmf\r\n")
# The sum of the table's four bytes (2 + 3 + 5 + 7 = 17 = 11H) and that sum times 3 (33H).
write(os.path.join(WORK, "demo", "main.c"),
      "extern const unsigned char TABLE[4];\n"
      "unsigned char sum(const unsigned char *p, unsigned char n);\n"
      "unsigned char result;\n"
      "unsigned char scaled;\n"
      "void main(void)\n{\n    result = sum(TABLE, 4);\n    scaled = result * 3;\n}\n")
write(os.path.join(WORK, "demo", "util.c"),
      "unsigned char sum(const unsigned char *p, unsigned char n)\n{\n"
      "    unsigned char s = 0;\n    while (n--)\n        s += *p++;\n    return s;\n}\n")
write(os.path.join(WORK, "demo", "table.asm"),
      "$PROCESSOR(q3v0c32)\n\tNAME\tTABLE\n\tPUBLIC\t_TABLE\n\tCSEG\n_TABLE:\tDB\t2, 3, 5, 7\n\tEND\n")
write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=demo/demo.prj\r\n")

# Fixed modification times for the sources: the project's time records are golden.
for d, _, names in os.walk(WORK):
    for n in names:
        os.utime(os.path.join(d, n), (1700000000, 1700000000))
