"""The fixture of project-window-rescan: the fresh installation's one-project workspace."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
from one_c_workspace import write_workspace  # noqa: E402

write_workspace(sys.argv[1], "void main(void)\n{\n}\n")
