#!/usr/bin/env python3
"""Builds the bundled draw history (data/Zahlen08.dat.bundled) from the
public CSV files of the draw archive.

Inputs (a folder, default ../shared/data beside the repository):
  lotto-6aus49-history.csv               every draw, numbers sorted
  lotto-6aus49-mittwoch-1986-2000-AB.csv Wednesday A/B draws as published
  lotto-6aus49-2018-2026-spiel77-super6.csv drawing order, Spiel 77, Super 6

Output: 32-byte records in date order (A before B on the two-draw
Wednesdays): IEEE double day count since 30.12.1899, six numbers (drawing
order where known), Zusatzzahl, Superzahl, 7 Spiel 77 digits, 6 Super 6
digits, 3 zero bytes. Anything missing is stored as 0.
"""
import argparse
import csv
import datetime
import os
import struct
import sys

EPOCH = datetime.date(1899, 12, 30)


def day_count(iso):
    return (datetime.date.fromisoformat(iso) - EPOCH).days


def digits(text, count):
    text = (text or "").strip()
    if len(text) != count or not text.isdigit():
        return [0] * count
    return [int(c) for c in text]


def small(text, lo, hi):
    text = (text or "").strip()
    if not text:
        return 0
    value = int(text)
    if not lo <= value <= hi:
        raise ValueError(f"value {value} outside {lo}..{hi}")
    return value


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--data", default=os.path.join(here, "..", "..", "shared", "data"))
    parser.add_argument("--out", default=os.path.join(here, "..", "data", "Zahlen08.dat.bundled"))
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
        record = struct.pack("<d", float(day_count(r["date"])))
        record += bytes(numbers)
        record += bytes([small(r["zusatzzahl"], 1, 49), small(r["superzahl"], 0, 9)])
        record += bytes(digits(r["spiel77"], 7)) + bytes(digits(r["super6"], 6)) + b"\0\0\0"
        assert len(record) == 32
        out += record
        count += 1

    with open(args.out + ".tmp", "wb") as f:
        f.write(out)
    os.replace(args.out + ".tmp", args.out)
    print(f"{count} draws written to {os.path.normpath(args.out)}")


if __name__ == "__main__":
    main()
