#!/usr/bin/env python3
"""Fails when a load-on-demand module carries its own copy of the program's code: a function or an object
(code, data, a meta-object, a compiled-in resource) that the module defines, strongly and globally, while the
program defines it too. Inline functions and template instances (weak symbols) may be in both; nothing else.
Fails too when a module needs a symbol that neither the program exports nor a library it links defines, which
would keep it from loading.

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


def needed_symbols(path):
    """The symbols the module needs from outside (weak ones may stay unresolved)."""
    out = subprocess.run(["nm", "-D", "--undefined-only", path], capture_output=True, text=True, check=True).stdout
    return {parts[1] for parts in (line.split() for line in out.splitlines()) if len(parts) == 2 and parts[0] == "U"}


def linked_libraries(path):
    out = subprocess.run(["ldd", path], capture_output=True, text=True).stdout
    libraries = []
    for parts in (line.split() for line in out.splitlines()):
        if len(parts) >= 3 and parts[1] == "=>":
            libraries.append(parts[2])
        elif parts and parts[0].startswith("/"):  # the dynamic loader itself
            libraries.append(parts[0])
    return libraries


def exported(path):
    out = subprocess.run(["nm", "-D", "--defined-only", path], capture_output=True, text=True).stdout
    return {parts[2].split("@")[0] for parts in (line.split() for line in out.splitlines()) if len(parts) == 3}


def main():
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    program = strong_symbols(sys.argv[1], dynamic=True)
    if len(program) < 100:
        print(f"{sys.argv[1]} exports {len(program)} symbols: the modules can't find the program's code in it")
        return 1
    failed = False
    program_exports = exported(sys.argv[1])
    for module in sys.argv[2:]:
        found = set(program_exports)
        for library in linked_libraries(module):
            found |= exported(library)
        missing = sorted(symbol for symbol in needed_symbols(module) if symbol.split("@")[0] not in found)
        if missing:
            failed = True
            names = subprocess.run(["c++filt"], input="\n".join(missing[:10]), capture_output=True, text=True).stdout
            print(f"{module}: {len(missing)} symbols found nowhere, e.g.\n  " + names.strip().replace("\n", "\n  "))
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
