# The fixture of the project_window case (its workspace and store), with a second project e
# of the other family in group G2 beside c. Project c downloads several load modules: its
# "MuitiLoad" is set and its load-module list names e; c is the active project.
import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
case = runpy.run_path(os.path.join(HERE, "..", "project_window", "files.py"), run_name="__main__")
WORK = sys.argv[1]
write, project = case["write"], case["project"]

project("e", "M4J2.OX", "M4J2B48", ["e.c"])
project("c", "M4J2.OX", "M4J2B48", ["c.c"], "[Tools]\r\nMuitiLoad=1\r\nLoadPrjNum=1\r\nLoadPrj0=../e/e.prj\r\n")
write(os.path.join(WORK, "w.prw"), "[System]\r\nSystem1=G1\r\nSystem2=G2\r\n[G1]\r\n"
      "Project1=a/a.prj\r\nProject2=b/b.prj\r\n[G2]\r\nProject1=c/c.prj\r\nProject2=e/e.prj\r\n")
write(os.path.join(WORK, "w.prk"), "[VorazorOvazeri]\r\nActivePRJ=c/c.prj\r\n")
