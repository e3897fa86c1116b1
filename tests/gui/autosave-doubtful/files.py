"""An auto-save copy older than its file, recorded in the store as a previous run left it,
and the autosave-recovery case's listing of copies and records, for b.c."""
import os
import sys

work = sys.argv[1]
state = os.path.join(work, "state", "q3v0")
os.makedirs(state)
copy = os.path.join(state, "OrvOld001.tmp")
with open(copy, "wb") as f:
    f.write(b"int old_copy;\n")
with open(os.path.join(work, "b.c"), "wb") as f:
    f.write(b"int newer_file;\n")
# The copy from 2026-01-02 03:04:05, the file saved half a year later.
os.utime(copy, (1767323045, 1767323045))
os.utime(os.path.join(work, "b.c"), (1782961445, 1782961445))
os.makedirs(os.path.join(work, "registry"))
with open(os.path.join(work, "registry", "HKEY_CURRENT_USER.ini"), "w", encoding="utf-8") as f:
    f.write("; q3v0 registry store\n"
            "[SOFTWARE\\KAV Tools\\Orvex\\System]\n"
            "FileVersion=1.0.0\n"
            "[SOFTWARE\\KAV Tools\\Orvex\\Quillo_AutoSave]\n"
            f"TempFileName1={copy};{os.path.join(work, 'b.c')}\n")
with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "autosave-recovery", "files",
                       "list.sh"), encoding="utf-8") as f:
    listing = f.read().replace("a.c", "b.c")
with open(os.path.join(work, "list.sh"), "w", encoding="utf-8") as f:
    f.write(listing)
