# The member sources carry the time their document recorded for them (a checkout gives them
# its own), so that opening the document finds them unchanged.
import os
import sys

w = sys.argv[1]
for name in ("main.c", "boot.asm"):
    os.utime(os.path.join(w, name), (1700000000, 1700000000))
