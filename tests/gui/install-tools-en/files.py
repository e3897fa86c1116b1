# The stand-in setup program goes into the tools package's folder under the name install
# looks for first (a hard link where the file system allows: it is never written).
import os, shutil, sys
work = sys.argv[1]
fake = os.path.join(os.path.dirname(os.environ["Q3V_STAGE"]), "tests", "fakes", "fake_setup")
target = os.path.join(work, "medium", "TOOLS", "SETUP.EXE")
try:
    os.link(fake, target)
except OSError:
    shutil.copy2(fake, target)
