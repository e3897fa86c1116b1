"""The fixture of project-context-commands: a workspace of three projects in a machine store
that registers the staged sample device files and copies of the fake plug-in. Group G1 holds
a and b of the Q3V0 series; group G2 holds c of the other family's M4J2 series, whose
compiler follows the version-5 build interface and reports c.dir as its project-related file
of input type 5, with a link directive generator beside it; e of the same family has the
same generator and related file, but its compiler follows an older interface."""
import os
import shutil
import sys

WORK = sys.argv[1]
STAGE = os.environ["Q3V_STAGE"]
FAKE = os.path.join(os.environ["Q3V_BUILD"], "tests", "fakes", "fakeplugin", "fakeplugin.so")
STAMP = 1700000000
GENERATOR = "desc 0 0 0 0 500 dir\nmenu 3 7 ﾘﾝｸﾃﾞｨﾚｸﾃｨﾌﾞｼﾞｪﾈﾚｰﾀの起動(&K)\n"


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    os.utime(path, (STAMP, STAMP))


def series(key, name, device, plugins):
    lines = [f"[SOFTWARE\\KAV Tools\\KAVDEV\\{key}]", f"Name={name}", f"Dev={key}.DEV"]
    for n, (plugin, table) in enumerate(plugins, 1):
        os.makedirs(os.path.join(WORK, "lib"), exist_ok=True)
        shutil.copy(FAKE, os.path.join(WORK, "lib", plugin + ".so"))
        write(os.path.join(WORK, "lib", plugin + ".tbl"), table)
        lines.append(f"Tool{n}={WORK}/lib/{plugin}.so")
    lines += [f"[SOFTWARE\\KAV Tools\\KAVDEV\\{key}.DEV]", f"Dir={STAGE}/dev",
              f"{device}=dq3v0a12.q3v"]
    return lines


def project(name, key, device, extra=""):
    write(os.path.join(WORK, name, name + ".prj"),
          f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/{name}/\r\nTitle={name}\r\n"
          f"Series={key}\r\nDevice={device}\r\n[SrcFile]\r\nSource1={name}.c\r\n{extra}")
    write(os.path.join(WORK, name, name + ".c"), f"#include \"{name}.h\"\nvoid main(void) {{}}\n")
    write(os.path.join(WORK, name, name + ".h"), "int helper(void);\n")
    if key.startswith("M4J2"):
        write(os.path.join(WORK, name, name + ".dir"), "SECTION CODE\n")


store = ["; q3v0 registry store"]
store += series("Q3V0.OX", "Q3V0 Series", "Q3V0A12",
                [("q_cc", "desc 1 0 1 0 520 c\nmenu 3 1 ｺﾝﾊﾟｲﾗ･ｵﾌﾟｼｮﾝ(&C)...\ntext 9 %B.rel\n")])
store += series("M4J2.OX", "M4J2 Series", "M4J2B48",
                [("m_cc", "desc 1 0 1 0 520 c\ntext 9 %B.o\nlist 16 c.dir|5\n"),
                 ("gen_c", GENERATOR)])
store += series("M4J2OLD.OX", "M4J2 Series (old tools)", "M4J2B48",
                [("o_cc", "desc 1 0 1 0 400 c\ntext 9 %B.o\nlist 16 e.dir|5\n"),
                 ("gen_e", GENERATOR)])
# The compiler's include lists: each source includes its project's header.
write(os.path.join(WORK, "lib", "q_cc.inc"), "a.c: a.h\nb.c: b.h\n")
write(os.path.join(WORK, "registry", "HKEY_LOCAL_MACHINE.ini"), "\n".join(store) + "\n")
project("a", "Q3V0.OX", "Q3V0A12")
project("b", "Q3V0.OX", "Q3V0A12")
project("c", "M4J2.OX", "M4J2B48")
project("e", "M4J2OLD.OX", "M4J2B48")
write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\nSystem2=G2\r\n[G1]\r\n"
      "Project1=a/a.prj\r\nProject2=b/b.prj\r\n[G2]\r\nProject1=c/c.prj\r\nProject2=e/e.prj\r\n")
