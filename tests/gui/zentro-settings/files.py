# Two boards in the user's own board folders, standing in for the shipped ones: the settings
# test board (two device families, three clocks, UART0, a network, a writer command) as
# Q3V0EVAL-ASM, and the same board without a writer command as Q3V0EVAL.
import os, shutil, sys
work = sys.argv[1]
source = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..",
                      "panel", "app", "testdata", "settings_board")
targets = os.path.join(work, "home", ".local", "share", "q3v0", "zentro", "TARGET")
for name in ("Q3V0EVAL-ASM", "Q3V0EVAL"):
    shutil.copytree(source, os.path.join(targets, name))
for description in ("board.xml", "board_e.xml"):
    path = os.path.join(targets, "Q3V0EVAL", description)
    with open(path, encoding="utf-8") as f:
        text = f.read()
    text = text.replace('<BOARD name="SETTINGS BOARD">', '<BOARD name="SETTINGS BOARD 2">')
    text = text.replace('      <CMD var="q3vflash"/>\n', '')
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
