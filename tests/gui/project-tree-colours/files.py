# The project_window case's workspace and store, and the user's colour settings: light text
# on a dark blue background.
import os
import runpy
import sys

runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "project_window", "files.py"),
               run_name="__main__")
with open(os.path.join(sys.argv[1], "registry", "HKEY_CURRENT_USER.ini"), "w", encoding="utf-8") as f:
    f.write("[SOFTWARE\\KAV Tools\\Orvex\\Quillo_Env]\n"
            "BkColor=dword:00602000\nCharColor=dword:0080FFFF\n"
            "[SOFTWARE\\KAV Tools\\Orvex\\System]\nFileVersion=1.0.0\n")
