import os, sys
sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import devfilereg_fixture as f
f.store(sys.argv[1], tools=False)
