"""Prints whether two objects carry the same debug information: their line records and
symbol tables as q3vdump shows them (the headers hold each tool's own version words, and
the assembler keeps relocation addends in the bytes, so those are not compared)."""
import subprocess
import sys


def debug_part(dump, path):
    text = subprocess.run([dump, path], capture_output=True, text=True, check=True).stdout
    return text[text.index("\nline records"):]


a, b = (debug_part(sys.argv[1], p) for p in sys.argv[2:4])
print("same debug information" if a == b else "debug information differs")
sys.exit(a != b)
