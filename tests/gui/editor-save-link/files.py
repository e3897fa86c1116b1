"""The fixture of editor-save-link: link.c is a symbolic link to src/real.c; check.py says
whether it is still a link after the save and what each name holds."""
import os
import sys

WORK = sys.argv[1]
os.makedirs(os.path.join(WORK, "src"), exist_ok=True)
with open(os.path.join(WORK, "src", "real.c"), "w", newline="") as f:
    f.write("int x = 1;\n")
os.symlink("src/real.c", os.path.join(WORK, "link.c"))
with open(os.path.join(WORK, "check.py"), "w") as f:
    f.write("import os\n"
            "print('link.c ->', os.readlink('link.c') if os.path.islink('link.c') else 'NOT A LINK')\n"
            "print('src/real.c:', repr(open('src/real.c').read()))\n"
            "print('left:', sorted(n for n in os.listdir('src') if n.endswith('.tmp')))\n")
for d, _, names in os.walk(WORK):
    for n in names:
        p = os.path.join(d, n)
        if not os.path.islink(p):
            os.utime(p, (1700000000, 1700000000))
