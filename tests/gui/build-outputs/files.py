"""The fixture of the build-outputs scenario: one workspace of five projects for Q3V0A12 with
the real compiler, assembler, linker and converter plug-ins. "victim" names its own source
main.c as the linker's load module; "makefile" names main.c as its makefile; "dollar" holds
the sources x$(CC).c and a$(touch X).c; "hash" holds a#b.c; "letter" names a letter in another folder as its load module;
"map" names its source util.c as the linker's link map.
untouched.py reports what became of the victims."""
import os
import sys

WORK = sys.argv[1]
STAGE = os.environ["Q3V_STAGE"]


def write(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)


store = ["; q3v0 registry store", "[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.OX]", "Name=Q3V0 Series",
         "Dev=Q3V0.OX.DEV", f"Tool1={STAGE}/lib/ccq3v0p.so", f"Tool2={STAGE}/lib/raq3v0p.so",
         f"Tool3={STAGE}/lib/lkq3v0p.so", f"Tool4={STAGE}/lib/ocq3v0p.so",
         "[SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.OX.DEV]", f"Dir={STAGE}/dev", "Q3V0A12=dq3v0a12.q3v"]
write(os.path.join(WORK, "registry", "HKEY_LOCAL_MACHINE.ini"), "\n".join(store) + "\n")

MAIN = ("unsigned char twice(unsigned char v);\nunsigned char r;\n"
        "void main(void)\n{\n    r = twice(21);\n}\n")
UTIL = "unsigned char twice(unsigned char v)\n{\n    return (unsigned char)(v + v);\n}\n"


def project(name, sources, options=""):
    lines = "".join(f"Source{i}={s}\r\n" for i, (s, _) in enumerate(sources, 1))
    for s, text in sources:
        write(os.path.join(WORK, name, s), text)
    write(os.path.join(WORK, name, name + ".prj"),
          f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/{name}/\r\nTitle={name}\r\n"
          f"Series=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\n{lines}"
          "[Options.CCQ3V0 0]\r\nVersion=370\r\n"
          f"Startup={STAGE}/lib/s0l.rel\r\nLibrary1=cl0.lib\r\n"
          "[Options.OCQ3V0 0]\r\nVersion=200\r\nO0=demo.hex\r\n" + options)


LINK = "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=demo.lmf\r\n"
project("victim", [("main.c", MAIN), ("util.c", UTIL)],
        "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=main.c\r\n")
project("makefile", [("main.c", MAIN), ("util.c", UTIL)], LINK + "[Tools]\r\nMakeFile=main.c\r\n")
project("dollar", [("x$(CC).c", MAIN), ("a$(touch X).c", UTIL)], LINK)
project("hash", [("main.c", MAIN), ("a#b.c", UTIL)], LINK)
project("letter", [("main.c", MAIN), ("util.c", UTIL)],
        f"[Options.LKQ3V0 0]\r\nVersion=200\r\nO0={WORK}/letters/letter.txt\r\n")
write(os.path.join(WORK, "letters", "letter.txt"), "Dear reader,\n")
project("map", [("main.c", MAIN), ("util.c", UTIL)], LINK + "P=1\r\nP0=util.c\r\n")

write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\n[G1]\r\n"
      "Project1=victim/victim.prj\r\nProject2=makefile/makefile.prj\r\n"
      "Project3=dollar/dollar.prj\r\nProject4=hash/hash.prj\r\n"
      "Project5=letter/letter.prj\r\nProject6=map/map.prj\r\n")
write(os.path.join(WORK, "untouched.py"),
      "import os, sys\n"
      "for f, want in [('victim/main.c', %r), ('makefile/main.c', %r), ('letters/letter.txt',"
      " 'Dear reader,\\n'), ('hash/a#b.c', %r), ('map/util.c', %r)]:\n"
      "    got = open(f).read()\n"
      "    print(f, 'unchanged' if got == want else 'CHANGED')\n"
      "print('dollar: X', 'made' if os.path.exists('dollar/X') or os.path.exists('X') else 'not made')\n"
      "print('dollar: hex', 'built' if os.path.exists('dollar/demo.hex') else 'missing')\n"
      % (MAIN, MAIN, UTIL, UTIL))
for d, _, names in os.walk(WORK):
    for n in names:
        os.utime(os.path.join(d, n), (1700000000, 1700000000))
