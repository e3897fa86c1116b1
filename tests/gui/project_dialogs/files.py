"""The fixture of the project_dialogs scenario: a workspace of three projects (group G1: a and
b, group G2: c, all on Q3V0A12 of the Q3V0 series) in a registry store that lists two series
(Q3V0 and M4J2) in the device registration's project list, the usages (input types) of the
Q3V0 series for related files, and a copy of the fake plug-in that takes C sources. Project a
has one source; a list file names two more sources relative to its own folder; d is a
project file outside the workspace; old/old.prj is a project file without version, which
the insertion rebuilds through the settings wizard."""
import os
import shutil
import sys

WORK = sys.argv[1]
STAGE = os.environ["Q3V_STAGE"]
FAKE = os.path.join(os.environ["Q3V_BUILD"], "tests", "fakes", "fakeplugin", "fakeplugin.so")
STAMP = 1700000000


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    os.utime(path, (STAMP, STAMP))


def series(key, name, device, file, plugin, table):
    os.makedirs(os.path.join(WORK, "lib"), exist_ok=True)
    shutil.copy(FAKE, os.path.join(WORK, "lib", plugin + ".so"))
    write(os.path.join(WORK, "lib", plugin + ".tbl"), table)
    return [f"[SOFTWARE\\KAV Tools\\KAVDEV\\{key}]", f"Name={name}", f"Dev={key}.DEV",
            f"Tool1={WORK}/lib/{plugin}.so",
            f"[SOFTWARE\\KAV Tools\\KAVDEV\\{key}.DEV]", f"Dir={STAGE}/dev", f"{device}={file}"]


def project(name, sources):
    src = "".join(f"Source{i}={s}\r\n" for i, s in enumerate(sources, 1))
    write(os.path.join(WORK, name, name + ".prj"),
          f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/{name}/\r\nTitle={name}\r\n"
          f"Series=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\n{src}")
    for s in sources:
        write(os.path.join(WORK, name, s), "void main(void) {}\n")


store = ["; q3v0 registry store",
         "[SOFTWARE\\KAV Tools\\KAVDEV\\Project]", "Series1=Q3V0.OX", "Series2=M4J2.OX"]
store += series("Q3V0.OX", "Q3V0 Series", "Q3V0A12", "dq3v0a12.q3v", "q_cc",
                "desc 1 0 1 0 520 c\nmenu 3 1 ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝ(&C)...\n")
store += series("M4J2.OX", "M4J2 Series", "M4J2B48", "dq3v0b48.q3v", "m_cc",
                "desc 1 0 1 0 520 c\n")
store += ["[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.ORVEX]",
          "INP_TYPE2=HEX ﾌｧｲﾙ(*.hex)|ﾍｷｻ･ﾌｧｲﾙ|1|0",
          "INP_TYPE3=ﾏｯﾌﾟ ﾌｧｲﾙ(*.map)|ﾘﾝｸ･ﾏｯﾌﾟ|0|1",
          "INP_TYPE7=ﾒﾓ|ﾒﾓ書き|0|0"]
write(os.path.join(WORK, "registry", "HKEY_LOCAL_MACHINE.ini"), "\n".join(store) + "\n")
project("a", ["a.c"])
project("b", ["b.c"])
project("c", ["c.c"])
project("d", ["d.c"])
write(os.path.join(WORK, "a", "more", "util.c"), "int util(void) { return 1; }\n")
write(os.path.join(WORK, "a", "more", "io.c"), "int io(void) { return 2; }\n")
write(os.path.join(WORK, "a", "more", "srcs.lst"), "util.c\r\nio.c\r\n")
write(os.path.join(WORK, "a", "a.map"), "map\n")
# A project file of an older make without version or project information: only a tool's
# option section.
write(os.path.join(WORK, "old", "old.prj"), "[Option.Q_CC]\r\nLevel=2\r\n")
write(os.path.join(WORK, "old", "old.c"), "int old(void) { return 3; }\n")
write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\nSystem2=G2\r\n[G1]\r\n"
      "Project1=a/a.prj\r\nProject2=b/b.prj\r\n[G2]\r\nProject1=c/c.prj\r\n")
