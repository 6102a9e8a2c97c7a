#!/usr/bin/env python3
"""Lists every user-visible Chinese text of the program's sources into translations/strings.tsv.

C++ (*.h, *.cpp): string literals holding CJK text, adjacent literals joined as the compiler
joins them, escapes resolved, comments skipped. Qt Designer forms (*.ui): every <string> with
CJK text not marked notr. One row per (text, context), at its first occurrence; the context is
the form's class for a .ui and the file's base name for C++. An existing strings.tsv keeps its
english and note columns for rows whose source and context are unchanged.

Usage: translations/extract.py [--check]   (--check: exit 1 when the file would change)
"""

import csv
import io
import re
import sys
import xml.parsers.expat
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
OUT = ROOT / "translations" / "strings.tsv"
FOLDERS = ["core", "rules", "calculators", "pages", "common", "settings", "app", "driver", "cli",
           "batch"]
COLUMNS = ["source", "file", "line", "context", "english", "note"]

# Texts that are data the program works on, not wording to translate: the capitals converter's
# numerals and its rewriting table produce the Chinese capitals themselves.
SKIP_FILES = {"rules/UMoneyManager.cpp"}
# Texts the program reads or names files by, never shows: a month's suffix accepted in input
# ("3月") or found in a caption, the flag words accepted as input, the workbook's file name, the
# settings file's section.
SKIP_TEXTS = {
    ("calculators/UPayroll2019Calculator.h", "月"),
    ("cli/UYearPlanCommand.cpp", "月"),
    ("calculators/UCalcReport.cpp", "月"),
    ("calculators/UCalculator.cpp", "否"),
    ("calculators/UCalculator.cpp", "是"),
    ("app/UFrmMain.cpp", "/批理计算.xls"),
    ("settings/UFileManager.cpp", "五险一金"),
}

# CJK ideographs, CJK punctuation and full-width forms: a text with any of them needs English.
CJK = re.compile("[\u3000-\u303f\u3400-\u4dbf\u4e00-\u9fff\uf900-\ufaff\uff00-\uffef]")

SIMPLE_ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v",
                  "\\": "\\", "'": "'", '"': '"', "?": "?", "0": "\0"}


def decode_literal(body):
    """The text of a literal's body with C escapes resolved; byte escapes are UTF-8 bytes."""
    out = bytearray()
    i = 0
    while i < len(body):
        c = body[i]
        if c != "\\":
            out += c.encode("utf-8")
            i += 1
            continue
        e = body[i + 1]
        if e == "x":
            m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
            out.append(int(m.group(0), 16) & 0xFF)
            i += 2 + len(m.group(0))
        elif e in "uU":
            n = 4 if e == "u" else 8
            out += chr(int(body[i + 2:i + 2 + n], 16)).encode("utf-8")
            i += 2 + n
        elif e in "01234567":
            m = re.match(r"[0-7]{1,3}", body[i + 1:])
            out.append(int(m.group(0), 8))
            i += 1 + len(m.group(0))
        else:
            out += SIMPLE_ESCAPES[e].encode("utf-8")
            i += 2
    return out.decode("utf-8", errors="backslashreplace")  # non-UTF-8 bytes: GBK data


STRING_PREFIXES = {"u8", "u", "U", "L", "R", "u8R", "uR", "UR", "LR"}


def cpp_literals(text):
    """(line, text) of every string literal, adjacent literals joined into one."""
    literals = []          # (line, decoded text, end offset)
    i, n, line = 0, len(text), 1
    pending = None         # [line, text] of a literal that a following one may continue
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            i += 1
        elif c.isspace():
            i += 1
        elif text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.index("*/", i + 2) + 2
            line += text.count("\n", i, j)
            i = j
        elif c == "#" and text[text.rfind("\n", 0, i) + 1:i].strip() == "":
            # A preprocessor line (with its continuations) holds no user text here.
            j = i
            while True:
                k = text.find("\n", j)
                if k < 0:
                    k = n
                    break
                if text[k - 1] == "\\":
                    j = k + 1
                    continue
                break
            line += text.count("\n", i, k)
            i = k
        elif c.isdigit() or (c == "." and i + 1 < n and text[i + 1].isdigit()):
            # A number, digit separators (2019'01'01) included.
            j = i + 1
            while j < n and (text[j].isalnum() or text[j] in "_.'" or
                             (text[j] in "+-" and text[j - 1] in "eEpP")):
                j += 1
            if pending:
                literals.append(tuple(pending)); pending = None
            i = j
        elif c.isalpha() or c == "_":
            j = i
            while j < n and (text[j].isalnum() or text[j] == "_"):
                j += 1
            word = text[i:j]
            if word in STRING_PREFIXES and j < n and text[j] == '"':
                i, pending, line = read_string(text, j, "R" in word, line, pending, literals)
                continue
            if word in STRING_PREFIXES and j < n and text[j] == "'":
                if pending:
                    literals.append(tuple(pending)); pending = None
                i = skip_char(text, j)
                continue
            if pending:
                literals.append(tuple(pending)); pending = None
            i = j
        elif c == '"':
            i, pending, line = read_string(text, i, False, line, pending, literals)
        elif c == "'":
            if pending:
                literals.append(tuple(pending)); pending = None
            i = skip_char(text, i)
        else:
            if pending:
                literals.append(tuple(pending)); pending = None
            i += 1
    if pending:
        literals.append(tuple(pending))
    return literals


def read_string(text, i, raw, line, pending, literals):
    """Reads the literal at text[i] (its opening quote); joins it to a pending one."""
    start_line = line
    if raw:
        paren = text.index("(", i)
        delim = text[i + 1:paren]
        end = text.index(")" + delim + '"', paren)
        value = text[paren + 1:end]
        j = end + len(delim) + 2
    else:
        j = i + 1
        while text[j] != '"':
            j += 2 if text[j] == "\\" else 1
        value = decode_literal(text[i + 1:j])
        j += 1
    line += text.count("\n", i, j)
    while j < len(text) and (text[j].isalnum() or text[j] == "_"):  # user-defined suffix
        j += 1
    if pending:
        pending[1] += value
    else:
        pending = [start_line, value]
    return j, pending, line


def skip_char(text, i):
    j = i + 1
    while text[j] != "'":
        j += 2 if text[j] == "\\" else 1
    return j + 1


def ui_strings(path):
    """(line, text, class) of every translatable <string> of a Designer form."""
    found, stack, state = [], [], {"class": None, "buf": None, "line": 0, "notr": False, "comment": ""}
    parser = xml.parsers.expat.ParserCreate("utf-8")

    def start(name, attrs):
        stack.append(name)
        if name in ("string", "class"):
            state["buf"] = []
            state["line"] = parser.CurrentLineNumber
            state["notr"] = attrs.get("notr") == "true"
            state["comment"] = attrs.get("comment", "")

    def end(name):
        stack.pop()
        if name == "class" and len(stack) == 1 and state["class"] is None:
            state["class"] = "".join(state["buf"]).strip()
        elif name == "string" and not state["notr"]:
            found.append((state["line"], "".join(state["buf"]), state["comment"]))
        state["buf"] = None

    def chars(data):
        if state["buf"] is not None:
            state["buf"].append(data)

    parser.StartElementHandler = start
    parser.EndElementHandler = end
    parser.CharacterDataHandler = chars
    parser.Parse(path.read_bytes(), True)
    return [(line, value, state["class"], comment) for line, value, comment in found]


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def unescape(text):
    return re.sub(r"\\([\\tnr])", lambda m: {"\\": "\\", "t": "\t", "n": "\n", "r": "\r"}[m.group(1)],
                  text)


def collect():
    rows, seen = [], set()
    for folder in FOLDERS:
        for path in sorted((ROOT / folder).rglob("*")):
            rel = path.relative_to(ROOT).as_posix()
            if rel in SKIP_FILES or not path.is_file():
                continue
            if path.suffix in (".h", ".cpp"):
                context = path.stem
                items = [(line, value) for line, value in cpp_literals(path.read_text("utf-8"))]
            elif path.suffix == ".ui":
                found = ui_strings(path)
                # A string with a comment (a toolbar's short caption) is a message of its own.
                items = [(line, value, comment) for line, value, _, comment in found]
                context = found[0][2] if found else None
            else:
                continue
            for line, value, *comment in items:
                where = context + "|" + comment[0] if comment and comment[0] else context
                if not CJK.search(value) or (value, where) in seen or (rel, value) in SKIP_TEXTS:
                    continue
                seen.add((value, where))
                rows.append({"source": value, "file": rel, "line": str(line), "context": where,
                             "english": "", "note": ""})
    return rows


def read_existing():
    if not OUT.exists():
        return {}
    kept = {}
    with OUT.open(encoding="utf-8", newline="") as f:
        for row in csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE):
            kept[(unescape(row["source"]), row["context"])] = row
    return kept


def render(rows):
    buf = io.StringIO()
    buf.write("\t".join(COLUMNS) + "\n")
    for row in rows:
        buf.write("\t".join(escape(row[c]) if c in ("source", "english", "note") else row[c]
                            for c in COLUMNS) + "\n")
    return buf.getvalue()


def main():
    rows = collect()
    kept = read_existing()
    for row in rows:
        old = kept.get((row["source"], row["context"]))
        if old:
            row["english"], row["note"] = unescape(old["english"]), unescape(old["note"])
    text = render(rows)
    if "--check" in sys.argv[1:]:
        current = OUT.read_text("utf-8") if OUT.exists() else ""
        sys.exit(0 if current == text else 1)
    OUT.write_text(text, "utf-8")
    filled = sum(1 for row in rows if row["english"])
    print(f"{len(rows)} rows, {filled} with English, in {OUT.relative_to(ROOT)}")


if __name__ == "__main__":
    main()
