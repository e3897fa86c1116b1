"""The fixture of the build_project scenario: a workspace of two projects for Q3V0A12 in the
registry store of a fresh installation (its series and sample device files), whose option
plug-ins are the real assembler, compiler and linker plug-ins (raq3v0p, ccq3v0p, lkq3v0p) and
a copy of the fake plug-in for the converter, whose rule calls the real converter. Project "demo" holds main.c (including cfg.h), util.c and
table.asm; the environment writes its makefile from the rules, the linker taking the start-up
module and the standard libraries the compiler's options chose, and the load module and map
names the linker's options give.
Project "stop" runs, before its build, its own command "./forktool": a tool that forks a
grandchild and waits, so that Stop has two processes to end; both write their process ids
to stop/pids."""
import os
import shutil
import sys

WORK = sys.argv[1]
STAGE = os.environ["Q3V_STAGE"]
FAKE = os.path.join(os.environ["Q3V_BUILD"], "tests", "fakes", "fakeplugin", "fakeplugin.so")

# The plug-ins' rules call the real tools by name (they are on PATH); %I is the rule's
# input (the source's includes, the linker's objects).
TOOLS = [
    ("q_oc", "desc 1 2 1 0 520 lmf\nexe ocq3v0\ntext 9 demo.hex\n"
             "text 6 demo.hex : demo.lmf%n%tocq3v0 demo.lmf -nu\n"),
]


def write(path, text, mode=None):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="") as f:
        f.write(text)
    if mode:
        os.chmod(path, mode)


sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from installed_store import installed_store  # noqa: E402

os.makedirs(os.path.join(WORK, "lib"), exist_ok=True)
for plugin, table in TOOLS:
    shutil.copy(FAKE, os.path.join(WORK, "lib", plugin + ".so"))
    write(os.path.join(WORK, "lib", plugin + ".tbl"), table)
# The assembler's, compiler's and linker's options come from the real plug-ins.
installed_store(os.path.join(WORK, "registry"),
                tools=[f"{STAGE}/lib/ccq3v0p.so", f"{STAGE}/lib/raq3v0p.so",
                       f"{STAGE}/lib/lkq3v0p.so", f"{WORK}/lib/q_oc.so"])


def project(name, sources, before="", options=""):
    lines = "".join(f"Source{i}={s}\r\n" for i, s in enumerate(sources, 1))
    if before:
        lines += f"[BuildBefore-AfterCmd]\r\nBefore1={before}\r\n"
    write(os.path.join(WORK, name, name + ".prj"),
          f"[VorazorOvazeri]\r\nVersion=5.00\r\nPath={WORK}/{name}/\r\nTitle={name}\r\n"
          f"Series=Q3V0.OX\r\nDevice=Q3V0A12\r\n[SrcFile]\r\n{lines}{options}")


# The demo program: the sum of the table's four bytes (2 + 3 + 5 + 7 = 17 = 11H) and that
# sum times SCALE from cfg.h (33H); the link map puts result at FD02H, scaled at FD03H.
# The linker's options name the load module and its map with public and local symbols; the
# compiler's set, as its plug-in saved it, names the start-up object and the standard
# libraries the linker takes.
project("demo", ["main.c", "util.c", "table.asm"],
        options="[Options.CCQ3V0 0]\r\nVersion=370\r\n"
                f"Startup={STAGE}/lib/s0l.rel\r\nLibrary1=cl0.lib\r\nLibrary2=cl0f.lib\r\n"
                "[Options.LKQ3V0 0]\r\nVersion=200\r\nO0=demo.lmf\r\nP0=demo.map\r\n"
                "KP=1\r\nKL=1\r\n")
write(os.path.join(WORK, "demo", "cfg.h"), "#define SCALE 3\n")
write(os.path.join(WORK, "demo", "main.c"),
      '#include "cfg.h"\n'
      "extern const unsigned char TABLE[4];\n"
      "unsigned char sum(const unsigned char *p, unsigned char n);\n"
      "unsigned char result;\n"
      "unsigned char scaled;\n"
      "void main(void)\n{\n    result = sum(TABLE, 4);\n    scaled = result * SCALE;\n}\n")
write(os.path.join(WORK, "demo", "util.c"),
      "unsigned char sum(const unsigned char *p, unsigned char n)\n{\n"
      "    unsigned char s = 0;\n    while (n--)\n        s += *p++;\n    return s;\n}\n")
write(os.path.join(WORK, "demo", "table.asm"),
      "$PROCESSOR(q3v0a12)\n\tNAME\tTABLE\n\tPUBLIC\t_TABLE\n\tCSEG\n_TABLE:\tDB\t2, 3, 5, 7\n\tEND\n")
# The project whose tool forks and waits.
project("stop", ["wait.c"], "./forktool")
write(os.path.join(WORK, "stop", "wait.c"), "void main(void) {}\n")
write(os.path.join(WORK, "stop", "forktool"),
      "#!/usr/bin/env python3\n"
      "import os, sys, time\n"
      "child = os.fork()\n"
      "if child == 0:\n"
      "    time.sleep(120)\n"
      "    sys.exit(0)\n"
      "with open('pids.new', 'w') as f:\n"
      "    f.write(f'{os.getpid()} {child}\\n')\n"
      "os.rename('pids.new', 'pids')  # whole, for started.py\n"
      "print('forktool: waiting', flush=True)\n"
      "time.sleep(120)\n", 0o755)

write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\n[G1]\r\n"
      "Project1=demo/demo.prj\r\nProject2=stop/stop.prj\r\n")

# What the scenario runs between its steps.
write(os.path.join(WORK, "break_util.py"),
      "import os\n"
      "with open('demo/util.c', 'a') as f:\n"
      "    f.write('int broken(void) { return undeclared; }\\n')\n"
      "# A fixed time after the object's (the project's time records stay the same run to run).\n"
      "os.utime('demo/util.c', (2000000000, 2000000000))\n")
write(os.path.join(WORK, "started.py"),
      "import os, sys, time\n"
      "# Both processes are there once the tool has written their ids (a minute at most).\n"
      "deadline = time.time() + 60\n"
      "while not os.path.exists('stop/pids') and time.time() < deadline:\n"
      "    time.sleep(0.02)\n"
      "print('forktool started' if os.path.exists('stop/pids') else 'forktool did not start')\n")
write(os.path.join(WORK, "gone.py"),
      "import os, sys, time\n"
      "pids = [int(p) for p in open('stop/pids').read().split()]\n"
      "deadline = time.time() + 3\n"
      "def alive(p):\n"
      "    try:\n"
      "        os.kill(p, 0)\n"
      "    except ProcessLookupError:\n"
      "        return False\n"
      "    try:\n"
      "        with open(f'/proc/{p}/stat') as f:\n"
      "            return f.read().split(') ')[1][0] != 'Z'\n"
      "    except OSError:\n"
      "        return False\n"
      "while any(alive(p) for p in pids) and time.time() < deadline:\n"
      "    time.sleep(0.05)\n"
      "left = [p for p in pids if alive(p)]\n"
      "os.remove('stop/pids')  # process ids differ from run to run\n"
      "print('both processes gone' if not left else f'still running: {len(left)}')\n"
      "sys.exit(1 if left else 0)\n")

# Fixed modification times for the sources: the project's time records are golden.
for d, _, names in os.walk(WORK):
    for n in names:
        os.utime(os.path.join(d, n), (1700000000, 1700000000))
