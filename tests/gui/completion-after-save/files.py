"""The fixture of the completion-after-save scenario: the workspace of the completion-workspace
scenario (project a with the sources a.c and sub.c)."""
import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
runpy.run_path(os.path.join(HERE, "..", "completion-workspace", "files.py"), run_name="__main__")
