"""The fixture of the new_workspace scenario: a registry store that registers the series
Q3V0.OX ("Q3V0 Series", devices below Q3V0.OX.DEV) with the four staged sample device files
(their values in upper case, as the device installer writes them), the real compiler,
assembler and linker plug-ins and a copy of the fake plug-in for the converter (as
build_project has them), and "Debugger1" naming the bus's debugger stand-in. The work folder
holds main.c, the one source the wizard's source step adds; the wizard makes the workspace
"ws" with its project in the subfolder "ws"."""
import os
import shutil
import sys

WORK = sys.argv[1]
STAGE = os.environ["Q3V_STAGE"]
FAKE = os.path.join(os.path.dirname(STAGE), "tests", "fakes", "fakeplugin", "fakeplugin.so")


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


store = ["; q3v0 registry store", "[SOFTWARE\\KAV Tools\\KAVDEV\\Project]", "Series1=Q3V0.OX",
         "[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.OX]", "Name=Q3V0 Series", "Dev=Q3V0.OX.DEV"]
os.makedirs(os.path.join(WORK, "lib"), exist_ok=True)
shutil.copy(FAKE, os.path.join(WORK, "lib", "q_oc.so"))
write(os.path.join(WORK, "lib", "q_oc.tbl"),
      "desc 1 2 1 0 520 lmf\nexe ocq3v0\ntext 9 main.hex\n"
      "text 6 main.hex : main.lmf%n%tocq3v0 main.lmf -nu\n")
store += [f"Tool1={STAGE}/lib/ccq3v0p.so", f"Tool2={STAGE}/lib/raq3v0p.so",
          f"Tool3={STAGE}/lib/lkq3v0p.so", f"Tool4={WORK}/lib/q_oc.so",
          f"Debugger1={STAGE}/bin/q3vbus | ﾃﾞﾊﾞｯｶﾞ･ｽﾀﾝﾄﾞｲﾝ"]
store += ["[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.OX.DEV]", f"Dir={STAGE}/dev"]
store += [f"{chip}=D{chip}.Q3V" for chip in ("Q3V0A12", "Q3V0B48", "Q3V0C32", "Q3V0D16")]
write(os.path.join(WORK, "registry", "HKEY_LOCAL_MACHINE.ini"), "\n".join(store) + "\n")

# The program: 6 times 7 into `answer`, which the simulator reads back after the build.
write(os.path.join(WORK, "src", "main.c"),
      "unsigned char answer;\n"
      "unsigned char times(unsigned char a, unsigned char b)\n{\n"
      "    unsigned char r = 0;\n    while (b--)\n        r += a;\n    return r;\n}\n"
      "void main(void)\n{\n    answer = times(6, 7);\n}\n")

for d, _, names in os.walk(WORK):
    for n in names:
        os.utime(os.path.join(d, n), (1700000000, 1700000000))
