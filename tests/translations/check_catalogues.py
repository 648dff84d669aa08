#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Checks that every catalogue speaks every text of the game, and speaks it whole.

    check_catalogues.py LUPDATE INCLUDE-DIR SOURCE-LIST-FILE CATALOGUE.ts...

Each catalogue is brought up to date with the sources in a scratch copy, as a translator's
lupdate would; the check fails for a text that is new and untranslated, a translation left
unfinished or empty, a text the sources no longer have, and a translation that drops or adds
a placeholder (%1, %L2, %n) or the access key's "&" of its source.
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?(\d+|n)")
# "&" before a letter marks the access key; "&&" is a plain ampersand.
ACCESS_KEY = re.compile(r"(?<!&)&(?=[^&\s])")


def text_of(element):
    return "" if element is None or element.text is None else element.text


def translations_of(message):
    translation = message.find("translation")
    forms = translation.findall("numerusform")
    return translation, [text_of(form) for form in forms] if forms else [text_of(translation)]


def faults_of(catalogue: Path, lupdate: str, include: str, sources: list[str]) -> list[str]:
    faults = []
    committed = ElementTree.parse(catalogue).getroot()
    for message in committed.iter("message"):
        kind = message.find("translation").get("type")
        if kind in ("obsolete", "vanished"):
            faults.append(f"{text_of(message.find('source'))!r}: no longer in the sources")

    with tempfile.TemporaryDirectory() as scratch:
        updated = Path(scratch) / catalogue.name
        shutil.copy(catalogue, updated)
        subprocess.run([lupdate, "-silent", "-no-obsolete", "-locations", "none", "-I", include,
                        *sources, "-ts", str(updated)], check=True)
        root = ElementTree.parse(updated).getroot()

    for context in root.iter("context"):
        name = text_of(context.find("name"))
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            where = f"{name}: {source!r}"
            translation, texts = translations_of(message)
            if translation.get("type") == "unfinished" or not all(texts):
                faults.append(f"{where}: not translated")
                continue
            wanted = sorted(PLACEHOLDER.findall(source))
            for text in texts:
                if sorted(PLACEHOLDER.findall(text)) != wanted and message.get("numerus") != "yes":
                    faults.append(f"{where}: placeholders {wanted} but {text!r}")
                if bool(ACCESS_KEY.search(source)) != bool(ACCESS_KEY.search(text)):
                    faults.append(f"{where}: access key differs in {text!r}")
    return faults


def main():
    lupdate, include, source_list, *catalogues = sys.argv[1:]
    sources = [line for line in Path(source_list).read_text().splitlines() if line]
    failed = False
    for catalogue in map(Path, catalogues):
        faults = faults_of(catalogue, lupdate, include, sources)
        for fault in faults:
            print(f"{catalogue.name}: {fault}", file=sys.stderr)
        failed = failed or bool(faults)
        if not faults:
            print(f"{catalogue.name}: complete")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
