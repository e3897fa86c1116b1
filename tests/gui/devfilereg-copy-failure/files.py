import os, sys
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import devfilereg_fixture as f
work = sys.argv[1]
f.store(work)
f.medium(work, second_disk_in=True)
# A file where the viewer's folder must go: its copy fails.
f.write(os.path.join(work, "Tools", "q3v"), "in the way\n")
