# The user's store: windows open at the size of their last close ("EditMaxSize" 3), and the
# recent-file records of the three files with the work folder's paths. b.c was closed
# maximised, so c.c, opened after it, opens maximised too.
import os
import sys

work = sys.argv[1]
store = os.environ["Q3V_REGISTRY"]
os.makedirs(store, exist_ok=True)
font = "ＭＳ ゴシック"
lines = [
    r"[SOFTWARE\KAV Tools\Orvex\Quillo_Env]",
    "EditMaxSize=dword:00000003",
    # The version of the last start: What's New does not come up.
    r"[SOFTWARE\KAV Tools\Orvex\System]",
    "FileVersion=1.0.0",
    r"[SOFTWARE\KAV Tools\Orvex\Recent File List]",
    f"File1={work}/a.c",
    f"File2={work}/b.c",
    f"File3={work}/c.c",
    f"Size0=0,40,30,600,330,0,1,100,{font}",
    f"Size1=1,80,60,640,360,0,1,100,{font}",
    f"Size2=0,120,90,680,390,0,1,100,{font}",
]
with open(os.path.join(store, "HKEY_CURRENT_USER.ini"), "w", encoding="utf-8") as f:
    f.write("\n".join(lines) + "\n")
