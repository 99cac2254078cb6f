#!/usr/bin/env python3
"""Builds the bundled draw history (data/Zahlen08.dat.bundled) from the
public CSV files of the draw archive.

Inputs (a folder, default data/sources in the repository; see its README.md):
  lotto-6aus49-history.csv               every draw, numbers sorted
  lotto-6aus49-mittwoch-1986-2000-AB.csv Wednesday A/B draws as published
  lotto-6aus49-2018-2026-spiel77-super6.csv drawing order, Spiel 77, Super 6

Output: 32-byte records in date order (A before B on the two-draw
Wednesdays): IEEE double day count since 30.12.1899, six numbers (drawing
order where known), Zusatzzahl, Superzahl, 7 Spiel 77 digits, 6 Super 6
digits, 3 zero bytes. A value that is not known is stored as 255, the
program's unknown mark (each digit of an unknown Spiel 77 / Super 6 number
likewise), and so is any value the era rules rule out: a Zusatzzahl from
04.05.2013 on, a Superzahl before 07.12.1991 (Saturdays) / 06.12.1995
(Wednesdays) and on a draw B. The program reads a record written here
exactly as it reads one it marked itself.
"""
import argparse
import csv
import datetime
import os
import struct
import sys

EPOCH = datetime.date(1899, 12, 30)
UNKNOWN = 255
RULE_CHANGE = datetime.date(2013, 5, 4)  # no Zusatzzahl from this day on
FIRST_SATURDAY_SUPERZAHL = datetime.date(1991, 12, 7)
FIRST_WEDNESDAY_SUPERZAHL = datetime.date(1995, 12, 6)


def day_count(iso):
    return (datetime.date.fromisoformat(iso) - EPOCH).days


def digits(text, count):
    text = (text or "").strip()
    if not text:
        return [UNKNOWN] * count
    if len(text) != count or not text.isdigit():
        raise ValueError(f"{text!r} is not {count} digits")
    # All zeros is how older files said "not known"; the program reads it so.
    if set(text) == {"0"}:
        return [UNKNOWN] * count
    return [int(c) for c in text]


def small(text, lo, hi):
    text = (text or "").strip()
    if not text:
        return UNKNOWN
    value = int(text)
    if not lo <= value <= hi:
        raise ValueError(f"value {value} outside {lo}..{hi}")
    return value


def superzahl_existed(day, second_of_date):
    if second_of_date:
        return False
    if day.weekday() == 2:  # Wednesday
        return day >= FIRST_WEDNESDAY_SUPERZAHL
    return day >= FIRST_SATURDAY_SUPERZAHL


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data", default=os.path.join(here, "..", "data", "sources"))
    parser.add_argument("--out", default=os.path.join(here, "..", "data", "Zahlen08.dat.bundled"))
    parser.add_argument("--check", action="store_true",
                        help="write nothing; fail when --out differs from what the sources make")
    args = parser.parse_args()

    def rows(name):
        with open(os.path.join(args.data, name), newline="", encoding="utf-8") as f:
            return list(csv.DictReader(f))

    order = {}
    for r in rows("lotto-6aus49-2018-2026-spiel77-super6.csv"):
        order[(r["date"], "")] = [int(r[f"d{i}"]) for i in range(1, 7)]
    for r in rows("lotto-6aus49-mittwoch-1986-2000-AB.csv"):
        order[(r["date"], r["draw"])] = [int(r[f"b{i}"]) for i in range(1, 7)]

    out = bytearray()
    last_key = None
    count = 0
    for line_no, r in enumerate(rows("lotto-6aus49-history.csv"), start=2):
        key = (r["date"], r["draw"])
        sort_key = (r["date"], r["draw"])
        if last_key is not None and sort_key <= last_key:
            sys.exit(f"lotto-6aus49-history.csv:{line_no}: rows out of order")
        last_key = sort_key
        numbers = [int(r[f"n{i}"]) for i in range(1, 7)]
        if sorted(numbers) != numbers or len(set(numbers)) != 6 or not all(1 <= n <= 49 for n in numbers):
            sys.exit(f"lotto-6aus49-history.csv:{line_no}: bad numbers {numbers}")
        drawn = order.get(key)
        if drawn is not None:
            if sorted(drawn) != numbers:
                sys.exit(f"lotto-6aus49-history.csv:{line_no}: drawing order does not match {numbers}")
            numbers = drawn
        day = datetime.date.fromisoformat(r["date"])
        second_of_date = r["draw"] == "B"
        try:
            zusatzzahl = small(r["zusatzzahl"], 1, 49)
            superzahl = small(r["superzahl"], 0, 9)
            spiel77 = digits(r["spiel77"], 7)
            super6 = digits(r["super6"], 6)
        except ValueError as e:
            sys.exit(f"lotto-6aus49-history.csv:{line_no}: {e}")
        if day >= RULE_CHANGE:
            zusatzzahl = UNKNOWN
        if not superzahl_existed(day, second_of_date):
            superzahl = UNKNOWN
        record = struct.pack("<d", float(day_count(r["date"])))
        record += bytes(numbers)
        record += bytes([zusatzzahl, superzahl])
        record += bytes(spiel77) + bytes(super6) + b"\0\0\0"
        assert len(record) == 32
        out += record
        count += 1

    if args.check:
        with open(args.out, "rb") as f:
            if f.read() != bytes(out):
                sys.exit(f"{os.path.normpath(args.out)} is not what the sources make; run {sys.argv[0]}")
        print(f"{os.path.normpath(args.out)} matches its sources ({count} draws)")
        return
    with open(args.out + ".tmp", "wb") as f:
        f.write(out)
    os.replace(args.out + ".tmp", args.out)
    print(f"{count} draws written to {os.path.normpath(args.out)}")


if __name__ == "__main__":
    main()
