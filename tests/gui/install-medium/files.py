# The stand-in setup program goes into the tools package's folder under the name install
# looks for first.
import os, shutil, sys
work = sys.argv[1]
fake = os.path.join(os.path.dirname(os.environ["Q3V_STAGE"]), "tests", "fakes", "fake_setup")
shutil.copy(fake, os.path.join(work, "medium", "TOOLS", "SETUP.EXE"))
