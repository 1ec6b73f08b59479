#!/usr/bin/env python3
"""Prints every character the game can draw, for subsetting the Japanese font.

The game's texts live in its data (scenes, the town's tables) and in the sources (the label
table, notices, log lines); all of them are read, so that a text added anywhere is covered.
Printable ASCII is always kept: numbers, names typed in scripts and the English texts.
Usage: font_glyphs.py OUT FOLDER...
"""
import pathlib
import sys

TEXT_SUFFIXES = {".json", ".cpp", ".h", ".script", ".txt"}


def main():
    out, folders = sys.argv[1], sys.argv[2:]
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for folder in folders:
        for path in sorted(pathlib.Path(folder).rglob("*")):
            if path.is_file() and path.suffix in TEXT_SUFFIXES:
                try:
                    chars.update(path.read_text(encoding="utf-8"))
                except UnicodeDecodeError as e:
                    sys.exit(f"font_glyphs.py: {path} is not UTF-8 text: {e}")
    chars = sorted(c for c in chars if c.isprintable() or c == "\u3000")
    pathlib.Path(out).write_text("".join(chars), encoding="utf-8")


if __name__ == "__main__":
    main()
