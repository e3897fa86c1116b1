"""The macro folder of macro-external-help, where the recording is saved."""
import os
import sys

os.makedirs(os.path.join(sys.argv[1], "q3v0"), exist_ok=True)
