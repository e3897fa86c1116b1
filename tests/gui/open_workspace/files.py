"""The fixture of the open_workspace scenario: a workspace of three projects (group G1: a and
b on Q3V0A12; group G2: c of the other family's M4J2 series) in a registry store that
registers the staged sample device files and, per series, copies of the fake plug-in: a
C-like and an assembler-like source tool, a linker making the first goal, a converter the
second, and for the other family a real-time OS plug-in."""
import os
import shutil
import sys

WORK = sys.argv[1]
STAGE = os.environ["Q3V_STAGE"]
# The fake plug-in is built beside the staged tree, in the build's tests folder.
FAKE = os.path.join(os.environ["Q3V_BUILD"], "tests", "fakes", "fakeplugin", "fakeplugin.so")
# One modification time for every file written, so that the function-information file's
# time stamps stay the same from run to run.
STAMP = 1700000000

OWN = [
    ("q_cc", "desc 1 0 1 0 520 c\nmenu 3 1 ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝ(&C)...\nmenu 1 2 ｺﾝﾊﾟｲﾙ(&M)\n"
             "menu 4 3 ｺﾝﾊﾟｲﾗのﾍﾙﾌﾟ(&C)\ntext 9 %B.rel\n"),
    ("q_asm", "desc 1 0 1 0 520 asm\nmenu 3 1 ｱｾﾝﾌﾞﾗ･ｵﾌﾟｼｮﾝ(&A)...\nmenu 4 3 ｺﾝﾊﾟｲﾗのﾍﾙﾌﾟ(&C)\n"
              "text 9 %B.rel\n"),
    ("q_lk", "desc 1 1 1 1 520 rel\nmenu 3 1 ﾘﾝｶ･ｵﾌﾟｼｮﾝ(&L)...\nmenu 2 2 ﾘﾝｸ順序(&O)...\n"
             "menu 0 3 ﾏｯﾌﾟを開く(&P)\ntext 9 prog.lmf\n"),
    ("q_oc", "desc 1 2 1 1 520 lmf\nmenu 3 1 ｺﾝﾊﾞｰﾀ･ｵﾌﾟｼｮﾝ(&V)...\ntext 9 prog.hex\n"),
]
OTHER = [
    ("m_cc", "desc 1 0 1 0 520 c\nmenu 3 1 ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝ(&C)...\ntext 9 %B.o\n"),
    ("m_asm", "desc 1 0 1 0 520 s\nmenu 3 1 ｱｾﾝﾌﾞﾗ･ｵﾌﾟｼｮﾝ(&A)...\ntext 9 %B.o\n"),
    ("m_lk", "desc 1 1 1 1 520 o\nmenu 3 1 ﾘﾝｶ･ｵﾌﾟｼｮﾝ(&L)...\ntext 9 prog.abs\n"),
    ("m_oc", "desc 1 2 1 1 520 abs\nmenu 3 1 ｺﾝﾊﾞｰﾀ･ｵﾌﾟｼｮﾝ(&V)...\ntext 9 prog.mot\n"),
    ("m_os", "desc 1 0 2 0 520 cfg\nmenu 3 1 OSの設定(&O)\n"),
]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    os.utime(path, (STAMP, STAMP))


def series(key, name, device, file, plugins):
    lines = [f"[SOFTWARE\\KAV Tools\\KAVDEV\\{key}]", f"Name={name}", f"Dev={key}.DEV"]
    for n, (plugin, table) in enumerate(plugins, 1):
        os.makedirs(os.path.join(WORK, "lib"), exist_ok=True)
        shutil.copy(FAKE, os.path.join(WORK, "lib", plugin + ".so"))
        write(os.path.join(WORK, "lib", plugin + ".tbl"), table)
        lines.append(f"Tool{n}={WORK}/lib/{plugin}.so")
    lines += [f"[SOFTWARE\\KAV Tools\\KAVDEV\\{key}.DEV]", f"Dir={STAGE}/dev", f"{device}={file}"]
    return lines


def project(name, key, device):
    write(os.path.join(WORK, name, name + ".prj"),
          f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/{name}/\r\nTitle={name}\r\n"
          f"Series={key}\r\nDevice={device}\r\n[SrcFile]\r\nSource1={name}.c\r\n")
    write(os.path.join(WORK, name, name + ".c"), "void main(void) {}\n")


store = ["; q3v0 registry store"]
store += series("Q3V0.OX", "Q3V0 Series", "Q3V0A12", "dq3v0a12.q3v", OWN)
store += series("M4J2.OX", "M4J2 Series", "M4J2B48", "dq3v0b48.q3v", OTHER)
write(os.path.join(WORK, "registry", "HKEY_LOCAL_MACHINE.ini"), "\n".join(store) + "\n")
project("a", "Q3V0.OX", "Q3V0A12")
project("b", "Q3V0.OX", "Q3V0A12")
project("c", "M4J2.OX", "M4J2B48")
write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\nSystem2=G2\r\n[G1]\r\n"
      "Project1=a/a.prj\r\nProject2=b/b.prj\r\n[G2]\r\nProject1=c/c.prj\r\n")
