"""The fixture of the tool_link scenario: a registry store that names the stand-in tool-link
manager as the manager's server and registers the staged sample device files, and a
workspace of two projects a and b on Q3V0A12 without option plug-ins. The stand-in appends
every call it gets to manager.log."""
import os
import sys

WORK = sys.argv[1]
STAGE = os.environ["Q3V_STAGE"]
# The stand-in manager is built beside the staged tree, in the build's tests folder.
MANAGER = os.path.join(os.environ["Q3V_BUILD"], "tests", "fakes", "toolmanager", "fakemanager_full.so")
# One modification time for every file written, so that the function-information file's
# time stamps stay the same from run to run.
STAMP = 1700000000


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    os.utime(path, (STAMP, STAMP))


write(os.path.join(WORK, "registry", "HKEY_CLASSES_ROOT.ini"),
      "; q3v0 registry store\n"
      "[CLSID\\{246D5B1B-1813-4C4D-A08A-95F2253DAB3A}\\InprocServer32]\n"
      f"@={MANAGER}\n")
write(os.path.join(WORK, "registry", "HKEY_LOCAL_MACHINE.ini"),
      "; q3v0 registry store\n"
      "[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.OX]\nName=Q3V0 Series\nDev=Q3V0.OX.DEV\n"
      f"[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.OX.DEV]\nDir={STAGE}/dev\nQ3V0A12=dq3v0a12.q3v\n")
for name in ("a", "b"):
    write(os.path.join(WORK, name, name + ".prj"),
          f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/{name}/\r\nTitle={name}\r\n"
          f"Series=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\nSource1={name}.c\r\n")
    write(os.path.join(WORK, name, name + ".c"), "void main(void) {}\n")
write(os.path.join(WORK, "w.prw"),
      "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=a/a.prj\r\nProject2=b/b.prj\r\n")
