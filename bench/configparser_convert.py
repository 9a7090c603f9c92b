#!/usr/bin/env python3
"""Reads a parameter file with Python's configparser and writes it again: what
an engineer would script instead of the editor's core.

    configparser_convert.py IN OUT

The file is decoded as Latin-1, so every byte (KOI8-R texts included) maps to
one character and back; names keep their case; values are taken as written."""
import configparser
import sys


def main(source: str, target: str) -> None:
    parser = configparser.ConfigParser(
        interpolation=None,
        strict=False,
        delimiters=("=",),
        comment_prefixes=(";",),
        inline_comment_prefixes=None,
        empty_lines_in_values=False,
    )
    parser.optionxform = str  # keep the case of key names
    with open(source, encoding="latin-1", newline="") as f:
        parser.read_file(f)
    with open(target, "w", encoding="latin-1", newline="\n") as f:
        parser.write(f, space_around_delimiters=False)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: configparser_convert.py IN OUT")
    main(sys.argv[1], sys.argv[2])
