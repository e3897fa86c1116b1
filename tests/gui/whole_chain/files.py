"""The fixture of the whole_chain scenario: one project of C, assembler and structured-assembler
sources on a device of the project's own, a copy of the Q3V0A12 description under the chip
name Q3V0Z12 in "demo/my dev/" (a blank in its path), so every tool finds it by "-y" only;
it is registered by its full path on top of the installed store (a fresh installation's
series, devices and seven option plug-ins).
main.c includes cfg.h, calls add_biased of util.asm (which includes ports.inc) and count_big
of calc.s, and stores the three results in a global area. The project file holds every
tool's debug set except the object converter's and the librarian's, which the scenario sets on
their sheets; the release sets are complete."""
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


DEMO = os.path.join(WORK, "demo")
DEVICE = os.path.join(DEMO, "my dev", "dq3v0z12.q3v")
os.makedirs(os.path.dirname(DEVICE), exist_ok=True)
with open(os.path.join(STAGE, "dev", "dq3v0a12.q3v"), "rb") as f:
    device = f.read().replace(b"Q3V0A12", b"Q3V0Z12")
with open(DEVICE, "wb") as f:
    f.write(device)
for d in ("obj", "out", "lst", "lib"):
    os.makedirs(os.path.join(DEMO, d), exist_ok=True)

installed_store(os.path.join(WORK, "registry"),
                values=[("SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.DEV", "Q3V0Z12", DEVICE)])


def option_sets(mode):
    """One option set of each tool for a build mode, every output in its own folder; the
    debug mode leaves the converter's and the librarian's sets to the sheets."""
    m = f" {mode}]\r\n"
    t = f"[Options.CCQ3V0{m}Version=370\r\n"
    t += f"Startup={STAGE}/lib/s0l.rel\r\nLibrary1=cl0.lib\r\n"
    t += "Outobjectcmb0=obj/\r\nOutasmsrcchk=1\r\nOutasmsrc=1158\r\nOutasmsrccmb0=obj/\r\n"
    t += "Outasmoptall=1\r\n"
    t += f"[Options.RAQ3V0{m}Version=200\r\nO0=obj/\r\nEtcetera0=-c____a\r\n"
    t += "RA_OPT=-oobj/ " + ("" if mode == 0 else "-ng -nga ") + "-c____a\r\n"
    t += f"[Options.STQ3V0{m}Version=200\r\nO0=obj/\r\n"
    t += f"[Options.LKQ3V0{m}Version=200\r\nO0=out/demo.lmf\r\n"
    t += "P=1\r\nP0=out/demo.map\r\nKP=1\r\nKL=1\r\n"
    if mode == 0:
        t += f"[Options.LCNVQ3V0{m}Version=200\r\nLCNV_GO=1\r\nO0=lst/\r\n"
    else:
        t += f"[Options.LBQ3V0{m}Version=200\r\nLIBNAME0=lib/demo.lib\r\nLIST=1\r\nPUB=1\r\n"
        t += f"[Options.OCQ3V0{m}Version=200\r\nO0=out/demo.hex\r\n"
    return t


write(os.path.join(DEMO, "demo.prj"),
      f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={DEMO}/\r\nTitle=demo\r\n"
      "Series=Q3V0.OX\r\nDevice=Q3V0Z12\r\n[SrcFile]\r\n"
      "Source1=main.c\r\nSource2=util.asm\r\nSource3=calc.s\r\n" + option_sets(0) + option_sets(1))
write(os.path.join(DEMO, "cfg.h"), "#define SCALE 3\n")
# results[0]: the sum of the table plus the bias of ports.inc (1+2+...+8 + 5 = 41 = 29H);
# results[1]: how many bytes of calc.s's table are 80H or above (3); results[2]: the sum
# times SCALE (7BH).
write(os.path.join(DEMO, "main.c"),
      '#include "cfg.h"\n'
      "unsigned char add_biased(const unsigned char *p, unsigned char n);\n"
      "unsigned char count_big(void);\n"
      "const unsigned char table[8] = {1, 2, 3, 4, 5, 6, 7, 8};\n"
      "unsigned char results[3];\n"
      "void main(void)\n"
      "{\n"
      "    results[0] = add_biased(table, 8);\n"
      "    results[1] = count_big();\n"
      "    results[2] = results[0] * SCALE;\n"
      "}\n")
write(os.path.join(DEMO, "ports.inc"), "; The value added to every sum.\nBIAS\tEQU\t5\n")
write(os.path.join(DEMO, "util.asm"),
      "; unsigned char add_biased(const unsigned char *p, unsigned char n): the sum\n"
      "; of n bytes plus BIAS. p comes in AX, n on the stack; the result goes in C.\n"
      "$INCLUDE(ports.inc)\n"
      "\tNAME\tUTIL\n\tPUBLIC\t_add_biased\n\tCSEG\n"
      "_add_biased:\n"
      "\tPUSH\tHL\n\tPUSH\tAX\n\tMOVW\tAX, SP\n\tMOVW\tHL, AX\n\tMOV\tA, [HL+6]\n"
      "\tMOV\tB, A\n\tPOP\tHL\n\tMOV\tA, #BIAS\n"
      "LOOP:\tADD\tA, [HL]\n\tINCW\tHL\n\tDBNZ\tB, $LOOP\n"
      "\tMOV\tC, A\n\tPOP\tHL\n\tRET\n\tEND\n")
write(os.path.join(DEMO, "calc.s"),
      "; unsigned char count_big(void): how many bytes of the table are 80H or above,\n"
      "; returned in C.\n"
      "\tNAME\tCALC\n\tPUBLIC\t_count_big\n\tDSEG\tSADDR\nI:\tDS\t1\n\tCSEG\n"
      "_count_big:\n"
      "\tPUSH\tHL\n\tHL = #TABLE\n\tC = #0 (A)\n"
      "\tfor (I = #0; I < #8; I++)\n"
      "\t\tA = [HL]\n\t\tif (A >= #80H)\n\t\t\tC++\n\t\tendif\n\t\tHL++\n\tnext\n"
      "\tPOP\tHL\n\tRET\n"
      "TABLE:\tDB\t080H, 7FH, 0FFH, 01H, 0C0H, 10H, 20H, 30H\n\tEND\n")
write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=demo/demo.prj\r\n")

# Fixed modification times for the sources: the project's time records are golden.
for d, _, names in os.walk(WORK):
    for n in names:
        os.utime(os.path.join(d, n), (1700000000, 1700000000))
