#!/usr/bin/env python3
"""Checks the shipped language files of a "land" folder against its base table.

  check_language_files.py [LAND]

For every language code: the translation "bezeich.txt.<code>" has two lines
for every entry of "bezeich.txt"; a caption or hint is empty exactly where the
German one is; a caption keeps one "&" accelerator where the German one has
one, and the runs of blanks that fields are set into; "meldungen.txt.<code>"
has the 56 messages with the reserved lines 27, 35, 52 and 53 empty; the
radio files have as many items as the German ones; "texte.txt.<code>" has
exactly the keys of the German one, each with a text and the same %1, %2 ...
placeholders. Exit status 1 on any
fault, with every fault listed.
"""
import os
import re
import sys

CODES = ["de", "en", "fr", "sp", "tr", "ru", "nl", "cz", "pl"]
MESSAGE_COUNT = 56
# Radio1 to Radio3: the main window's groups; Radio4: the slip kinds of the
# print settings; Radio5: the basic layout of the slip positioning.
RADIOS = (1, 2, 3, 4, 5)
RESERVED = (27, 35, 52, 53)
# Runs of blanks that a caption's fields are set into.
GAP = re.compile(r" {10,}")
PLACEHOLDER = re.compile(r"%[1-9]")
BOMS = (b"\xef\xbb\xbf", b"\xff\xfe", b"\xfe\xff")


def read(path):
    with open(path, "rb") as f:
        data = f.read()
    if data.startswith(b"\xef\xbb\xbf"):
        text, bom = data[3:].decode("utf-8"), True
    elif data.startswith(b"\xff\xfe"):
        text, bom = data[2:].decode("utf-16-le"), True
    elif data.startswith(b"\xfe\xff"):
        text, bom = data[2:].decode("utf-16-be"), True
    else:
        text, bom = data.decode("utf-8"), False
    lines = text.replace("\r\n", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines, bom


def accelerators(text):
    return text.replace("&&", "").count("&")


def program_texts(path, faults):
    """key -> text of a "texte.txt.<code>" file, or None when it is missing."""
    if not os.path.exists(path):
        faults.append(f"{os.path.basename(path)}: missing")
        return None
    lines, bom = read(path)
    if not bom:
        faults.append(f"{os.path.basename(path)}: no byte-order mark")
    texts = {}
    for number, line in enumerate(lines, 1):
        if not line.strip() or line.startswith("#"):
            continue
        key, sep, text = line.partition("=")
        if not sep or not key.strip():
            faults.append(f"{os.path.basename(path)}: line {number} is not key=text")
        elif key in texts:
            faults.append(f"{os.path.basename(path)}: key {key} twice")
        else:
            texts[key] = text
    return texts


def check_program_texts(land, code, german, faults):
    name = f"texte.txt.{code}"
    texts = german if code == "de" else program_texts(os.path.join(land, name), faults)
    if texts is None or german is None:
        return
    for key in sorted(set(german) - set(texts)):
        faults.append(f"{name}: no text for {key}")
    for key in sorted(set(texts) - set(german)):
        faults.append(f"{name}: {key} is not a key of the German table")
    for key in sorted(set(texts) & set(german)):
        if not texts[key].strip():
            faults.append(f"{name}: {key} is empty")
        elif sorted(PLACEHOLDER.findall(texts[key])) != sorted(PLACEHOLDER.findall(german[key])):
            faults.append(f"{name}: {key} has other placeholders than the German text")


def check(land):
    faults = []
    base, _ = read(os.path.join(land, "bezeich.txt"))
    if len(base) % 5:
        return [f"bezeich.txt: {len(base)} lines, not five per entry"]
    entries = [base[i:i + 5] for i in range(0, len(base), 5)]
    radio_counts = {}
    for n in RADIOS:
        path = os.path.join(land, f"Radio{n}.txt.de")
        radio_counts[n] = len(read(path)[0]) if os.path.exists(path) else None
        if not radio_counts[n]:
            faults.append(f"Radio{n}.txt.de: missing or empty")

    german_texts = program_texts(os.path.join(land, "texte.txt.de"), faults)
    for code in CODES:
        check_program_texts(land, code, german_texts, faults)
        name = f"bezeich.txt.{code}"
        path = os.path.join(land, name)
        if not os.path.exists(path):
            faults.append(f"{name}: missing")
            continue
        lines, bom = read(path)
        if not bom:
            faults.append(f"{name}: no byte-order mark")
        if len(lines) != 2 * len(entries):
            faults.append(f"{name}: {len(lines)} lines, the base table needs {2 * len(entries)}")
            continue
        for i, (owner, component, caption, hint, _charset) in enumerate(entries):
            where = f"{name}: entry {i} ({owner}.{component})"
            for german, translated, what in ((caption, lines[2 * i], "caption"), (hint, lines[2 * i + 1], "hint")):
                if bool(german.strip()) != bool(translated.strip()):
                    faults.append(f"{where}: {what} {translated!r} where the German one is {german!r}")
            if accelerators(caption) != accelerators(lines[2 * i]):
                faults.append(f"{where}: accelerator of {lines[2 * i]!r} differs from {caption!r}")
            if len(GAP.findall(caption)) != len(GAP.findall(lines[2 * i])):
                faults.append(f"{where}: the field gaps of {caption!r} differ in {lines[2 * i]!r}")

        name = f"meldungen.txt.{code}"
        path = os.path.join(land, name)
        if not os.path.exists(path):
            faults.append(f"{name}: missing")
        else:
            messages, bom = read(path)
            if not bom:
                faults.append(f"{name}: no byte-order mark")
            if len(messages) != MESSAGE_COUNT:
                faults.append(f"{name}: {len(messages)} lines, not {MESSAGE_COUNT}")
            else:
                for n in range(MESSAGE_COUNT):
                    if (n in RESERVED) != (messages[n] == ""):
                        faults.append(f"{name}: line {n} {'is reserved' if n in RESERVED else 'is empty'}")

        for n in RADIOS:
            name = f"Radio{n}.txt.{code}"
            path = os.path.join(land, name)
            if not os.path.exists(path):
                faults.append(f"{name}: missing")
                continue
            items, _ = read(path)
            if radio_counts[n] is not None and len(items) != radio_counts[n]:
                faults.append(f"{name}: {len(items)} items, not {radio_counts[n]}")
            if any(not item.strip() for item in items):
                faults.append(f"{name}: an empty item")
    return faults


def main():
    land = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..", "data", "land")
    faults = check(land)
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
