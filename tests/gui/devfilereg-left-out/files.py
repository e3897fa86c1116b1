import os, shutil, sys
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import devfilereg_fixture as f
work = sys.argv[1]
f.store(work)
# A folder of device files: one offered, one read-only (no write bit), one that is no
# device file.
scan = os.path.join(work, "scan")
os.makedirs(scan)
shutil.copy(f.device("dq3v0a12.q3v"), os.path.join(scan, "DQ3V0A12.DEV"))
shutil.copy(f.device("dq3v0b48.q3v"), os.path.join(scan, "DQ3V0B48.DEV"))
os.chmod(os.path.join(scan, "DQ3V0B48.DEV"), 0o444)
f.write(os.path.join(scan, "DNOTES.TXT"), "not a device file\n")
