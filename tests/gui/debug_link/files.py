"""The fixture of the debug_link scenario: a workspace with one project "demo" for Q3V0A12 in
a registry store that registers the staged device files, the real assembler, compiler and
linker plug-ins and a copy of the fake plug-in for the converter (as build_project has them),
one debugger of the series (the bus's debugger stand-in, which the project does not name yet)
and the help folder of the staged tree. errs.txt is the error list a debugger hands over:
its first line naming an existing file with an error is its third.
dbglog.py, run by the scenario, prints what the stand-in received (the load-module and the
project messages), the load-module record and the analysis record, then ends the stand-in.
The registered debugger is debugger-gate, which holds the stand-in back until the scenario
runs open_gate.py: so the Debug that starts it never finds its record, and the next Debug
always does, however the machine's load shares out the time (the two talk through named
pipes in the temporary folder, gone when the gate is through)."""
import os
import shutil
import sys

WORK = sys.argv[1]
STAGE = os.environ["Q3V_STAGE"]
FAKE = os.path.join(os.environ["Q3V_BUILD"], "tests", "fakes", "fakeplugin", "fakeplugin.so")


def write(path, text, mode=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    if mode:
        os.chmod(path, mode)


sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from installed_store import installed_store  # noqa: E402

os.makedirs(os.path.join(WORK, "lib"), exist_ok=True)
shutil.copy(FAKE, os.path.join(WORK, "lib", "q_oc.so"))
write(os.path.join(WORK, "lib", "q_oc.tbl"),
      "desc 1 2 1 0 520 lmf\nexe ocq3v0\ntext 9 demo.hex\n"
      "text 6 demo.hex : demo.lmf%n%tocq3v0 demo.lmf -nu\n")
installed_store(os.path.join(WORK, "registry"),
                tools=[f"{STAGE}/lib/ccq3v0p.so", f"{STAGE}/lib/raq3v0p.so",
                       f"{STAGE}/lib/lkq3v0p.so", f"{WORK}/lib/q_oc.so"],
                values=[("SOFTWARE\\KAV Tools\\KAVDEV\\Q3V0.OX", "Debugger1",
                         f"{WORK}/debugger-gate | ﾃﾞﾊﾞｯｶﾞ･ｽﾀﾝﾄﾞｲﾝ"),
                        ("SOFTWARE\\KAV Tools\\Orvex", "HelpDir", f"{STAGE}/help")])

write(os.path.join(WORK, "demo", "demo.prj"),
      f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/demo/\r\nTitle=demo\r\n"
      "Series=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\n"
      "Source1=main.c\r\nSource2=util.c\r\nSource3=table.asm\r\n"
      "[Options.CCQ3V0 0]\r\nVersion=370\r\n"
      f"Startup={STAGE}/lib/s0l.rel\r\nLibrary1=cl0.lib\r\nLibrary2=cl0f.lib\r\n"
      "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=demo.lmf\r\nP0=demo.map\r\n")
write(os.path.join(WORK, "demo", "main.c"),
      "extern const unsigned char TABLE[4];\n"
      "unsigned char sum(const unsigned char *p, unsigned char n);\n"
      "unsigned char result;\n"
      "void main(void)\n{\n    result = sum(TABLE, 4);\n}\n")
write(os.path.join(WORK, "demo", "util.c"),
      "unsigned char sum(const unsigned char *p, unsigned char n)\n{\n"
      "    unsigned char s = 0;\n    while (n--)\n        s += *p++;\n    return s;\n}\n")
write(os.path.join(WORK, "demo", "table.asm"),
      "$PROCESSOR(q3v0a12)\n\tNAME\tTABLE\n\tPUBLIC\t_TABLE\n\tCSEG\n_TABLE:\tDB\t2, 3, 5, 7\n\tEND\n")
write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\n[G1]\r\nProject1=demo/demo.prj\r\n")

write(os.path.join(WORK, "errs.txt"),
      "debugger error list\n"
      "demo/gone.c(4): E0301: Syntax error\n"
      "demo/util.c(5): E0301: Syntax error\n"
      "demo/main.c(6): F0004: x\n")

write(os.path.join(WORK, "break_util.py"),
      "import os\n"
      "with open('demo/util.c', 'a') as f:\n"
      "    f.write('int broken(void) { return 1 +; }\\n')\n"
      "os.utime('demo/util.c', (2000000000, 2000000000))\n")

GATE = ("import os, tempfile\n"
        "def pipes():\n"
        "    paths = [os.path.join(tempfile.gettempdir(), 'debugger-' + n) for n in ('go', 'ready')]\n"
        "    for p in paths:\n"
        "        try:\n"
        "            os.mkfifo(p)\n"
        "        except FileExistsError:\n"
        "            pass\n"
        "    return paths\n")
write(os.path.join(WORK, "debugger-gate"),
      "#!/usr/bin/env python3\n" + GATE +
      "import subprocess, sys\n"
      "go, ready = pipes()\n"
      "with open(go) as f:\n"
      "    f.read()\n"
      "# In the background the stand-in's start returns once its record is published.\n"
      f"r = subprocess.run([{os.path.join(STAGE, 'bin', 'q3vbus')!r}] + sys.argv[1:] + ['--background'])\n"
      "with open(ready, 'w') as f:\n"
      "    f.write(str(r.returncode))\n", 0o755)
write(os.path.join(WORK, "open_gate.py"),
      GATE +
      "go, ready = pipes()\n"
      "with open(go, 'w') as f:\n"
      "    f.write('go')\n"
      "with open(ready) as f:\n"
      "    status = f.read()\n"
      "for p in (go, ready):\n"
      "    os.remove(p)\n"
      "print('the stand-in is listening' if status == '0' else 'the stand-in failed: ' + status)\n")

write(os.path.join(WORK, "dbglog.py"),
      "import os, signal, struct\n"
      "runtime = os.path.join(os.environ['XDG_RUNTIME_DIR'], 'q3v0')\n"
      "def record(name):\n"
      "    try:\n"
      "        with open(os.path.join(runtime, name), 'rb') as f:\n"
      "            return f.read()\n"
      "    except OSError:\n"
      "        return None\n"
      "# The raise requests are posted, so they may come before or after a sent message.\n"
      "with open('dbg.log', encoding='utf-8') as f:\n"
      "    for line in f:\n"
      "        if line.split()[1] in ('0x9E1', '0x9E5', '0x9DD'):\n"
      "            print('debugger:', line.rstrip())\n"
      "os.remove('dbg.log')\n"
      "lmf = record('PIP_LmfName.mem')\n"
      "print('PIP_LmfName.mem:', lmf.split(b'\\0')[0].decode() if lmf else None)\n"
      "pelk = record('PIP_PelkInfo.mem')\n"
      "print('PIP_PelkInfo.mem:', len(pelk), struct.unpack('<II', pelk[:8]) if pelk else None)\n"
      "src = record('PIP_SrcPath.mem')\n"
      "print('PIP_SrcPath.mem:', src.split(b'\\0')[0].decode() if src else None)\n"
      "ice = record('PIP_QuibHwnd.mem')\n"
      "if ice:\n"
      "    os.kill(struct.unpack('<I', ice[264:268])[0], signal.SIGTERM)\n")

for d, _, names in os.walk(WORK):
    for n in names:
        os.utime(os.path.join(d, n), (1700000000, 1700000000))
