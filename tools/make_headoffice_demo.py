#!/usr/bin/env python3
"""Makes the demo's head office beside a demo application folder, once: "merkez.db" from
db/sqlite/headoffice (schema and demo rows), and the [SETTINGS] keys that point the till at it
(CONNSTRMRK, SUBEID and the price types the listing asks for), each only when it is missing.

Usage: make_headoffice_demo.py <demo folder>
"""

import re
import sqlite3
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DEFINITIONS = ROOT / "db" / "sqlite" / "headoffice"
VERSION_LINE = re.compile(r"^--\s*VERSION\s+(\d+)\s*$", re.IGNORECASE)


def schema_sections(text):
    sections = []
    for line in text.splitlines():
        match = VERSION_LINE.match(line.strip())
        if match:
            sections.append((int(match.group(1)), []))
        elif sections:
            sections[-1][1].append(line)
    return [(version, "\n".join(lines)) for version, lines in sections]


def make_database(path):
    connection = sqlite3.connect(path)
    try:
        for version, sql in schema_sections((DEFINITIONS / "schema.sql").read_text(encoding="utf-8")):
            connection.executescript(f"BEGIN; {sql}\nPRAGMA user_version = {version}; COMMIT;")
        connection.executescript("BEGIN; " + (DEFINITIONS / "demo.sql").read_text(encoding="utf-8") + "\nCOMMIT;")
    finally:
        connection.close()


def add_settings(ini, settings):
    lines = ini.read_text(encoding="utf-8").splitlines() if ini.exists() else []
    header = next((i for i, line in enumerate(lines) if line.strip().upper() == "[SETTINGS]"), None)
    if header is None:
        lines += ["[SETTINGS]"]
        header = len(lines) - 1
    end = next((i for i in range(header + 1, len(lines)) if lines[i].strip().startswith("[")), len(lines))
    present = {line.split("=", 1)[0].strip().upper() for line in lines[header + 1:end] if "=" in line}
    missing = [f"{key}={value}" for key, value in settings if key.upper() not in present]
    lines[end:end] = missing
    ini.write_text("\n".join(lines) + "\n", encoding="utf-8")


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    home = Path(sys.argv[1]).resolve()
    database = home / "merkez.db"
    if not database.exists():
        make_database(database)
    add_settings(home / "Zentoria.ini", [
        ("CONNSTRMRK", f"Provider=SQLite;Data Source={database};Definitions=headoffice"),
        ("SUBEID", "1"),
        ("ALISFIYATTIPID", "1"),
        ("SATISFIYATTIPID", "2"),
        ("SATISFIYATTIPID2", "3"),
        ("SATISFIYATTIPID3", "4"),
    ])


if __name__ == "__main__":
    main()
