"""The fixture of the converter-message-help scenario: a workspace of one project for
Q3V0A12 in the registry store of a fresh installation, whose option plug-ins are the real
assembler, compiler and linker plug-ins and a copy of the fake plug-in for the converter,
whose rule calls the real converter with a format letter it does not know, so that the
build ends with the converter's F4016 in the output window."""
import os
import shutil
import sys

WORK = sys.argv[1]
STAGE = os.environ["Q3V_STAGE"]
FAKE = os.path.join(os.environ["Q3V_BUILD"], "tests", "fakes", "fakeplugin", "fakeplugin.so")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from installed_store import installed_store  # noqa: E402

os.makedirs(os.path.join(WORK, "lib"), exist_ok=True)
shutil.copy(FAKE, os.path.join(WORK, "lib", "q_oc.so"))
write(os.path.join(WORK, "lib", "q_oc.tbl"),
      "desc 1 2 1 0 520 lmf\nexe ocq3v0\ntext 9 demo.hex\n"
      "text 6 demo.hex : demo.lmf%n%tocq3v0 demo.lmf -nu -kZ\n")
installed_store(os.path.join(WORK, "registry"),
                tools=[f"{STAGE}/lib/ccq3v0p.so", f"{STAGE}/lib/raq3v0p.so",
                       f"{STAGE}/lib/lkq3v0p.so", f"{WORK}/lib/q_oc.so"])
write(os.path.join(WORK, "demo", "demo.prj"),
      f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/demo/\r\nTitle=demo\r\n"
      "Series=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\nSource1=main.c\r\n"
      "[Options.CCQ3V0 0]\r\nVersion=370\r\n"
      f"Startup={STAGE}/lib/s0l.rel\r\nLibrary1=cl0.lib\r\nLibrary2=cl0f.lib\r\n"
      "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=demo.lmf\r\nP0=demo.map\r\n")
write(os.path.join(WORK, "demo", "main.c"),
      "unsigned char result;\nvoid main(void)\n{\n    result = 42;\n}\n")
write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=demo/demo.prj\r\n")

# Fixed modification times for the sources: the project's time records are golden.
for d, _, names in os.walk(WORK):
    for n in names:
        os.utime(os.path.join(d, n), (1700000000, 1700000000))
