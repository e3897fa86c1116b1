"""The fixture of the macro-replace-one case: the macro folder with its registration file,
which names the macro by its full path in the work folder."""
import os
import sys

FOLDER = os.path.join(sys.argv[1], "q3v0")
os.makedirs(FOLDER, exist_ok=True)
with open(os.path.join(FOLDER, "qmcreg.ini"), "w", newline="\r\n") as f:
    f.write("[Macro]\nTitle1=ReplaceOne\nFile1=%s\nMenu1=1\n" % os.path.join(FOLDER, "one.qmc"))
# A replace without "all" is the dialog's Replace button: the first finds the next match,
# each one after it replaces the match it finds selected and goes on to the next.
with open(os.path.join(FOLDER, "one.qmc"), "w", newline="\r\n", encoding="cp932") as f:
    f.write('jump 1\nreplace "beta" "BETA"\nreplace "beta" "BETA"\nreplace "beta" "BETA"\n')
