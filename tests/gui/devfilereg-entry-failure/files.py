import os, sys
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import devfilereg_fixture as f
work = sys.argv[1]
f.store(work)
f.medium(work, second_disk_in=True)
# A registry entry of another series: the product may not write it.
ini = os.path.join(work, "medium", "KAVSETUP.INI")
with open(ini, "a", encoding="utf-8", newline="") as out:
    out.write("[Regist3]\r\nRegist=0,Q3V9.DEV\r\nKey0=Q3V9X,DX.DEV\r\n")
