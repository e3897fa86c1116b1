"""The fixture of the plugin-bar scenario: the workspace of the whole_chain scenario, whose
project uses the seven option plug-ins of a fresh installation."""
import os
import runpy

HERE = os.path.dirname(os.path.abspath(__file__))
runpy.run_path(os.path.join(HERE, "..", "whole_chain", "files.py"), run_name="__main__")
