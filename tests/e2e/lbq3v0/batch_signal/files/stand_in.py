# Puts a copy of qlibbatch in folder b beside a stand-in librarian (a shell script ending
# as the word given says), or removes the folder again.
import os
import shutil
import sys

if sys.argv[1] == "clean":
    shutil.rmtree("b")
    sys.exit(0)
os.makedirs("b", exist_ok=True)
shutil.copy(os.path.join(sys.argv[2], "qlibbatch"), "b/qlibbatch")
ends = {"int": "kill -INT $$", "term": "kill -TERM $$", "kill": "kill -KILL $$", "exit3": "exit 3"}
with open("b/lbq3v0", "w") as f:
    f.write("#!/bin/sh\n" + ends[sys.argv[1]] + "\n")
os.chmod("b/lbq3v0", 0o755)
