# A test copy of the C-route board whose panel compiler is slowcc.py: it runs until the
# scenario lets it go, so the window can be used while a build runs.
import os
import re
import shutil
import sys

work = sys.argv[1]
case = os.path.dirname(os.path.abspath(__file__))
stage_bin = os.path.join(os.environ["Q3V_STAGE"], "bin")
board = os.path.join(work, "home/.local/share/q3v0/zentro/TARGET/Q3V0EVAL")
shutil.copytree(os.path.join(stage_bin, "TARGET/Q3V0EVAL"), board)
for name in ("board.xml", "board_e.xml"):
    path = os.path.join(board, name)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = re.sub(r'<PANEL var="[^"]*"/>', f'<PANEL var="python3 &quot;{work}/slowcc.py&quot;"/>', text)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)
os.makedirs(os.path.join(work, "designs"))
shutil.copyfile(os.path.join(os.path.dirname(case), "zentro-build-write", "gates.loc"),
                os.path.join(work, "designs", "gates.loc"))
store = os.path.join(os.environ["Q3V_REGISTRY"], "HKEY_CURRENT_USER.ini")
os.makedirs(os.path.dirname(store), exist_ok=True)
with open(store, "w", encoding="utf-8", newline="\n") as f:
    f.write("; q3v0 registry store\n"
            "[Software\\KAV Electronics Tools\\Zentro Lumo\\Settings]\n"
            "Target=Q3V0EVAL\n"
            "[Software\\KAV Electronics Tools\\Zentro Lumo\\Settings\\BarState-SCBar-59424]\n"
            "sizeHorzCX=dword:000000c8\n"
            "sizeHorzCY=dword:00000104\n")
