#!/usr/bin/env python3
"""Checks the game's text tables in data/text/.

Every language file must be one flat JSON object whose values are non-empty
strings, with no key written twice, and every file must carry exactly the
keys of en.json, the reference table the other languages are translated from.

Usage: check_texts.py [TEXT_DIR]   (default: data/text next to this tool)
Exit status: 0 when all tables are sound, 1 on any fault.
"""

import json
import sys
from pathlib import Path

REFERENCE = "en.json"


class DuplicateKey(ValueError):
    pass


def reject_duplicates(pairs):
    # json.load keeps the last of two equal keys silently; a doubled key in a
    # table is almost always a copy-paste slip, so it is an error here.
    table = {}
    for key, value in pairs:
        if key in table:
            raise DuplicateKey(f"key {key!r} appears more than once")
        table[key] = value
    return table


def json_kind(value):
    kinds = {dict: "object", list: "array", str: "string", bool: "boolean",
             int: "number", float: "number", type(None): "null"}
    return kinds.get(type(value), type(value).__name__)


def load_table(path):
    """Returns (table, faults). table is None when the file cannot be used."""
    try:
        text = path.read_text(encoding="utf-8")
    except (OSError, UnicodeDecodeError) as err:
        return None, [f"cannot read: {err}"]
    try:
        table = json.loads(text, object_pairs_hook=reject_duplicates)
    except DuplicateKey as err:
        return None, [str(err)]
    except json.JSONDecodeError as err:
        return None, [f"not valid JSON at line {err.lineno}, column {err.colno}: {err.msg}"]
    if not isinstance(table, dict):
        return None, [f"top level is not an object (JSON {json_kind(table)})"]
    faults = []
    for key, value in table.items():
        if not key:
            faults.append("empty key")
        if not isinstance(value, str):
            faults.append(f"{key}: value is not a string (JSON {json_kind(value)})")
        elif not value.strip():
            faults.append(f"{key}: text is empty")
    return table, faults


def compare_keys(reference, table):
    missing = sorted(set(reference) - set(table))
    extra = sorted(set(table) - set(reference))
    faults = []
    if missing:
        faults.append(f"missing {len(missing)}: " + ", ".join(missing))
    if extra:
        faults.append(f"extra {len(extra)}: " + ", ".join(extra))
    return faults


def main(argv):
    text_dir = Path(argv[1]) if len(argv) > 1 else Path(__file__).resolve().parent.parent / "data" / "text"
    files = sorted(text_dir.glob("*.json"))
    if not files:
        print(f"{text_dir}: no text tables found")
        return 1

    tables = {}
    faults = {}
    for path in files:
        table, file_faults = load_table(path)
        faults[path.name] = file_faults
        if table is not None:
            tables[path.name] = table

    reference = tables.get(REFERENCE)
    if reference is None:
        faults.setdefault(REFERENCE, []).append("reference table missing or unreadable; keys not compared")
    else:
        for name, table in tables.items():
            if name != REFERENCE:
                faults[name].extend(compare_keys(reference, table))

    bad = False
    for name in sorted(faults):
        count = f"{len(tables[name])} keys" if name in tables else "unusable"
        if faults[name]:
            bad = True
            print(f"{text_dir / name}: FAULT ({count})")
            for fault in faults[name]:
                print(f"  {fault}")
        else:
            print(f"{text_dir / name}: ok ({count})")
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
