# The installation the user's PATH finds: its devfilereg (the staged one) and its machine-wide
# store, where the tools' setup recorded the installation's own folder as RootDir.
import os, sys
work = sys.argv[1]
inst = os.path.join(work, "inst")
os.makedirs(os.path.join(inst, "bin"))
os.symlink(os.path.join(os.environ["Q3V_STAGE"], "bin", "devfilereg"), os.path.join(inst, "bin", "devfilereg"))
store = os.path.join(inst, "etc", "q3v0", "registry")
os.makedirs(store)
with open(os.path.join(store, "HKEY_LOCAL_MACHINE.ini"), "w", encoding="utf-8") as f:
    f.write("; q3v0 registry store\n[SOFTWARE\\KAV Electronics Tools\\Installer\\Settings]\n"
            f"RootDir={inst}\nGroup=Q3V0 Tools\n")
