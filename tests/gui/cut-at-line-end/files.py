"""The fixture of cut-at-line-end: a workspace of one C project for Q3V0A12 on a fresh
installation. The scenario has the environment save both files (each then carries its end
mark), then cuts them exactly at a line end."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from one_c_workspace import write_workspace  # noqa: E402

write_workspace(sys.argv[1], "unsigned char r;\nvoid main(void)\n{\n    r = 7;\n}\n")
