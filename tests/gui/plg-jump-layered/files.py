"""The tag-jump fixtures (a layered document prog.qlw with its member source gen.c) and a
build log build.plg whose third line is a message about gen.c."""
import os
import runpy
import shutil
import sys

runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tagjump", "files.py"),
               run_name="__main__")
shutil.copy(os.path.join(sys.argv[1], "msgs.txt"), os.path.join(sys.argv[1], "build.plg"))
