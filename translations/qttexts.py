#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
"""Fills in the program's catalogues the texts of Qt's that the program shows.

src/startup/qttexts.cpp marks them in Qt's own contexts; lupdate (the
update_translations target) brings them into every catalogue unfinished. This
takes each one's translation from Qt's own catalogue of the same language
(qtbase_XX.qm in Qt's translations folder), so that the program and Qt's
dialogs speak one vocabulary, and sets a name that the text quotes (%1) in
the quotation marks of the language, as QLocale::quoteString() writes them
(French with the narrow no-break spaces its typography puts inside). A text
that Qt's catalogue lacks, or a language that Qt has no catalogue for, stays
unfinished for a translator, and the test "catalogues" fails until it is
done; a translation already finished is kept as it is.

Usage: translations/qttexts.py LCONVERT QT_TRANSLATIONS_DIR CATALOGUE.ts...
then run the update_translations target again, which writes the catalogues
in lupdate's own form.
"""
import pathlib
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

# The contexts of Qt's texts in qttexts.cpp.
QT_CONTEXTS = {"QGuiApplication", "QCommandLineParser", "QPlatformTheme", "QFileDialog",
               "QFileSystemModel", "QAbstractFileIconProvider", "QShortcut"}

# QLocale(language).quoteString("%1").
QUOTES = {
    "ar": "\u201d%1\u201c", "bg": "\u201e%1\u201c", "ca": "\u00ab%1\u00bb",
    "cs": "\u201e%1\u201c", "da": "\u201c%1\u201d", "de": "\u201e%1\u201c",
    "es": "\u00ab%1\u00bb", "fa": "\u00ab%1\u00bb", "fi": "\u201d%1\u201d",
    "fr": "\u00ab\u202f%1\u202f\u00bb", "gd": "\u201c%1\u201d", "he": "\u201d%1\u201d",
    "hr": "\u201e%1\u201c", "hu": "\u201e%1\u201d", "it": "\u00ab%1\u00bb",
    "ja": "\u300c%1\u300d", "ka": "\u201e%1\u201c", "ko": "\u201c%1\u201d",
    "lv": "\u201c%1\u201d", "nl": "\u2018%1\u2019", "nn": "\u00ab%1\u00bb",
    "pl": "\u201e%1\u201d", "pt_BR": "\u201c%1\u201d", "ru": "\u00ab%1\u00bb",
    "sk": "\u201e%1\u201c", "tr": "\u201c%1\u201d", "uk": "\u00ab%1\u00bb",
    "zh_CN": "\u201c%1\u201d", "zh_TW": "\u300c%1\u300d",
}
QUOTED = re.compile("[\"'\u00ab\u00bb\u201c\u201d\u201e\u2018\u2019\u300c\u300d]"
                    "[\u00a0\u202f ]?%1[\u00a0\u202f ]?"
                    "[\"'\u00ab\u00bb\u201c\u201d\u201e\u2018\u2019\u300c\u300d]")


def qt_catalogue(lconvert, folder, language, work):
    qm = pathlib.Path(folder) / f"qtbase_{language}.qm"
    if not qm.exists():
        return {}
    ts = pathlib.Path(work) / f"qtbase_{language}.ts"
    subprocess.run([lconvert, "-i", str(qm), "-o", str(ts)], check=True)
    texts = {}
    for context in ET.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or not translation.text:
                continue
            if translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            texts[key] = translation.text
    return texts


def fill(catalogue, qt, language):
    tree = ET.parse(catalogue)
    filled, left = 0, []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        if name not in QT_CONTEXTS:
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") != "unfinished":
                continue
            source = message.findtext("source")
            comment = message.findtext("comment") or ""
            text = qt.get((name, source, comment), qt.get((name, source, "")))
            if not text:
                left.append(f"{name}: {source!r}")
                continue
            # With the source's leading and trailing spaces, which the
            # program's catalogues keep.
            text = (source[:len(source) - len(source.lstrip())] + text.strip() +
                    source[len(source.rstrip()):])
            if "%1" in source and QUOTED.search(source) and language in QUOTES:
                text = QUOTED.sub(QUOTES[language].replace("\\", "\\\\"), text)
            translation.text = text
            del translation.attrib["type"]
            filled += 1
    tree.write(catalogue, encoding="utf-8", xml_declaration=True)
    return filled, left


def main():
    lconvert, folder, *catalogues = sys.argv[1:]
    with tempfile.TemporaryDirectory() as work:
        for catalogue in catalogues:
            language = re.fullmatch(r"qel-hs_(.+)\.ts", pathlib.Path(catalogue).name).group(1)
            filled, left = fill(catalogue, qt_catalogue(lconvert, folder, language, work), language)
            print(f"{catalogue}: {filled} from Qt's catalogue, {len(left)} to translate")
            for text in left:
                print(f"  {text}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
