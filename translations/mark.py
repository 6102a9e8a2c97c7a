#!/usr/bin/env python3
"""Wraps the Chinese string literals of C++ files in QS_TR_NOOP(context, …) for lupdate.

Adjacent literals are wrapped together; comments, preprocessor lines, literals already inside
QS_TR_NOOP/QS_TR and the texts extract.py skips (input words, file names) are left alone. The
context is the file's base name, as in strings.tsv. Adds the include of core/UTranslation.h.

Usage: translations/mark.py FILE...
"""

import re
import sys
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from extract import CJK, ROOT, SKIP_TEXTS, decode_literal  # noqa: E402

LITERAL = re.compile(r'(?:u8|u|U|L)?"(?:[^"\\\n]|\\.)*"')


def mark(path):
    text = path.read_text("utf-8")
    rel = path.resolve().relative_to(ROOT).as_posix()
    context = path.stem
    out, i, n, changed = [], 0, len(text), False
    while i < n:
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(text[i:j]); i = j
        elif text.startswith("/*", i):
            j = text.index("*/", i) + 2
            out.append(text[i:j]); i = j
        elif text[i] == "#" and text[text.rfind("\n", 0, i) + 1:i].strip() == "":
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(text[i:j]); i = j
        elif text[i] == "'" and not (i > 0 and (text[i - 1].isalnum())):
            j = i + 1
            while text[j] != "'":
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1]); i = j + 1
        elif LITERAL.match(text, i) and not (i > 0 and (text[i - 1].isalnum() or text[i - 1] == "_")
                                             and not text[i - 2:i] in ("u8",) and text[i - 1] not in "uUL"):
            m = LITERAL.match(text, i)
            j = m.end()
            pieces = [m.group(0)]
            while True:
                k = j
                while k < n and text[k] in " \t\n":
                    k += 1
                m2 = LITERAL.match(text, k)
                if not m2:
                    break
                pieces.append(text[j:m2.end()])
                j = m2.end()
            whole = text[i:j]
            value = "".join(decode_literal(LITERAL.match(p.strip()).group(0).split('"', 1)[1][:-1])
                            for p in pieces)
            before = "".join(out)[-40:]
            wrapped = re.search(r"QS_TR(_NOOP)?\(\s*(\"[^\"]*\",\s*)?$", before)
            if CJK.search(value) and not wrapped and (rel, value) not in SKIP_TEXTS:
                out.append(f'QS_TR_NOOP("{context}", {whole})')
                changed = True
            else:
                out.append(whole)
            i = j
        else:
            out.append(text[i]); i += 1
    result = "".join(out)
    if changed and '#include "core/UTranslation.h"' not in result and path.name != "UTranslation.h":
        lines = result.split("\n")
        last = max((k for k, line in enumerate(lines) if line.startswith("#include")), default=None)
        if last is None:
            last = next(k for k, line in enumerate(lines) if line.startswith("#pragma once"))
            lines.insert(last + 1, '\n#include "core/UTranslation.h"')
        else:
            lines.insert(last + 1, '#include "core/UTranslation.h"')
        result = "\n".join(lines)
    if changed:
        path.write_text(result, "utf-8")
    return changed


if __name__ == "__main__":
    for name in sys.argv[1:]:
        print(("marked " if mark(Path(name)) else "unchanged ") + name)
