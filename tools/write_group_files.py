#!/usr/bin/env python3
"""Writes the delivered remembrance group files from their UTF-8 sources.

data/sources/<name>.txt holds one entry per line (UTF-8). Each delivered file
data/qorvel/<name>.txt gets one line per entry, "entry|pkdk" + CR LF, in
Windows-1256 without a byte-order mark, as the program reads and writes them.

    tools/write_group_files.py           write the delivered files
    tools/write_group_files.py --check   compare them with the sources, byte for byte

An entry that the code page can't hold, or that the list-file reader would not
give back unchanged, is refused: nothing is written and the exit code is 1.
"""
import argparse
import os
import sys

GROUPS = ("mor10", "aft10", "Quran10")
CODEC = "cp1256"
MARKER = "|pkdk"
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def entry_problem(entry):
    """Why the entry can't be stored as one line and read back unchanged, or None."""
    if not entry:
        return "empty entry"
    if entry != entry.strip(" "):
        return "leading or trailing spaces (the reader trims them)"
    if "\r" in entry or "\n" in entry:
        return "line break inside the entry"
    if "|" in entry:
        return 'holds "|", the field separator'
    if "]-[" in entry and "=" in entry:
        return 'holds both "]-[" and "=" (read as a bracket line)'
    bad = sorted({c for c in entry if not encodable(c)})
    if bad:
        return "not in Windows-1256: " + " ".join("U+%04X" % ord(c) for c in bad)
    return None


def encodable(char):
    try:
        char.encode(CODEC)
        return True
    except UnicodeEncodeError:
        return False


def read_source(path):
    with open(path, "rb") as f:
        raw = f.read()
    if raw.startswith(b"\xef\xbb\xbf"):
        raw = raw[3:]
    text = raw.decode("utf-8")
    lines = text.split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    return [line[:-1] if line.endswith("\r") else line for line in lines]


def build(name, source_dir):
    """The delivered file's bytes, or a list of problems."""
    path = os.path.join(source_dir, name + ".txt")
    entries = read_source(path)
    problems = []
    for number, entry in enumerate(entries, 1):
        why = entry_problem(entry)
        if why:
            problems.append("%s:%d: %s" % (path, number, why))
    if problems:
        return None, problems
    data = b"".join((entry + MARKER).encode(CODEC) + b"\r\n" for entry in entries)
    return data, []


def main(argv=None):
    parser = argparse.ArgumentParser(description="Write or check the delivered remembrance group files.")
    parser.add_argument("--check", action="store_true", help="only compare the delivered files with the sources")
    parser.add_argument("--sources", default=os.path.join(ROOT, "data", "sources"))
    parser.add_argument("--output", default=os.path.join(ROOT, "data", "qorvel"))
    args = parser.parse_args(argv)

    built = {}
    problems = []
    for name in GROUPS:
        data, errors = build(name, args.sources)
        problems += errors
        built[name] = data
    if problems:
        for line in problems:
            print("refused: " + line, file=sys.stderr)
        print("nothing written", file=sys.stderr)
        return 1

    if args.check:
        stale = []
        for name, data in built.items():
            target = os.path.join(args.output, name + ".txt")
            try:
                with open(target, "rb") as f:
                    current = f.read()
            except OSError:
                current = None
            if current != data:
                stale.append(target)
        for target in stale:
            print("differs from its source: " + target, file=sys.stderr)
        if stale:
            print("run tools/write_group_files.py to regenerate", file=sys.stderr)
            return 1
        print("delivered group files match their sources")
        return 0

    os.makedirs(args.output, exist_ok=True)
    for name, data in built.items():
        target = os.path.join(args.output, name + ".txt")
        temporary = target + ".tmp"
        with open(temporary, "wb") as f:
            f.write(data)
        os.replace(temporary, target)
        print("wrote %s (%d entries)" % (target, data.count(b"\r\n")))
    # Group 1's own additions ship empty.
    additions = os.path.join(args.output, "all10.txt")
    if not os.path.exists(additions):
        open(additions, "wb").close()
    return 0


if __name__ == "__main__":
    sys.exit(main())
