# prog.qlw after the run, as text: the header layer's comment names the work folder, and the
# header's end-of-records offset moves with that path's length, so the file is compared as a
# dump of its fields, the offsets checked against the records here. The binary file goes.
import os
import struct
import sys

w = sys.argv[1]
path = os.path.join(w, "prog.qlw")
with open(path, "rb") as f:
    data = f.read()


def hex_lines(b, at):
    return ["%04x: %s" % (at + i, b[i:i + 16].hex(" ")) for i in range(0, len(b), 16)
            if b[i:i + 16].strip(b"\0")]


out = []
body_at, body_end = struct.unpack_from("<II", data, 0x1C)
header = bytearray(data[:256])
header[0x1C:0x24] = b"\0" * 8
out.append("header (offsets left out):")
out += hex_lines(bytes(header), 0)
out.append("settings:")
out += hex_lines(data[256:body_at], 256)
out.append("records:")
pos = body_at
while pos < body_end:
    flags, level = struct.unpack_from("<IB", data, pos)
    end = data.index(b"\xff", pos + 5)
    out.append("%08x %d %s" % (flags, level, data[pos + 5:end].decode("cp932")))
    pos = end + 1
out.append("records end at the offset the header gives" if pos == body_end else
           "records end at %d, the header says %d" % (pos, body_end))
out.append("after the records:")
out += hex_lines(data[body_end:], 0)
with open(path + ".txt", "w", encoding="utf-8") as f:
    f.write("\n".join(out) + "\n")
os.remove(path)
