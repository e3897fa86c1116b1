#!/usr/bin/env python3
"""Every message on a tool's message page says what causes it and what to do.

    check_message_notes.py PAGE...

PAGE is a built message page (help/ccq3v0p/message.html, help/raq3v0p/message.html): each
message is a <h3> heading with its code, its text, then "Cause:" and "What to do:" when its
notes file has an entry for it. Prints each code without them, page by page, and exits 1.
"""
import re
import sys

ENTRY = re.compile(r'<h3><a name="[^"]*"></a>([^<]+)</h3>(.*?)(?=<h3>|</body>)', re.S)


def missing(entries):
    return [code for code, body in entries
            if "<b>Cause:</b>" not in body or "<b>What to do:</b>" not in body]


def main(pages):
    faults = 0
    for name in pages:
        with open(name, encoding="utf-8") as f:
            text = f.read()
        entries = ENTRY.findall(text)
        if not entries:
            print(f"{name}: no message entries")
            faults += 1
            continue
        codes = missing(entries)
        if codes:
            print(f"{name}: no note for " + " ".join(codes))
            faults += 1
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 2:
        print(__doc__)
        sys.exit(2)
    sys.exit(main(sys.argv[1:]))
