"""The fixture of the add_new_project scenario: a workspace "w" of one project a (group G1,
device Q3V0A12) in the registry store of a fresh installation (the series "Q3V0 Series" and
the installed sample device files), its option plug-ins replaced by copies of the fake
plug-in: a C-like source tool, a linker and a converter. No debugger is registered. The
folder src holds n.c, the source the wizard's source step adds to the new project."""
import os
import shutil
import sys

WORK = sys.argv[1]
STAGE = os.environ["Q3V_STAGE"]
FAKE = os.path.join(os.environ["Q3V_BUILD"], "tests", "fakes", "fakeplugin", "fakeplugin.so")
STAMP = 1700000000

PLUGINS = [
    ("q_cc", "desc 1 0 1 0 520 c\nmenu 3 1 ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝ(&C)...\ntext 9 %B.rel\n"),
    ("q_lk", "desc 1 1 1 1 520 rel\ntext 9 prog.lmf\n"),
    ("q_oc", "desc 1 2 1 1 520 lmf\ntext 9 prog.hex\n"),
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    os.utime(path, (STAMP, STAMP))


sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from installed_store import installed_store  # noqa: E402

os.makedirs(os.path.join(WORK, "lib"), exist_ok=True)
for plugin, table in PLUGINS:
    shutil.copy(FAKE, os.path.join(WORK, "lib", plugin + ".so"))
    write(os.path.join(WORK, "lib", plugin + ".tbl"), table)
installed_store(os.path.join(WORK, "registry"),
                tools=[f"{WORK}/lib/{plugin}.so" for plugin, _ in PLUGINS])
write(os.path.join(WORK, "a", "a.prj"),
      f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/a/\r\nTitle=a\r\n"
      "Series=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\nSource1=a.c\r\n")
write(os.path.join(WORK, "a", "a.c"), "void main(void) {}\n")
write(os.path.join(WORK, "src", "n.c"), "void main(void) {}\n")
write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=a/a.prj\r\n")
