"""The build_project fixture: a workspace whose project "stop" runs, before its build, a
tool that waits (and forks a grandchild that waits too)."""
import os
import runpy
import sys

runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build_project",
                            "files.py"), run_name="__main__")
