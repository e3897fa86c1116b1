"""The fixture of new_workspace-installed: the copied source gets a fixed time, so the
workspace's function information and source database (which record it) are the same on
every run."""
import os
import sys

WORK = sys.argv[1]
for d, _, names in os.walk(os.path.join(WORK, "src")):
    for n in names:
        os.utime(os.path.join(d, n), (1700000000, 1700000000))
