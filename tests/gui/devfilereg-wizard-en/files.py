import os, sys
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import devfilereg_fixture as f
work = sys.argv[1]
f.store(work)
f.medium(work, second_disk_in=True)
