#!/usr/bin/env python3
"""Every help context that a library names has its page, so that F1 and Help never fall back to the contents."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
pages = root / "data" / "help" / "torvane"
# The end of the main program's range, which marks where the index stops and is no page.
sentinels = {32767}
missing = []
contexts = 0
headers = sorted((root / "src").rglob("*.hpp"))
# A page that two libraries name is defined once, as a constant, and the other enumerations take its name.
named = {name: int(number) for header in headers
         for name, number in re.findall(r"constexpr HelpContext (\w+) = (\d+);", header.read_text())}
for header in headers:
    text = header.read_text()
    for block in re.finditer(r"namespace HelpTopic\s*\{\s*enum\s*:\s*HelpContext\s*\{(.*?)\}", text, re.S):
        value = -1
        for entry in filter(None, (e.strip() for e in re.sub(r"//[^\n]*", "", block.group(1)).split(","))):
            name, _, number = (part.strip() for part in entry.partition("="))
            if number in named:
                value = named[number]
            else:
                value = int(number.replace("'", "")) if number else value + 1
            if value in sentinels:
                continue
            contexts += 1
            if not (pages / f"{value}.html").exists():
                missing.append(f"{header.relative_to(root)}: {name} = {value}")
for line in missing:
    print("no help page for", line)
print(f"{contexts - len(missing)} passed, {len(missing)} failed")
sys.exit(1 if missing or contexts == 0 else 0)
