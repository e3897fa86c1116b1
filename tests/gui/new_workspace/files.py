"""The fixture of the new_workspace scenario: the registry store of a fresh installation
(the series "Q3V0 Series" with the installed sample device files and the option plug-ins),
to which a debugger's setup has added "Debugger1", the bus's debugger stand-in. The work
folder holds main.c, the one source the wizard's source step adds; the wizard makes the
workspace "ws" with its project in the subfolder "ws"."""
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

installed_store(os.path.join(WORK, "registry"), values=[
    ("SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.OX", "Debugger1",
     f"{STAGE}/bin/q3vbus | ﾃﾞﾊﾞｯｶﾞ･ｽﾀﾝﾄﾞｲﾝ")])

# The program: 6 times 7 into `answer`, which the simulator reads back after the build.
write(os.path.join(WORK, "src", "main.c"),
      "unsigned char answer;\n"
      "unsigned char times(unsigned char a, unsigned char b)\n{\n"
      "    unsigned char r = 0;\n    while (b--)\n        r += a;\n    return r;\n}\n"
      "void main(void)\n{\n    answer = times(6, 7);\n}\n")

for d, _, names in os.walk(WORK):
    for n in names:
        os.utime(os.path.join(d, n), (1700000000, 1700000000))
