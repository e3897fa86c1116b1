"""The fixture of function-definition: the fresh installation's one-project workspace whose
main.c calls local(), which it defines itself, helper(), which util.c defines, and
missing(), which no source defines."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from one_c_workspace import write_workspace  # noqa: E402

work = sys.argv[1]
write_workspace(work, "int helper(int n);\nvoid missing(void);\n\nvoid main(void)\n{\n"
                "    local();\n    helper(3);\n    missing();\n}\n\nstatic void local(void)\n{\n}\n")
prj = os.path.join(work, "demo", "demo.prj")
with open(prj, "a", encoding="utf-8", newline="") as f:
    f.write("Source2=util.c\r\n")
util = os.path.join(work, "demo", "util.c")
with open(util, "w", encoding="utf-8", newline="") as f:
    f.write("/* helpers */\n\nint twice(int n)\n{\n    return n + n;\n}\n\nint helper(int n)\n{\n"
            "    return twice(n) + 1;\n}\n")
for p in (prj, util):
    os.utime(p, (1700000000, 1700000000))
