"""The fixture of the macro-played-args scenario: the registration file of the macro folder,
which names its two macro files by their full paths in the work folder."""
import os
import sys

WORK = sys.argv[1]
FOLDER = os.path.join(WORK, "q3v0")
with open(os.path.join(FOLDER, "qmcreg.ini"), "w", newline="\r\n") as f:
    f.write("[Macro]\n")
    f.write("Title1=Edit\nFile1=%s\nMenu1=1\n" % os.path.join(FOLDER, "edit.qmc"))
    f.write("Title2=Fail\nFile2=%s\nMenu2=2\n" % os.path.join(FOLDER, "fail.qmc"))
