# The stand-in setup program goes into the tools package's folder under the name install
# looks for first (a hard link where the file system allows: it is never written).
import os, shutil, sys
work = sys.argv[1]
fake = os.path.join(os.environ["Q3V_BUILD"], "tests", "fakes", "fake_setup")
target = os.path.join(work, "medium", "TOOLS", "SETUP.EXE")
try:
    os.link(fake, target)
except OSError:
    shutil.copy2(fake, target)
# It records where the tools went, as a tools' setup program does (an installation that
# records nothing is a failure, not "Installation finished.").
fake_ini = os.path.join(work, "medium", "TOOLS", "fake.ini")
with open(fake_ini, encoding="utf-8") as f:
    table = f.read()
with open(fake_ini, "w", encoding="utf-8") as f:
    f.write(table.replace("[Fake]\n", "[Fake]\nRootDir=" + os.path.join(work, "Tools") + "\n", 1))
