# The fixture of the project_window case: its workspace of three projects and its store.
import os
import runpy

runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "project_window", "files.py"),
               run_name="__main__")
