"""The fixture of history-window-place: the fresh installation's one-project workspace and,
outside its project, other/x.c, which uses the name alpha twice."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from one_c_workspace import write_workspace  # noqa: E402

work = sys.argv[1]
os.makedirs(os.path.join(work, "other"))
with open(os.path.join(work, "other", "x.c"), "w", encoding="utf-8", newline="") as f:
    f.write("int alpha = 1;\nvoid step(void)\n{\n    alpha = alpha + 1;\n}\n")
write_workspace(work, "void main(void)\n{\n}\n")
