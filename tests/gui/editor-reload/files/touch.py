# Gives a file a time later than change.py gave it.
import os
import sys

t = 1900000100
os.utime(sys.argv[1], (t, t))
