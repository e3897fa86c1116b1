"""The fixture of the macro-played-args scenario: the registration file of the macro folder,
which names its macro files by their full paths in the work folder, and the macro that opens
and saves files of the work folder by their full paths."""
import os
import sys

WORK = sys.argv[1]
FOLDER = os.path.join(WORK, "q3v0")
with open(os.path.join(FOLDER, "qmcreg.ini"), "w", newline="\r\n") as f:
    f.write("[Macro]\n")
    f.write("Title1=Edit\nFile1=%s\nMenu1=1\n" % os.path.join(FOLDER, "edit.qmc"))
    f.write("Title2=Fail\nFile2=%s\nMenu2=2\n" % os.path.join(FOLDER, "fail.qmc"))
    f.write("Title3=Files\nFile3=%s\nMenu3=3\n" % os.path.join(FOLDER, "files.qmc"))
    f.write("Title4=Layers\nFile4=%s\nMenu4=4\n" % os.path.join(FOLDER, "layers.qmc"))
    f.write("Title6=Grep\nFile6=%s\nMenu6=6\n" % os.path.join(FOLDER, "grep.qmc"))
    f.write("Title5=Unplayable\nFile5=%s\nMenu5=5\n" % os.path.join(FOLDER, "unplayable.qmc"))
# Opens other.txt (CR LF), marks its second line and saves it as saved.txt with LF line
# ends; the open of a missing file then ends the macro before its last line.
FILES = """// Opens, edits and saves under another name; a file that is not there ends the macro.
openfile "%(w)s/other.txt"
jump 2
insert "2> "
saveas "%(w)s/saved.txt" lf
openfile "%(w)s/missing.txt"
insert "never"
""" % {"w": WORK}
with open(os.path.join(FOLDER, "files.qmc"), "w", newline="\r\n", encoding="cp932") as f:
    f.write(FILES)
