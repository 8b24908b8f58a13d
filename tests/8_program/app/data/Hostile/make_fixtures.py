#!/usr/bin/env python3
"""Writes the hostile JSON files the hostile-file tests feed to the game, next to this script.

deep.json   arrays nested 100,000 levels deep (200 KB): enough to exhaust the stack of a reader
            that builds one level per call.
huge.json   an object holding 1e309, a number no double holds.

The oversized file (bigger than any save or settings file the game accepts) is 9 MB of plain
JSON; the test writes it itself rather than keeping it in the repository.
"""
import os

here = os.path.dirname(os.path.abspath(__file__))
depth = 100_000
with open(os.path.join(here, "deep.json"), "w") as f:
    f.write("[" * depth + "]" * depth)
with open(os.path.join(here, "huge.json"), "w") as f:
    f.write('{"saveVersion": "3.0.1", "launchCount": 1e309}\n')
