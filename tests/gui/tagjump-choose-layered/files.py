# The fixtures of the tag jump's layered-file chooser: those of the tagjump case, a message
# file naming two sources whose headers name no layered document, and hand.qlw, a layered
# document that has hand.c as its member.
import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
g = runpy.run_path(os.path.join(HERE, "..", "tagjump", "files.py"), run_name="__main__")
g["text"]("msgs.txt", ["hand.c(3): error E0200: no layered document named",
                       "other.c(2): error E0201: none named here either"], end="\n")
g["text"]("other.c", ["/*~ written by hand too */", "int r;"])
g["qlw"]("hand.qlw", [(g["TITLE"], 1, "/* hand.c */"), (0, 2, "int q;"), (0, 2, "int s;")],
         [(b"", g["T"], b"hand.c")])
