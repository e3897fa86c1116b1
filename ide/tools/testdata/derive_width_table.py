#!/usr/bin/env python3
"""Derives the width-folding table from CP932 decoding and Unicode's half-width mappings and
compares it with the table the program prints (argument: the dump program).

Derivation: every double-byte code from 8140 to 8396 is decoded; a full-width ASCII form
(NFKC gives one printable ASCII character) folds to that character; a character that a
half-width form decomposes to (<narrow>) folds to that form; a voiced or semi-voiced kana
folds to its base's half-width form and the half-width mark; hiragana fold like the
katakana of the same sound, with kind 2. The exceptions below are listed by hand."""
import subprocess
import sys
import unicodedata

# Folds the search keeps that Unicode does not give.
EXTRA = {
    '\u201C': '"', '\u201D': '"',    # “ ”
    '\u2018': '`', '\u2019': "'",    # ‘ ’
    '\uFFE3': '~', '\uFFE5': '\\',   # ￣ ￥
    '\u3008': '<', '\u3009': '>',    # 〈 〉
    '\u30F4': '\uFF73\uFF9E',        # ヴ
    '\u30EE': '\uFF9C', '\u30F0': '\uFF72', '\u30F1': '\uFF74',  # ヮ ヰ ヱ
    '\u30F5': '\uFF76', '\u30F6': '\uFF79',                      # ヵ ヶ
}
# Full-width forms Unicode folds that the search keeps apart.
KEPT = {'\uFF3C', '\uFF5E', '\uFF40'}  # ＼ ～ ｀

def half_forms():
    """Full-width (or combining) character -> its half-width form."""
    table = {}
    for cp in range(0xFF61, 0xFFA0):
        h = chr(cp)
        table[unicodedata.normalize('NFKC', h)] = h
    return table

def fold(u, narrow):
    if u in KEPT:
        return None
    if u in EXTRA:
        return EXTRA[u]
    n = unicodedata.normalize('NFKC', u)
    if len(n) == 1 and 0x20 <= ord(n) < 0x7F:
        return n
    key = n.strip()
    if key in narrow:
        return narrow[key]
    d = unicodedata.normalize('NFD', u)
    if len(d) == 2 and d[0] in narrow and d[1] in narrow:
        return narrow[d[0]] + narrow[d[1]]
    return None

def derive():
    narrow = half_forms()
    rows = {}
    for code in range(0x8140, 0x8397):
        try:
            u = bytes([code >> 8, code & 0xFF]).decode('cp932')
        except UnicodeDecodeError:
            continue
        kind = 1
        if '\u3041' <= u <= '\u3093':
            u = chr(ord(u) + 0x60)  # hiragana -> katakana of the same sound
            kind = 2
        f = fold(u, narrow)
        if f is None:
            continue
        rows[code] = (kind, f.encode('cp932'))
    return rows

def main():
    dump = subprocess.run([sys.argv[1]], capture_output=True, text=True, check=True).stdout
    ours = {}
    for line in dump.splitlines():
        parts = line.split()
        ours[int(parts[0], 16)] = (int(parts[1]), bytes(int(x, 16) for x in parts[2:]))
    want = derive()
    bad = 0
    for code in sorted(set(ours) | set(want)):
        if ours.get(code) != want.get(code):
            bad += 1
            print('%04X: table %s, derived %s' % (code, ours.get(code), want.get(code)))
    print('%d codes fold, %d differ' % (len(want), bad))
    return 1 if bad else 0

if __name__ == '__main__':
    sys.exit(main())
