#!/usr/bin/env python3
"""Fails when a text the user reads has no finished English.

1. Every message lupdate found in the sources (the build's .ts) has a finished translation.
2. Every Chinese text translations/extract.py finds in the sources is one of those messages, so a
   text not marked for lupdate (QS_TR_NOOP, QS_TR, a form's string) is caught too.

Usage: translations/check_ts.py BUILD.ts
"""

import sys
import xml.etree.ElementTree as ET
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from extract import collect  # noqa: E402


def main():
    faults = []
    found = set()
    for context in ET.parse(sys.argv[1]).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type")
            if kind in ("vanished", "obsolete"):
                continue
            source = message.findtext("source")
            # A message with a comment is told apart by it, as strings.tsv's context CLASS|COMMENT.
            where = name + "|" + message.findtext("comment") if message.findtext("comment") else name
            found.add((where, source))
            if kind == "unfinished" or not (translation.text or "").strip():
                faults.append(f"unfinished: {name}: {source!r}")
    for row in collect():
        if (row["context"], row["source"]) not in found:
            faults.append(f"not marked for translation: {row['file']}:{row['line']}: {row['source']!r}")
    for fault in faults:
        print(fault)
    print(f"{len(found)} messages, {len(faults)} without finished English")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
