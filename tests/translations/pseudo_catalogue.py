#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes a pseudo catalogue: every text of the sources, translated as itself between markers.

    pseudo_catalogue.py SOURCES.ts PSEUDO.ts

SOURCES.ts is what lupdate gathers from the sources. A game that runs on the pseudo catalogue
shows "⟦…⟧" around every text that went through it, so that a text never marked for
translation stands out as bare letters. Placeholders (%1, %L1, %n) and the access key's "&"
stay, untouched, inside the markers.
"""
import sys
import xml.etree.ElementTree as ElementTree

OPEN, CLOSE = "\u27e6", "\u27e7"


def main():
    source, target = sys.argv[1:]
    tree = ElementTree.parse(source)
    root = tree.getroot()
    # English plural rules: a numerus text has two forms.
    root.set("language", "en")
    for message in root.iter("message"):
        pseudo = OPEN + (message.findtext("source") or "") + CLOSE
        translation = message.find("translation")
        translation.clear()
        if message.get("numerus") == "yes":
            for _ in range(2):
                ElementTree.SubElement(translation, "numerusform").text = pseudo
        else:
            translation.text = pseudo
    tree.write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main()
