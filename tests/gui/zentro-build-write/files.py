# A design on a test copy of an evaluation board, ready for Build & Write. The agreement
# harness (tests/tools/panelrun) runs the design first, on the model and on a copy of the
# board carrying the input script's stimulus table, and keeps its work: that board copy
# becomes the user's board folder (the designer looks there before the one beside it), and
# the simulator's command that checked the board program against the model's trace is kept
# in check.args, for the image the simulated programmer ends with. The design is the
# model's own save of the agreement design, as the designer writes it into its work copy.
#
#   files.py WORK [c|asm]
import os
import shlex
import shutil
import subprocess
import sys

work = sys.argv[1]
route = os.environ.get("ZENTRO_ROUTE", "c")
case = os.path.dirname(os.path.abspath(__file__))
source = os.path.dirname(os.path.dirname(os.path.dirname(case)))
stage_bin = os.path.join(os.environ["Q3V_STAGE"], "bin")
board_name = "Q3V0EVAL" if route == "c" else "Q3V0EVAL-ASM"
design_name = "gates.loc" if route == "c" else "BASE.loc"
ticks = "250"

home = os.path.join(work, "home")
designs = os.path.join(work, "designs")
os.makedirs(designs, exist_ok=True)
design = os.path.join(designs, design_name)
subprocess.run([os.path.join(stage_bin, "q3vpanel"), "--board", os.path.join(stage_bin, "TARGET", board_name),
                "save", os.path.join(case, "gates.loc"), design],
               check=True, stdout=subprocess.DEVNULL)

# The harness runs the design under its own name: panelasm, run in the folder of the design,
# takes BASE.* there for its own.
run_design = os.path.join(work, "agree-src", "gates.loc")
os.makedirs(os.path.dirname(run_design))
shutil.copyfile(design, run_design)
keep = os.path.join(work, "agree")
board_arg = (["--route", "c", "--c-board", os.path.join(stage_bin, "TARGET", board_name)] if route == "c"
             else ["--route", "asm", "--board", os.path.join(source, "panel/board/q3v0eval-asm")])
run = subprocess.run([sys.executable, os.path.join(source, "tests/tools/panelrun/panelrun.py"), "--bin", stage_bin]
                     + board_arg + ["--keep", keep, "-v", run_design,
                                    os.path.join(source, "tests/panel/agree/gates.txt"), "--ticks", ticks],
                     stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
out = run.stdout.decode("utf-8", "replace")
if run.returncode != 0:
    sys.exit("panelrun failed:\n" + out)
sim = shlex.split([l for l in out.splitlines() if l.startswith("$ ") and "/q3vsim" in l][-1])[1:]
hex_name = [w for w in sim if w.endswith(".hex")][0]
with open(os.path.join(work, "check.args"), "w", encoding="utf-8") as f:
    for w in ["q3vsim"] + sim[1:]:
        f.write(("saved.hex" if w == hex_name else w) + "\n")

# The user's board folder: the harness's copy of the board.
boards = os.path.join(home, ".local/share/q3v0/zentro/TARGET")
os.makedirs(boards, exist_ok=True)
shutil.copytree(os.path.join(keep, "cboard" if route == "c" else "board"), os.path.join(boards, board_name))
shutil.rmtree(keep)
shutil.rmtree(os.path.dirname(run_design))

store = os.path.join(os.environ["Q3V_REGISTRY"], "HKEY_CURRENT_USER.ini")
os.makedirs(os.path.dirname(store), exist_ok=True)
with open(store, "w", encoding="utf-8", newline="\n") as f:
    f.write("; q3v0 registry store\n"
            "[Software\\KAV Electronics Tools\\Zentro Lumo\\Settings]\n"
            f"Target={board_name}\n"
            "WriteCOM=dword:00000007\n"
            "WriteWait=dword:00000002\n"
            "[Software\\KAV Electronics Tools\\Zentro Lumo\\Settings\\BarState-SCBar-59424]\n"
            "sizeHorzCX=dword:000000c8\n"
            "sizeHorzCY=dword:00000104\n")
