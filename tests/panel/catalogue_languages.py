"""The Japanese palette catalogues of a board are the English ones with other titles and
palette names: the same palettes and panels in the same order, with the same types, values
and children. Usage: catalogue_languages.py BOARD_FOLDER..."""
import sys
import xml.etree.ElementTree as ET


def shape(path):
    root = ET.parse(path).getroot()
    out = []
    for palette in root:
        out.append(("PALETTE",))
        for panel in palette:
            attrs = {k: v for k, v in panel.attrib.items() if k != "name"}
            kids = [(c.tag, tuple(sorted(c.attrib.items()))) for c in panel]
            out.append((panel.tag, tuple(sorted(attrs.items())), tuple(kids)))
    return out


def catalogue(board_xml, tag):
    element = ET.parse(board_xml).getroot().find(".//" + tag)
    return element.get("file") if element is not None else None


failed = False
for board in sys.argv[1:]:
    for tag in ("INOUT", "PARTS"):
        english = catalogue(board + "/board_e.xml", tag)
        japanese = catalogue(board + "/board.xml", tag)
        if english == japanese:
            print(f"{board}: {tag} names one catalogue for both languages ({english})")
            failed = True
            continue
        a, b = shape(f"{board}/{english}"), shape(f"{board}/{japanese}")
        if a != b:
            first = next(i for i, (x, y) in enumerate(zip(a + [None], b + [None])) if x != y)
            print(f"{board}: {english} and {japanese} differ at entry {first}")
            failed = True
print("catalogues differ" if failed else "catalogues agree")
sys.exit(1 if failed else 0)
