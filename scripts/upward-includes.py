#!/usr/bin/env python3
"""Lists the includes inside a folder that point upward: a file that includes the header of a
class that creates or owns it (holds it as a member, or makes it with new/make_unique), directly
or through a class it owns; and the includes that close a loop, where a class's header or source
includes one whose header or source includes it in turn (directly or through others), so that
neither stands above the other.

    scripts/upward-includes.py [FOLDER]   (default Tavrin/window)

Prints one line per such include, then the count; ends with status 1 when there is any."""
import pathlib
import re
import sys

root = pathlib.Path(__file__).resolve().parent.parent
folder = root / (sys.argv[1] if len(sys.argv) > 1 else "Tavrin/window")
files = sorted(p for p in folder.iterdir() if p.suffix in (".h", ".cpp"))
text = {p.name: p.read_text(encoding="utf-8") for p in files}


def unit(stem):
    return "".join(text.get(stem + ext, "") for ext in (".h", ".cpp"))


def ownsDirectly(owner, owned):
    code = unit(owner)
    patterns = [
        rf"\bnew\s+{owned}\s*[({{]",
        rf"make_(unique|shared)<\s*{owned}\s*>",
        rf"\b{owned}\s*\*\s*m_\w+\s*[;=]",
        rf"(unique_ptr|shared_ptr|optional)<\s*{owned}\s*>\s*m_\w+",
        rf"^\s*{owned}\s+m_\w+\s*[;={{]",
    ]
    return any(re.search(p, code, re.M) for p in patterns)


stems = sorted({p.stem for p in files})


def owns(owner, owned, seen=()):
    if ownsDirectly(owner, owned):
        return True
    return any(
        other not in seen and other != owner and ownsDirectly(owner, other) and owns(other, owned, seen + (owner,))
        for other in stems)


include = re.compile(r'^\s*#\s*include\s+"' + re.escape(folder.name) + r'/(\w+)\.h"', re.M)
upward = []
for p in files:
    for target in include.findall(text[p.name]):
        if target != p.stem and owns(target, p.stem):
            upward.append(f"{p.relative_to(root)} -> {folder.relative_to(root)}/{target}.h")

# A class's header and source together, and the classes they include.
edges = {}
for p in files:
    for target in include.findall(text[p.name]):
        if target != p.stem and target in stems:
            edges.setdefault(p.stem, set()).add(target)


def reaches(start, goal):
    seen, todo = set(), [start]
    while todo:
        stem = todo.pop()
        if stem == goal:
            return True
        if stem not in seen:
            seen.add(stem)
            todo.extend(edges.get(stem, ()))
    return False


for p in files:
    for target in include.findall(text[p.name]):
        if target != p.stem and target in stems and reaches(target, p.stem):
            upward.append(f"{p.relative_to(root)} -> {folder.relative_to(root)}/{target}.h (in a loop)")
for line in upward:
    print(line)
print(f"upward includes: {len(upward)}")
sys.exit(1 if upward else 0)
