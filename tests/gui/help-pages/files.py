"""The workspace of the build_project scenario (two projects for Q3V0A12 with the real
option plug-ins), made the same way."""
import os
import runpy

runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "build_project", "files.py"),
               run_name="__main__")
