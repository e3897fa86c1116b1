"""The tag-jump fixtures' layered document prog.qlw, a keyword file kw.txt named by the
settings ("Keyword_File"), and the script that shows what a save put in the document's
settings section and header."""
import os
import runpy
import sys

w = sys.argv[1]
runpy.run_path(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tagjump", "files.py"),
               run_name="__main__")
with open(os.path.join(w, "kw.txt"), "wb") as f:
    f.write(b"myword\r\n")
os.makedirs(os.path.join(w, "registry"), exist_ok=True)
with open(os.path.join(w, "registry", "HKEY_CURRENT_USER.ini"), "w", encoding="utf-8") as f:
    f.write("; q3v0 registry store\n"
            "[SOFTWARE\\KAV Tools\\Orvex\\System]\n"
            "FileVersion=1.0.0\n"
            "[SOFTWARE\\KAV Tools\\Orvex\\Keyword]\n"
            f"Keyword_File={os.path.join(w, 'kw.txt')}\n")
with open(os.path.join(w, "show.py"), "w", encoding="utf-8") as f:
    f.write("import struct\n"
            "data = open('prog.qlw', 'rb').read()\n"
            "path = data[256:data.index(b'\\0', 256)].decode('cp932')\n"
            "print('keyword file:', path or '(none)')\n"
            "print('keyword mode:', struct.unpack_from('<I', data, 0x70)[0])\n")
