"""The fixture of the macro-workspace scenario: the workspace of the open_workspace scenario,
and a macro folder whose registered macros open that workspace by its full path and close
it again."""
import os
import runpy
import sys

WORK = sys.argv[1]
HERE = os.path.dirname(os.path.abspath(__file__))
runpy.run_path(os.path.join(HERE, "..", "open_workspace", "files.py"), run_name="__main__")

FOLDER = os.path.join(WORK, "q3v0")
os.makedirs(FOLDER, exist_ok=True)
MACROS = [
    ("Open", "open.qmc", '// Opens the workspace.\nopenworkspace "%s/w.prw"\n' % WORK),
    ("Close", "close.qmc", "// Closes the workspace.\ncloseworkspace\n"),
]
with open(os.path.join(FOLDER, "qmcreg.ini"), "w", newline="\r\n") as reg:
    reg.write("[Macro]\n")
    for n, (title, name, text) in enumerate(MACROS, 1):
        reg.write("Title%d=%s\nFile%d=%s\nMenu%d=%d\n" % (n, title, n, os.path.join(FOLDER, name), n, n))
        with open(os.path.join(FOLDER, name), "w", newline="\r\n", encoding="cp932") as f:
            f.write(text)
