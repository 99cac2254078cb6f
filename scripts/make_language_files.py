#!/usr/bin/env python3
"""Writes the language files of data/land from the base caption table.

  make_language_files.py [--export PROGRAM] [--land DIR]

With --export the base table "bezeich.txt" is first made anew by the
program's own caption export of the German design (PROGRAM is the built
tippwerk; it runs on the offscreen platform). Then, for every language code,
the translation "bezeich.txt.<code>" (caption and hint of every entry, in the
base table's order), "Radio1.txt.<code>" to "Radio5.txt.<code>" and
"meldungen.txt.<code>" are written from the texts in scripts/land/<code>.py,
which map each German design text to its translation, and "texte.txt.<code>"
(the program's own texts by key, "key=text" a line) from their TEXTS tables;
the German TEXTS of scripts/land/de.py are the source of every key, and the
program builds "texte.txt.de" in as its German table.

A German text or a key that a language does not know yet is listed and the
script fails, so a control added to a window cannot go out untranslated.
Files are UTF-8 with byte-order mark and CR LF line breaks.
"""
import argparse
import importlib
import os
import shutil
import subprocess
import sys
import tempfile

CODES = ["de", "en", "fr", "sp", "tr", "ru", "nl", "cz", "pl"]
HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from land import common  # noqa: E402


def decode(data):
    if data.startswith(b"\xef\xbb\xbf"):
        return data[3:].decode("utf-8")
    if data.startswith(b"\xff\xfe"):
        return data[2:].decode("utf-16-le")
    if data.startswith(b"\xfe\xff"):
        return data[2:].decode("utf-16-be")
    try:
        return data.decode("utf-8")
    except UnicodeDecodeError:
        return data.decode("cp1252")


def read_lines(path):
    with open(path, "rb") as f:
        text = decode(f.read())
    lines = text.replace("\r\n", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return lines


def write_lines(path, lines):
    with open(path, "wb") as f:
        f.write(b"\xef\xbb\xbf" + "".join(line + "\r\n" for line in lines).encode("utf-8"))


def escape_text(text):
    return text.replace("\\", "\\\\").replace("\n", "\\n")


def text_lines(texts, german):
    """The lines of texte.txt.<code>, in the order of the German keys."""
    return [f"{key}={escape_text(texts[key])}" for key in german]


def base_entries(path):
    lines = read_lines(path)
    if len(lines) % 5:
        raise SystemExit(f"{path}: {len(lines)} lines, not five per entry")
    return [lines[i:i + 5] for i in range(0, len(lines), 5)]


def translate(text, table, missing):
    """The translation of a design text; blanks around it stay as they are."""
    key = text.strip()
    if not key:
        return text
    if key in common.KEEP:
        found = key
    elif key in common.LANGUAGE_NAMES:
        found = common.LANGUAGE_NAMES[key]
    elif key in table:
        found = table[key]
    else:
        missing.add(key)
        return text
    start = text[: len(text) - len(text.lstrip())]
    end = text[len(text.rstrip()):]
    return start + found + end


def export_base(program, land):
    with tempfile.TemporaryDirectory() as tmp:
        target = os.path.join(tmp, "bezeich.txt")
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen", TIPPWERK_HOME=tmp)
        subprocess.run([program, "--export-captions", target], check=True, env=env)
        shutil.copyfile(target, os.path.join(land, "bezeich.txt"))


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--export", metavar="PROGRAM", help="make bezeich.txt anew with this program first")
    parser.add_argument("--land", default=os.path.join(HERE, "..", "data", "land"))
    args = parser.parse_args()
    os.makedirs(args.land, exist_ok=True)
    if args.export:
        export_base(args.export, args.land)
    entries = base_entries(os.path.join(args.land, "bezeich.txt"))

    failed = False
    german_texts = importlib.import_module("land.de").TEXTS
    for code in CODES:
        texts = importlib.import_module(f"land.{code}")
        missing = set()
        lines = []
        for _owner, _name, caption, hint, _charset in entries:
            if code == "de":
                lines += [caption, hint]
            else:
                lines += [translate(caption, texts.CAPTIONS, missing), translate(hint, texts.CAPTIONS, missing)]
        own = getattr(texts, "TEXTS", {})
        missing |= {f"text key {key}" for key in german_texts if key not in own}
        if missing:
            failed = True
            print(f"{code}: no translation for", file=sys.stderr)
            for key in sorted(missing):
                print(f"    {key!r}", file=sys.stderr)
            continue
        write_lines(os.path.join(args.land, f"bezeich.txt.{code}"), lines)
        write_lines(os.path.join(args.land, f"Radio1.txt.{code}"), texts.RADIO1)
        write_lines(os.path.join(args.land, f"Radio2.txt.{code}"), texts.RADIO2)
        write_lines(os.path.join(args.land, f"Radio3.txt.{code}"), texts.RADIO3)
        write_lines(os.path.join(args.land, f"Radio4.txt.{code}"), texts.RADIO4)
        write_lines(os.path.join(args.land, f"Radio5.txt.{code}"), texts.RADIO5)
        write_lines(os.path.join(args.land, f"meldungen.txt.{code}"), texts.MESSAGES)
        write_lines(os.path.join(args.land, f"texte.txt.{code}"), text_lines(own, german_texts))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
