"""The macro folder of macro-window-steps, where the recording is saved."""
import os
import sys

os.makedirs(os.path.join(sys.argv[1], "q3v0"), exist_ok=True)
