# The fixture of the project_window case (its workspace of three projects and its store),
# with project a's source a.c written in EUC-JP: a character typed into it that EUC cannot
# store makes its save fail.
import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
runpy.run_path(os.path.join(HERE, "..", "project_window", "files.py"), run_name="__main__")
WORK = sys.argv[1]
SOURCE = os.path.join(WORK, "a", "a.c")
with open(SOURCE, encoding="utf-8") as f:
    text = f.read()
with open(SOURCE, "wb") as f:
    f.write(("/* 表の合計と倍率 */\n" + text).encode("euc_jp"))
os.utime(SOURCE, (1700000000, 1700000000))

# What is in project a's folder, for the transcript (a build writes its makefile and log).
with open(os.path.join(WORK, "project_files.py"), "w", encoding="utf-8") as f:
    f.write("import os\nprint(' '.join(sorted(os.listdir('a'))))\n")
