#!/usr/bin/env python3
"""Writes the seed files of td_fuzz_report into fuzz/seeds/report/: analytics files of the
game's shape (as a day of the autoplay player leaves one: now-*.db) and of the earlier shape,
before days and times were kept (which the game still reads), with figures whose sums overflow,
and of another shape, so the mutations reach past the SQLite header into the report's queries."""
import os
import sqlite3

HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "report")
SCHEMA = [
    "CREATE TABLE runs (id INTEGER PRIMARY KEY, started TEXT NOT NULL)",
    "CREATE TABLE events (id INTEGER PRIMARY KEY, run INTEGER NOT NULL, kind TEXT NOT NULL, status TEXT NOT NULL,"
    " name1 TEXT NOT NULL, name2 TEXT NOT NULL, value REAL NOT NULL)",
    "CREATE TABLE ad_figures (run INTEGER NOT NULL, format TEXT NOT NULL, op TEXT NOT NULL, count INTEGER NOT NULL,"
    " value REAL NOT NULL, PRIMARY KEY (run, format, op))",
]
DAY = [
    "INSERT INTO runs VALUES (1, '2027-01-05 00:30:17')",
    "INSERT INTO events VALUES (1, 1, 'start', '', '', '', 0), (2, 1, 'progression', 'start', 'MM_Start', '', 0),"
    " (3, 1, 'progression', 'start', 'LevelSelection_Start', '', 0), (4, 1, 'day', 'start', '0', '', 0),"
    " (5, 1, 'progression', 'complete', 'Level_Complete', 'Level_No0', 0)",
    "INSERT INTO ad_figures VALUES (1, 'interstitial', 'load', 6, 0), (1, 'interstitial', 'displayed', 5, 0),"
    " (1, 'interstitial', 'revenue', 5, 0.06), (1, 'banner', 'revenue', 2, 0.001), (1, 'rewarded', 'load', 1, 0)",
]
NOW = [
    "CREATE TABLE runs (id INTEGER PRIMARY KEY, started TEXT NOT NULL)",
    "CREATE TABLE events (id INTEGER PRIMARY KEY, run INTEGER NOT NULL, kind TEXT NOT NULL, status TEXT NOT NULL,"
    " name1 TEXT NOT NULL, name2 TEXT NOT NULL, value REAL NOT NULL, level INTEGER NOT NULL DEFAULT -1,"
    " rt REAL NOT NULL DEFAULT 0, at TEXT NOT NULL DEFAULT '')",
    "CREATE TABLE ad_figures (run INTEGER NOT NULL, day INTEGER NOT NULL DEFAULT -1, format TEXT NOT NULL,"
    " op TEXT NOT NULL, count INTEGER NOT NULL, value REAL NOT NULL, PRIMARY KEY (run, day, format, op))",
    "CREATE TABLE install (id TEXT NOT NULL)",
    "INSERT INTO install VALUES ('8e38c8021d59012c102bebbaf6665928')",
    "INSERT INTO runs VALUES (1, '2027-01-05 01:02:05')",
    "INSERT INTO events VALUES (1, 1, 'start', '', '', '', 0, -1, 2.02, '2027-01-05 01:02:05'),"
    " (2, 1, 'progression', 'start', 'MM_Start', '', 0, -1, 10.4, '2027-01-05 01:02:05'),"
    " (3, 1, 'day', 'start', '0', '', 0, 0, 12.5, '2027-01-05 01:02:06'),"
    " (4, 1, 'progression', 'complete', 'Level_Complete', 'Level_No0', 0, 0, 140.2, '2027-01-05 01:02:08')",
    "INSERT INTO ad_figures VALUES (1, -1, 'interstitial', 'load', 2, 0), (1, 0, 'interstitial', 'displayed', 1, 0),"
    " (1, 0, 'interstitial', 'revenue', 1, 0.012), (1, -1, 'rewarded', 'load', 1, 0)",
]

SEEDS = {
    "now-day.db": NOW,
    "now-overflow.db": NOW + [
        "INSERT INTO ad_figures VALUES (2, 3, 'banner', 'load', 9223372036854775807, 1e308),"
        " (3, 3, 'banner', 'load', 9223372036854775807, 1e308)"],
    "day.db": SCHEMA + DAY,
    # Counts whose sum passes a 64-bit integer's range.
    "overflow.db": SCHEMA + DAY + [
        "INSERT INTO ad_figures VALUES (2, 'interstitial', 'load', 9223372036854775807, 1e308),"
        " (3, 'interstitial', 'load', 9223372036854775807, 1e308)"],
    # Values of the wrong kind, days past the game's.
    "odd-values.db": SCHEMA + [
        "INSERT INTO runs VALUES (1, x'00ff')",
        "INSERT INTO events VALUES (1, 1, 'day', 'start', '99999', '', 0), (2, 1, 'day', 'start', '-1', '', 0),"
        " (3, 1, 'progression', 'complete', 'Level_Complete', 'Level_No', 0)",
        "INSERT INTO ad_figures VALUES (1, 'banner', 'revenue', 'many', 'much')"],
    # Some other program's database.
    "other-program.db": ["CREATE TABLE notes (id INTEGER PRIMARY KEY, body TEXT)",
                         "INSERT INTO notes (body) VALUES ('not the game''s analytics')"],
}

os.makedirs(HERE, exist_ok=True)
for name, statements in SEEDS.items():
    path = os.path.join(HERE, name)
    if os.path.exists(path):
        os.remove(path)
    db = sqlite3.connect(path)
    db.execute("PRAGMA page_size = 512")  # small files: the mutations meet every page
    for statement in statements:
        db.execute(statement)
    db.commit()
    db.execute("VACUUM")
    db.close()
