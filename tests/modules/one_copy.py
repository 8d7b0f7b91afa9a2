#!/usr/bin/env python3
"""Fails when a load-on-demand module carries its own copy of the program's code: a function or an object
(code, data, a meta-object, a compiled-in resource) that the module defines, strongly and globally, while the
program defines it too. Inline functions and template instances (weak symbols) may be in both; nothing else.

Usage: one_copy.py <program> <module>..."""
import subprocess
import sys

STRONG = set("TDBR")  # global code, initialised data, zeroed data, read-only data
# Marks the linker puts in every file.
LINKER_MARKS = {"__bss_start", "_edata", "_end", "_init", "_fini"}


def strong_symbols(path, dynamic):
    out = subprocess.run(["nm", "--defined-only"] + (["-D"] if dynamic else []) + [path], capture_output=True,
                         text=True, check=True).stdout
    symbols = set()
    for line in out.splitlines():
        parts = line.split()
        if len(parts) == 3 and parts[1] in STRONG and parts[2] not in LINKER_MARKS:
            symbols.add(parts[2])
    return symbols


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    program = strong_symbols(sys.argv[1], dynamic=True)
    if len(program) < 100:
        print(f"{sys.argv[1]} exports {len(program)} symbols: the modules can't find the program's code in it")
        return 1
    failed = False
    for module in sys.argv[2:]:
        both = sorted(strong_symbols(module, dynamic=False) & program)
        if both:
            failed = True
            names = subprocess.run(["c++filt"], input="\n".join(both[:10]), capture_output=True, text=True).stdout
            print(f"{module}: {len(both)} of the program's symbols defined again, e.g.\n  " +
                  names.strip().replace("\n", "\n  "))
        else:
            print(f"{module}: no copy of the program's code")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
