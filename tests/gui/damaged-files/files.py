"""The fixture of the damaged-files scenario: a registry store of one series served by the
fake plug-in, a good project a, a project file that is binary (bad) and one cut short inside
its source list (cut); a workspace naming all three, a workspace file that is binary and one
written in CP932 and cut short. None of the damaged files may change or get a backup: the
scenario's goldens list every file the run wrote, and none of these is among them."""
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


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data.encode("utf-8") if isinstance(data, str) else data)
    os.utime(path, (STAMP, STAMP))


lines = ["; q3v0 registry store", "[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.OX]", "Name=Q3V0 Series",
         "Dev=Q3V0.OX.DEV"]
for n, (plugin, table) in enumerate(OWN, 1):
    os.makedirs(os.path.join(WORK, "lib"), exist_ok=True)
    shutil.copy(FAKE, os.path.join(WORK, "lib", plugin + ".so"))
    write(os.path.join(WORK, "lib", plugin + ".tbl"), table)
    lines.append(f"Tool{n}={WORK}/lib/{plugin}.so")
lines += ["[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.OX.DEV]", f"Dir={STAGE}/dev", "Q3V0A12=dq3v0a12.q3v"]
write(os.path.join(WORK, "registry", "HKEY_LOCAL_MACHINE.ini"), "\n".join(lines) + "\n")

write(os.path.join(WORK, "a", "a.prj"),
      f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/a/\r\nTitle=a\r\nSeries=Q3V0.OX\r\n"
      "Device=Q3V0A12\r\n[SrcFile]\r\nSource1=a.c\r\n")
write(os.path.join(WORK, "a", "a.c"), "void main(void) {}\n")
# A picture saved under the project's name: not text at all.
write(os.path.join(WORK, "bad", "bad.prj"),
      b"\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR\x00\x00\x00\x10\x00\x00\x00\x10\x08\x02\x00\x00\x00")
# Cut inside its source list, in CP932 (the title), so that reading it would convert it.
write(os.path.join(WORK, "cut", "cut.prj"),
      f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/cut/\r\n".encode() +
      "Title=ﾃｽﾄ\r\nSeries=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\nSource1=one.c\r\nSour"
      .encode("cp932"))
write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=a/a.prj\r\n"
      "Project2=bad/bad.prj\r\nProject3=cut/cut.prj\r\n")
write(os.path.join(WORK, "binary.prw"), bytes(range(256)))
write(os.path.join(WORK, "cut.prw"),
      "[System]\r\nSystem1=ｸﾞﾙｰﾌﾟ\r\n[ｸﾞﾙｰﾌﾟ]\r\nProject1=a/a.prj\r\nProj".encode("cp932"))
