"""The fixture of missing-tool: a workspace of one C project for Q3V0A12 on a fresh
installation (its own store and its seven option plug-ins); the scenario takes the object
converter out of the installed tool folder before it opens the workspace."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from one_c_workspace import write_workspace  # noqa: E402

write_workspace(sys.argv[1], "unsigned char r;\nvoid main(void)\n{\n    r = 7;\n}\n")
