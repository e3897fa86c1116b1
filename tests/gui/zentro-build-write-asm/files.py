# The preparation of zentro-build-write on the assembler-route board: panelasm writes the
# design's include files and the board's build commands assemble, link and convert BASE.asm.
# The design is named BASE.loc, so the link map the board's commands write (BASE.map) is the
# one the build reads its ROM figure from.
import os
import runpy
import shutil
import sys

here = os.path.dirname(os.path.abspath(__file__))
c_case = os.path.join(os.path.dirname(here), "zentro-build-write")
shutil.copy(os.path.join(c_case, "files", "flashsim.py"), sys.argv[1])
os.environ["ZENTRO_ROUTE"] = "asm"
runpy.run_path(os.path.join(c_case, "files.py"), run_name="__main__")
