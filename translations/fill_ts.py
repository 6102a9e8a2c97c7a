#!/usr/bin/env python3
"""Fills the English of a .ts that lupdate wrote from translations/strings.tsv.

A message takes the English of its (context, source) row, else of any row with its source (the
plain C++ texts are looked up by source alone, so one source has one English). A source without
Chinese (a number, a placeholder) is its own translation. Messages found nowhere stay unfinished
and are listed.

Usage: translations/fill_ts.py FILE.ts
"""

import csv
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from extract import CJK, OUT, unescape  # noqa: E402


def read_english():
    by_pair, by_source = {}, {}
    with OUT.open(encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE):
            source, english = unescape(row["source"]), unescape(row["english"])
            if english:
                by_pair[(row["context"], source)] = english
                by_source.setdefault(source, english)
    return by_pair, by_source


def main():
    path = Path(sys.argv[1])
    by_pair, by_source = read_english()
    tree = ET.parse(path)
    missing = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source")
            # A message with a comment is told apart by it, as strings.tsv's context CLASS|COMMENT.
            where = name + "|" + message.findtext("comment") if message.findtext("comment") else name
            translation = message.find("translation")
            if translation.get("type") in ("vanished", "obsolete"):
                continue
            english = by_pair.get((where, source)) or (None if where != name else by_source.get(source))
            if english is None and not CJK.search(source):
                english = source
            if english is None:
                missing.append(f"{where}: {source}")
                continue
            translation.text = english
            translation.attrib.pop("type", None)
    body = ET.tostring(tree.getroot(), encoding="unicode")
    path.write_text('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n", "utf-8")
    for line in missing:
        print("no English:", line)
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
