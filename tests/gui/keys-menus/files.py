"""Puts the store fixture (custom menus, keys, a right-button list) where the program reads
its registry: the folder the test runner gives in Q3V_REGISTRY."""
import os
import shutil
import sys

work = sys.argv[1]
store = os.environ["Q3V_REGISTRY"]
os.makedirs(store, exist_ok=True)
shutil.copy(os.path.join(work, "store", "HKEY_CURRENT_USER.ini"), store)
