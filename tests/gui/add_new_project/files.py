"""The fixture of the add_new_project scenario: a workspace "w" of one project a (group G1,
device Q3V0A12) in a registry store that registers the staged sample device files and
copies of the fake plug-in for the series Q3V0.OX: a C-like source tool, a linker and a
converter. No debugger is registered. The folder src holds n.c, the source the wizard's
source step adds to the new project."""
import os
import shutil
import sys

WORK = sys.argv[1]
STAGE = os.environ["Q3V_STAGE"]
FAKE = os.path.join(os.path.dirname(STAGE), "tests", "fakes", "fakeplugin", "fakeplugin.so")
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


store = ["; q3v0 registry store", "[SOFTWARE\\KAV Tools\\KAVDEV\\Project]", "Series1=Q3V0.OX",
         "[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.OX]", "Name=Q3V0 Series", "Dev=Q3V0.OX.DEV"]
os.makedirs(os.path.join(WORK, "lib"), exist_ok=True)
for n, (plugin, table) in enumerate(PLUGINS, 1):
    shutil.copy(FAKE, os.path.join(WORK, "lib", plugin + ".so"))
    write(os.path.join(WORK, "lib", plugin + ".tbl"), table)
    store.append(f"Tool{n}={WORK}/lib/{plugin}.so")
store += ["[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.OX.DEV]", f"Dir={STAGE}/dev",
          "Q3V0A12=DQ3V0A12.Q3V", "Q3V0B48=DQ3V0B48.Q3V"]
write(os.path.join(WORK, "registry", "HKEY_LOCAL_MACHINE.ini"), "\n".join(store) + "\n")
write(os.path.join(WORK, "a", "a.prj"),
      f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/a/\r\nTitle=a\r\n"
      "Series=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\nSource1=a.c\r\n")
write(os.path.join(WORK, "a", "a.c"), "void main(void) {}\n")
write(os.path.join(WORK, "src", "n.c"), "void main(void) {}\n")
write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=a/a.prj\r\n")
