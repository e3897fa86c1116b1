# A folder with a blank and a Japanese name holding a message file, the source it names and a
# keyword file that the user's settings name; the program, installed, opens the message file
# from there.
import os
import shutil
import sys

w = sys.argv[1]
here = os.path.dirname(os.path.abspath(__file__))
folder = os.path.join(w, "資料 一")
os.makedirs(folder)
shutil.copy(os.path.join(os.path.dirname(here), "editor-caret", "files", "main.c"), folder)
with open(os.path.join(folder, "msgs.txt"), "wb") as f:
    f.write(b"main.c(7) : error E0403: '{' unexpected\r\n")
with open(os.path.join(folder, "kw.txt"), "wb") as f:
    f.write(b"myword\r\n")
store = os.path.join(w, "config", "q3v0", "registry")
os.makedirs(store)
with open(os.path.join(store, "HKEY_CURRENT_USER.ini"), "w", encoding="utf-8") as f:
    f.write("; q3v0 registry store\n"
            "[SOFTWARE\\KAV Tools\\Orvex\\System]\n"
            "FileVersion=1.0.0\n"
            "[SOFTWARE\\KAV Tools\\Orvex\\Keyword]\n"
            f"Keyword_File={os.path.join(folder, 'kw.txt')}\n")
