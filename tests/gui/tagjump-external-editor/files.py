# A message file, the source it names, and the user's external editor: a script that writes
# the arguments it was given, named by the settings with "$F $L" as its parameters.
import os
import stat
import sys

w = sys.argv[1]
with open(os.path.join(w, "msgs.txt"), "wb") as f:
    f.write(b"main.c(3): error E0123: 'x' undeclared\n")
with open(os.path.join(w, "main.c"), "wb") as f:
    f.write(b"int a;\nint b;\nint c = x;\nint d;\n")
editor = os.path.join(w, "editor.sh")
with open(editor, "w") as f:
    f.write('#!/bin/sh\nprintf "%s\\n" "$@" > "$(dirname "$0")/handed.tmp"\n'
            'mv "$(dirname "$0")/handed.tmp" "$(dirname "$0")/handed.txt"\n')
os.chmod(editor, stat.S_IRWXU)
os.makedirs(os.path.join(w, "registry"), exist_ok=True)
with open(os.path.join(w, "registry", "HKEY_CURRENT_USER.ini"), "w", encoding="utf-8") as f:
    f.write("; q3v0 registry store\n"
            "[SOFTWARE\\KAV Tools\\Orvex\\Quillo_Env]\n"
            "UseExEditor=dword:00000001\n"
            f"ExEditor={editor}\n"
            "TagJumpFormat=$F $L\n"
            "[SOFTWARE\\KAV Tools\\Orvex\\System]\n"
            "FileVersion=1.0.0\n")
