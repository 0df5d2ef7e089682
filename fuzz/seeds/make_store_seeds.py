#!/usr/bin/env python3
"""Writes the seed files of td_fuzz_store into fuzz/seeds/store/: SQLite files the mutations
start from, so the fuzzer reaches past the file header into stores that open but hold
something else than the game wrote."""
import os
import sqlite3

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "store")
GAME_SCHEMA = ("CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL,"
               " type TEXT NOT NULL CHECK (type IN ('int', 'text')), value NOT NULL)")

SEEDS = {
    # What the game writes: a few saved keys of both kinds.
    "game.db": [GAME_SCHEMA,
                "INSERT INTO prefs VALUES ('levelNo', 'int', 4), ('UnlockedLevel', 'int', 6),"
                " ('languageset', 'int', 2), ('name', 'text', 'Deutsch')"],
    # Rows of the right table with values of the wrong kind or out of range.
    "odd-values.db": [GAME_SCHEMA,
                      "INSERT INTO prefs VALUES ('levelNo', 'int', 'four'), ('languageset', 'int', 99999999999),"
                      " ('name', 'text', x'00ff'), ('UnlockedLevel', 'int', 2.5)"],
    # A table named prefs of another shape: no key column to write over.
    "other-prefs.db": ["CREATE TABLE prefs (name TEXT, setting INTEGER)",
                       "INSERT INTO prefs VALUES ('levelNo', 3)"],
    # The right columns, but no key: a write of a saved key has nothing to replace.
    "no-key-prefs.db": ["CREATE TABLE prefs (key TEXT, type TEXT, value)",
                        "INSERT INTO prefs VALUES ('levelNo', 'int', 3)"],
    # Some other program's database.
    "other-program.db": ["CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)",
                         "INSERT INTO notes (body) VALUES ('not the game''s settings')"],
}


def main():
    os.makedirs(HERE, exist_ok=True)
    for name, statements in SEEDS.items():
        path = os.path.join(HERE, name)
        if os.path.exists(path):
            os.remove(path)
        db = sqlite3.connect(path)
        for sql in statements:
            db.execute(sql)
        db.commit()
        db.close()


if __name__ == "__main__":
    main()
