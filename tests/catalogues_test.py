#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Qel High Score Lookup developers
# SPDX-License-Identifier: MIT
"""Checks the program's catalogues against its sources.

Each catalogue in the folder is brought up to date with the sources by
lupdate, on a copy, as the update_translations target would; the check then
fails for every text that the catalogue lacks or holds unfinished, every text
it holds that the sources no longer have, and every translation whose
placeholders (%1, %2, ...) or leading and trailing spaces are not its
source's. It also fails where lupdate warns about a text it cannot place,
such as a tr() without a class around it, where a language of the build's
list has no catalogue or a catalogue is of no language of the list, and
where a catalogue says it is in another language than its name (lrelease
takes the plural rules from that).

Usage: catalogues_test.py LUPDATE SOURCES_LIST INCLUDE_DIR CATALOGUE_DIR LANGUAGES
SOURCES_LIST holds the translated sources, one a line, as the build lists
them; LANGUAGES the build's languages (translations/translations.cmake), one
a line.
"""
import collections
import pathlib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def placeholders(text):
    return collections.Counter(re.findall(r"%(?:L?\d+|n)", text))


def edges(text):
    return (len(text) - len(text.lstrip()), len(text) - len(text.rstrip()))


def check(lupdate, sources_list, include_dir, catalogue, work):
    problems = []
    language = catalogue.stem.split("_", 1)[1]
    declared = ET.parse(catalogue).getroot().get("language", "")
    if declared != language and not declared.startswith(language + "_"):
        problems.append(f"says it is in the language {declared!r}")
    copy = work / catalogue.name
    shutil.copyfile(catalogue, copy)
    run = subprocess.run(
        [lupdate, "-locations", "none", "-I", include_dir, "@" + sources_list, "-ts", str(copy)],
        capture_output=True, text=True)
    if run.returncode != 0:
        return [f"lupdate failed ({run.returncode}): {run.stderr.strip()}"]
    for line in run.stderr.splitlines():
        problems.append(f"lupdate: {line}")
    for context in ET.parse(copy).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = translation.text or "" if translation is not None else ""
            kind = translation.get("type", "") if translation is not None else "unfinished"
            where = f"{name}: {source!r}"
            if kind in ("vanished", "obsolete"):
                problems.append(f"{where} is no longer in the sources")
            elif kind == "unfinished" and not text:
                problems.append(f"{where} has no translation")
            elif kind == "unfinished":
                problems.append(f"{where} is unfinished")
            elif placeholders(text) != placeholders(source):
                problems.append(f"{where} has the placeholders of {text!r}")
            elif edges(text) != edges(source):
                problems.append(f"{where} has the leading or trailing spaces of {text!r}")
    return problems


def main():
    lupdate, sources_list, include_dir, folder, languages_list = sys.argv[1:6]
    catalogues = sorted(pathlib.Path(folder).glob("*.ts"))
    if not catalogues:
        print(f"FAIL: no catalogue in {folder}")
        return 1
    failed = 0
    languages = pathlib.Path(languages_list).read_text().split()
    names = {catalogue.stem.split("_", 1)[1] for catalogue in catalogues}
    for language in sorted(set(languages) - names):
        print(f"FAIL: the language {language} has no catalogue qel-hs_{language}.ts")
        failed += 1
    for language in sorted(names - set(languages)):
        print(f"FAIL: qel-hs_{language}.ts is of no language in translations.cmake")
        failed += 1
    with tempfile.TemporaryDirectory() as work:
        for catalogue in catalogues:
            problems = check(lupdate, sources_list, include_dir, catalogue, pathlib.Path(work))
            for problem in problems:
                print(f"FAIL: {catalogue.name}: {problem}")
            if problems:
                failed += 1
            else:
                print(f"PASS: {catalogue.name}")
    if failed:
        print("Bring the catalogues up to date with the update_translations target, "
              "then translate what it marks unfinished.")
    print(f"{len(catalogues) - failed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
