# The user's store: windows open at the size of their last close ("EditMaxSize" 3) and
# titles show full paths ("DispFull" 1); the version of the last start is this one, so
# What's New does not come up.
import os
import sys

store = os.environ["Q3V_REGISTRY"]
os.makedirs(store, exist_ok=True)
lines = [
    r"[SOFTWARE\KAV Tools\Orvex\Quillo_Env]",
    "EditMaxSize=dword:00000003",
    "DispFull=dword:00000001",
    r"[SOFTWARE\KAV Tools\Orvex\System]",
    "FileVersion=1.0.0",
]
with open(os.path.join(store, "HKEY_CURRENT_USER.ini"), "w", encoding="utf-8") as f:
    f.write("\n".join(lines) + "\n")
