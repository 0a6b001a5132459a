#!/usr/bin/env python3
"""Fails when an #include in src/ runs against the layers of src/README.md.

Each folder may include itself and the folders listed for it; anything else
of the program (a quoted include naming a folder of src/) is a break.
"""
import pathlib
import re
import sys

OPERATIONS = {"complex", "linsys", "special", "circuits"}
ALLOWED = {
    "numbers": set(),
    "console": {"numbers"},
    "os": set(),
    "frontends": {"console", "numbers", "os"},
    "access": {"os", "console", "numbers"},
    "shell": {"console", "numbers", "access"},
    "app": {"numbers", "console", "os", "frontends", "access", "shell"} | OPERATIONS,
}
for op in OPERATIONS:
    ALLOWED[op] = {"console", "numbers", "shell", "access"} | OPERATIONS

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"/]+)/[^"]+"', re.M)


def main() -> int:
    src = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "src")
    folders = {p.name for p in src.iterdir() if p.is_dir()}
    unknown = folders - ALLOWED.keys()
    breaks = [f"{src / f}: a folder the layers do not name" for f in sorted(unknown)]
    for path in sorted(src.rglob("*")):
        if path.suffix not in {".h", ".cpp", ".inc"}:
            continue
        layer = path.relative_to(src).parts[0]
        allowed = ALLOWED.get(layer, set()) | {layer}
        text = path.read_text(encoding="utf-8")
        for match in INCLUDE.finditer(text):
            target = match.group(1)
            if target in folders and target not in allowed:
                line = text.count("\n", 0, match.start()) + 1
                breaks.append(f"{path}:{line}: {layer}/ may not include {target}/")
    for b in breaks:
        print(b, file=sys.stderr)
    return 1 if breaks else 0


if __name__ == "__main__":
    sys.exit(main())
