# The output bar's kept size from an earlier run: docked at the bottom 260 pixels high, so
# the Simulate tab shows the four traces.
import os, sys
store = os.path.join(os.environ["Q3V_REGISTRY"], "HKEY_CURRENT_USER.ini")
os.makedirs(os.path.dirname(store), exist_ok=True)
with open(store, "w", encoding="utf-8", newline="\n") as f:
    f.write("; q3v0 registry store\n"
            "[Software\\KAV Electronics Tools\\Zentro Lumo\\Settings\\BarState-SCBar-59424]\n"
            "sizeHorzCX=dword:000000c8\n"
            "sizeHorzCY=dword:00000104\n")
