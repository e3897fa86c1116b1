"""The fixture of workspace-load-status: the fresh installation's one-project workspace whose
project also lists gone.c, a source that is not there."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from one_c_workspace import write_workspace  # noqa: E402

work = sys.argv[1]
write_workspace(work, "unsigned char r;\n\nvoid main(void)\n{\n    r = 7;\n}\n")
prj = os.path.join(work, "demo", "demo.prj")
with open(prj, "a", encoding="utf-8", newline="") as f:
    f.write("Source2=gone.c\r\n")
os.utime(prj, (1700000000, 1700000000))
