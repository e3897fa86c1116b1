"""The fixture of the project_window scenario: a workspace of three projects (group G1: a and
b on Q3V0A12; group G2: c of the other family's M4J2 series) in a registry store that
registers the staged sample device files and copies of the fake plug-in per series. Project a
has two sources with functions (the function-information file) that include a.h (the
dependency file), a project-related map and an other file; d is a project file outside the
workspace, to be dropped on group G1."""
import os
import shutil
import sys

WORK = sys.argv[1]
STAGE = os.environ["Q3V_STAGE"]
FAKE = os.path.join(os.environ["Q3V_BUILD"], "tests", "fakes", "fakeplugin", "fakeplugin.so")
STAMP = 1700000000

OWN = [
    ("q_cc", "desc 1 0 1 0 520 c\nmenu 3 1 ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝ(&C)...\ntext 9 %B.rel\n"),
    ("q_lk", "desc 1 1 1 1 520 rel\nmenu 3 1 ﾘﾝｶ･ｵﾌﾟｼｮﾝ(&L)...\ntext 9 prog.lmf\n"),
]
OTHER = [
    ("m_cc", "desc 1 0 1 0 520 c\nmenu 3 1 ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝ(&C)...\ntext 9 %B.o\n"),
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


def project(name, key, device, sources, extra=""):
    src = "".join(f"Source{i}={s}\r\n" for i, s in enumerate(sources, 1))
    write(os.path.join(WORK, name, name + ".prj"),
          f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/{name}/\r\nTitle={name}\r\n"
          f"Series={key}\r\nDevice={device}\r\n[SrcFile]\r\n{src}{extra}")
    for s in sources:
        write(os.path.join(WORK, name, s), "#include \"a.h\"\nvoid main(void) {}\n")


store = ["; q3v0 registry store"]
store += series("Q3V0.OX", "Q3V0 Series", "Q3V0A12", "dq3v0a12.q3v", OWN)
store += series("M4J2.OX", "M4J2 Series", "M4J2B48", "dq3v0b48.q3v", OTHER)
write(os.path.join(WORK, "registry", "HKEY_LOCAL_MACHINE.ini"), "\n".join(store) + "\n")
project("a", "Q3V0.OX", "Q3V0A12", ["a.c", "util.c"],
        "[IncFile]\r\nInclude1=a.h\r\n[OtherFile]\r\nOther1=メモ.txt\r\n")
write(os.path.join(WORK, "a", "a.h"), "int helper(void);\n")
write(os.path.join(WORK, "a", "メモ.txt"), "note\n")
write(os.path.join(WORK, "a", "a.sdb"),
      "[SdbInfo]\r\nVer=5\r\n[a.c]\r\nT=0\r\n1=a.h\r\n[util.c]\r\nT=0\r\n1=a.h\r\n")
project("b", "Q3V0.OX", "Q3V0A12", ["b.c"])
project("c", "M4J2.OX", "M4J2B48", ["c.c"])
project("d", "Q3V0.OX", "Q3V0A12", ["d.c"])
write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\nSystem2=G2\r\n[G1]\r\n"
      "Project1=a/a.prj\r\nProject2=b/b.prj\r\n[G2]\r\nProject1=c/c.prj\r\n")
write(os.path.join(WORK, "w.fni"),
      f"[SrcFileName]\r\n{WORK}/a/a.c,{STAMP}\r\n{WORK}/a/util.c,{STAMP}\r\n\r\n"
      f"[Function]\r\nmain,{WORK}/a/a.c,2\r\nsetup,{WORK}/a/a.c,9\r\n"
      f"helper,{WORK}/a/util.c,4\r\n\r\n")
