# Large C files behind the small ones, so the search is still running when it is cancelled:
# one file of a million lines with a hit every 100,000, and forty links to it (the walk
# reads a link to a file like the file; the disk holds it once).
import os, sys
work = sys.argv[1]
sub = os.path.join(work, "tree", "sub")
os.makedirs(sub, exist_ok=True)
with open(os.path.join(sub, "zbig.c"), "w") as f:
    for i in range(1000000):
        if i % 100000 == 99999:
            f.write("    x = needle(%d);\n" % i)
        else:
            f.write("int value_%07d = %d;\n" % (i, i % 97))
for n in range(40):
    os.symlink("zbig.c", os.path.join(sub, "zbig%02d.c" % n))
