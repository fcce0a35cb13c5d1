#!/usr/bin/env python3
"""Builds a throw-away branch database from db/sqlite/schema.sql and db/sqlite/demo/*.sql and
checks it; exits non-zero with a message on the first kind of fault found.

The schema is applied the way the data layer applies it: section by section ("-- VERSION <n>"),
each in one transaction followed by PRAGMA user_version = n. The demo files then run in name
order inside one transaction, with foreign keys enforced. Stand-ins for the TRCI collation
(Turkish case fold + right-trim) and for SEARCHTEXT (the text the product search index holds,
called by the index's triggers) are registered first.

Usage: check_schema.py [--db FILE]   (--db keeps the built database at FILE)
"""

import argparse
import os
import re
import sqlite3
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
DEFINITION_DIR = ROOT / "db" / "sqlite"

VERSION_LINE = re.compile(r"^-- VERSION (\d+)\s*$")
# Statements the loader issues itself: a section or demo file that used them would break its
# one-transaction-per-section rule.
LOADER_STATEMENTS = {"BEGIN", "COMMIT", "END", "ROLLBACK", "SAVEPOINT", "RELEASE", "PRAGMA",
                     "VACUUM"}
ALLOWED_TYPES = {"INTEGER", "TEXT", "MONEY", "FLOAT", "BIT", "DATETIME"}
# Codes and names compared with '=' or used as keys: Turkish case- and trailing-blank-insensitive.
CODE_COLUMN = re.compile(r"^(\w*(KODU|ADI|BARKOD)|KASIYERSIFRESI|IDENTIFIER|KOD|NAME|USERCODE|"
                         r"PASSWORD|VERGINO|ALIAS|ISLEMKODU|BIRIM|OZELKOD|BOLGE|DILKODU)$")
DATETIME_TEXT = re.compile(r"^\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}\.\d{3}$")


class CheckFailed(Exception):
    pass


def trci_key(text):
    """Turkish case fold after dropping trailing blanks: I/ı and İ/i are distinct letter pairs."""
    return text.rstrip(" ").replace("I", "ı").replace("İ", "i").lower()


def trci_compare(left, right):
    a, b = trci_key(left), trci_key(right)
    return (a > b) - (a < b)


def search_text(text):
    """Turkish upper case, letter by letter, with dotted and dotless I taken as one letter."""
    if text is None:
        return None
    upper = "".join(c.upper() if len(c.upper()) == 1 else c for c in str(text))
    return upper.replace("İ", "I")


def split_sections(text):
    """Returns [(version, sql)] in file order; only comments may stand before the first section."""
    sections = []
    preamble = []
    for number, line in enumerate(text.splitlines(), start=1):
        match = VERSION_LINE.match(line)
        if match:
            version = int(match.group(1))
            if sections and version <= sections[-1][0]:
                raise CheckFailed(f"schema.sql line {number}: VERSION {version} does not follow "
                                  f"VERSION {sections[-1][0]}")
            sections.append((version, []))
        elif sections:
            sections[-1][1].append(line)
        else:
            preamble.append((number, line))
    if not sections:
        raise CheckFailed("schema.sql has no VERSION section")
    for number, line in preamble:
        if line.strip() and not line.lstrip().startswith("--"):
            raise CheckFailed(f"schema.sql line {number}: statement before the first section")
    return [(version, "\n".join(lines)) for version, lines in sections]


def without_comments(sql):
    return re.sub(r"--[^\n]*", "", sql)


def statements(name, sql):
    """Splits a script into complete statements, as the loader's prepare-with-tail loop does."""
    pending = ""
    for line in sql.splitlines(keepends=True):
        pending += line
        if sqlite3.complete_statement(pending):
            if without_comments(pending).strip():
                yield pending.strip()
            pending = ""
    if without_comments(pending).strip():
        raise CheckFailed(f"{name}: incomplete statement at the end: {pending.strip()[:200]}")


def run_statements(connection, name, sql):
    for statement in statements(name, sql):
        keyword = re.match(r"\s*(\w+)", without_comments(statement)).group(1).upper()
        if keyword in LOADER_STATEMENTS:
            raise CheckFailed(f"{name}: '{keyword}' statement; the loader owns the transaction")
        try:
            connection.execute(statement)
        except sqlite3.Error as error:
            raise CheckFailed(f"{name}: {error}\n  in: {statement[:300]}") from error


def commit(connection, name):
    """Deferred foreign keys are checked here."""
    try:
        connection.execute("COMMIT")
    except sqlite3.Error as error:
        raise CheckFailed(f"{name}: {error} (at commit)") from error


# The program registers its own full-text tokenizer ("bigram") on each connection; Python's
# sqlite3 cannot register one. The built-in trigram tokenizer stands in: what is checked here is
# the tables, their triggers and the data, not how a name is cut into tokens.
OWN_TOKENIZER = re.compile(r"tokenize\s*=\s*'bigram'")


def apply_schema(connection):
    text = OWN_TOKENIZER.sub("tokenize = 'trigram'", (DEFINITION_DIR / "schema.sql").read_text(encoding="utf-8"))
    for version, sql in split_sections(text):
        name = f"schema.sql VERSION {version}"
        connection.execute("BEGIN IMMEDIATE")
        try:
            run_statements(connection, name, sql)
            connection.execute(f"PRAGMA user_version = {version}")
            commit(connection, name)
        finally:
            if connection.in_transaction:
                connection.execute("ROLLBACK")
        current = connection.execute("PRAGMA user_version").fetchone()[0]
        if current != version:
            raise CheckFailed(f"user_version is {current} after VERSION {version}")


def apply_demo(connection):
    files = sorted((DEFINITION_DIR / "demo").glob("*.sql"))
    if not files:
        raise CheckFailed("no demo files in db/sqlite/demo")
    connection.execute("BEGIN IMMEDIATE")
    try:
        for path in files:
            run_statements(connection, path.name, path.read_text(encoding="utf-8"))
        commit(connection, "demo data")
    finally:
        if connection.in_transaction:
            connection.execute("ROLLBACK")
    return files


def tables(connection):
    """Ordinary tables: not the full-text indexes (virtual tables) nor their shadow tables."""
    return sorted(row[1] for row in connection.execute("PRAGMA main.table_list")
                  if row[2] == "table" and not row[1].startswith("sqlite_"))


def fts_tables(connection):
    return [row[0] for row in connection.execute(
        "SELECT name FROM sqlite_schema WHERE type = 'table' AND sql LIKE 'CREATE VIRTUAL TABLE%USING fts5%'"
        " ORDER BY name")]


def columns(connection, table):
    # table_xinfo also lists generated columns; hidden = 2 or 3 marks them.
    return connection.execute(f'PRAGMA table_xinfo("{table}")').fetchall()


def check_declarations(connection):
    problems = []
    for table in tables(connection):
        info = columns(connection, table)
        sql = connection.execute("SELECT sql FROM sqlite_schema WHERE name = ?",
                                 (table,)).fetchone()[0]
        if not any(column[5] for column in info):
            problems.append(f"{table}: no primary key")
        for column in info:
            declared = column[2].split()[0].upper() if column[2] else ""
            if declared not in ALLOWED_TYPES:
                problems.append(f"{table}.{column[1]}: declared type '{column[2]}'")
            if declared == "TEXT" and CODE_COLUMN.match(column[1]):
                definition = re.search(rf'^\s*"?{column[1]}"?\s+TEXT\b[^\n]*', sql, re.MULTILINE)
                if not definition or "COLLATE TRCI" not in definition.group(0):
                    problems.append(f"{table}.{column[1]}: code or name without COLLATE TRCI")
    if problems:
        raise CheckFailed("column declarations:\n  " + "\n  ".join(problems))


def money_text_ok(value):
    text = repr(value) if isinstance(value, float) else str(value)
    if "e" in text.lower():
        return False
    return len(text.partition(".")[2]) <= 4


def bad_value(declared, value):
    """Why a stored value does not fit its declared type, or None."""
    if value is None:
        return None
    if declared == "INTEGER" and not isinstance(value, int):
        return "not an integer"
    if declared == "BIT" and value not in (0, 1):
        return "not 0/1"
    if declared in ("MONEY", "FLOAT") and not isinstance(value, (int, float)):
        return "not a number"
    if declared == "MONEY" and not money_text_ok(value):
        return "more than 4 decimals"
    if declared == "DATETIME" and not (isinstance(value, str) and DATETIME_TEXT.match(value)):
        return "not 'YYYY-MM-DD HH:MM:SS.SSS'"
    return None


def check_values(connection):
    problems = []
    for table in tables(connection):
        info = [(column[1], column[2].split()[0].upper()) for column in columns(connection, table)]
        names = ", ".join(f'"{name}"' for name, _ in info)
        for row in connection.execute(f'SELECT rowid, {names} FROM "{table}"'):
            for (name, declared), value in zip(info, row[1:]):
                reason = bad_value(declared, value)
                if reason:
                    problems.append(f"{table} rowid {row[0]}: {name} = {value!r} ({reason})")
    if problems:
        raise CheckFailed("stored values:\n  " + "\n  ".join(problems[:40]))


def check_integrity(connection):
    violations = connection.execute("PRAGMA foreign_key_check").fetchall()
    if violations:
        raise CheckFailed(f"foreign keys: {violations[:20]}")
    result = connection.execute("PRAGMA integrity_check").fetchall()
    if result != [("ok",)]:
        raise CheckFailed(f"integrity_check: {result[:20]}")
    for table in fts_tables(connection):
        try:
            connection.execute(f'INSERT INTO "{table}" ("{table}") VALUES (\'integrity-check\')')
        except sqlite3.Error as error:
            raise CheckFailed(f"full-text index {table}: {error}") from error
    for (view,) in connection.execute("SELECT name FROM sqlite_schema WHERE type = 'view'"):
        try:
            connection.execute(f'SELECT * FROM "{view}"').fetchall()
        except sqlite3.Error as error:
            raise CheckFailed(f"view {view}: {error}") from error


# Rules the demo data must keep; each query lists the rows that break its rule.
DEMO_RULES = [
    ("customer balance differs from its ledger",
     """SELECT C.CARIKODU, C.BAKIYE, IFNULL(SUM(H.BORC - H.ALACAK), 0)
          FROM TBL_CARI_MAIN C LEFT JOIN TBL_CARI_HAREKET H ON H.CARIID = C.ID
         GROUP BY C.ID HAVING round(C.BAKIYE - IFNULL(SUM(H.BORC - H.ALACAK), 0), 4) <> 0"""),
    ("invoice total differs from its lines",
     """SELECT F.BELGEKODU, F.FATURATUTARI, SUM(D.TUTAR)
          FROM TBL_FATURA_MAIN F LEFT JOIN TBL_FATURA_DETAY D ON D.FATURAID = F.ID
         GROUP BY F.ID HAVING round(F.FATURATUTARI - IFNULL(SUM(D.TUTAR), 0), 4) <> 0"""),
    ("invoice remaining amount outside 0..total",
     "SELECT BELGEKODU FROM TBL_FATURA_MAIN WHERE KALANTUTAR < 0 OR KALANTUTAR > FATURATUTARI"),
    ("product without a barcode",
     """SELECT STOKKODU FROM TBL_STOK_MAIN S
         WHERE NOT EXISTS (SELECT 1 FROM TBL_STOK_BARKOD B WHERE B.STOKID = S.ID)"""),
    ("active product without a price of every sale price type",
     """SELECT S.STOKKODU, F.ID FROM TBL_STOK_MAIN S CROSS JOIN TBL_FIYAT_TIP F
         WHERE S.AKTIF = 1 AND F.ALISSATIS = 'S'
           AND NOT EXISTS (SELECT 1 FROM TBL_STOK_FIYAT P
                            WHERE P.STOKID = S.ID AND P.FIYATTIPID = F.ID)"""),
    ("product VAT rate or department not defined",
     """SELECT STOKKODU FROM TBL_STOK_MAIN S
         WHERE NOT EXISTS (SELECT 1 FROM TBL_KDV_MAIN K WHERE K.KDV = S.PERAKENDEKDV)
            OR NOT EXISTS (SELECT 1 FROM TBL_KDV_DEPARTMAN D
                            WHERE D.DEPTNO = S.DEPTNO AND D.KDV = S.PERAKENDEKDV)"""),
    ("permission code without a grant row for every editable type",
     """SELECT Y.YETKIKODU, T.TIP FROM TBL_ADISYON_YETKI_TANIM Y
         CROSS JOIN (SELECT 'R' AS TIP UNION ALL SELECT 'X' UNION ALL SELECT 'Z') T
         WHERE NOT EXISTS (SELECT 1 FROM TBL_ADISYON_YETKI_TIP P
                            WHERE P.TIP = T.TIP AND P.YETKIKODU = Y.YETKIKODU)"""),
    ("cashier with a permission type that is neither A nor an editable type",
     "SELECT KASIYERNO, YETKI FROM TBL_KASIYER_MAIN WHERE YETKI NOT IN ('A', 'R', 'X', 'Z')"),
    ("bill-menu product button whose barcode is unknown",
     """SELECT M.ID, M.BARKOD FROM TBL_ADISYON_MENU_DETAY M
         WHERE M.TIP = 'U'
           AND NOT EXISTS (SELECT 1 FROM TBL_STOK_BARKOD B WHERE B.BARKOD = M.BARKOD)
           AND M.BARKOD NOT LIKE '%*%'
           AND M.BARKOD NOT IN ('CEKMECEAC', 'CARIKART', 'BEKLETME', 'BEKLETMELISTESI',
                                'YUVARLAMA', 'SIMGE', 'DARA')"""),
    # A multi-item code: items separated by double quotes, each a code, "*" and a quantity.
    ("bill-menu multi-item button with an unknown item",
     """WITH RECURSIVE ITEMS(ID, REST, ITEM) AS (
            SELECT ID, BARKOD || '"', '' FROM TBL_ADISYON_MENU_DETAY
             WHERE TIP = 'U' AND BARKOD LIKE '%*%'
            UNION ALL
            SELECT ID, substr(REST, instr(REST, '"') + 1), substr(REST, 1, instr(REST, '"') - 1)
              FROM ITEMS WHERE REST <> '')
        SELECT ID, ITEM FROM ITEMS
         WHERE ITEM <> ''
           AND NOT EXISTS (SELECT 1 FROM TBL_STOK_BARKOD B
                            WHERE B.BARKOD = substr(ITEM, 1, instr(ITEM || '*', '*') - 1))"""),
    # An index entry may differ only for a product or barcode noted as waiting for the index.
    # The name index is keyed by the product's place in name order (TBL_STOK_SIRA).
    ("product search index differs from the products",
     """SELECT S.ID, A.STOKID FROM TBL_STOK_MAIN S FULL JOIN
               (SELECT Z.STOKID, X.STOKADI, X.STOKKODU
                  FROM TBL_STOK_SIRA Z JOIN TBL_STOK_ARAMA X ON X.rowid = Z.SIRA) A ON A.STOKID = S.ID
         WHERE (S.ID IS NULL OR A.STOKID IS NULL OR A.STOKADI IS NOT SEARCHTEXT(S.STOKADI)
                OR A.STOKKODU IS NOT SEARCHTEXT(S.STOKKODU))
           AND IFNULL(S.ID, A.STOKID) NOT IN (SELECT STOKID FROM TBL_STOK_ARAMA_BEKLEYEN)
        UNION ALL
        SELECT NULL, A.rowid FROM TBL_STOK_ARAMA A WHERE A.rowid NOT IN (SELECT SIRA FROM TBL_STOK_SIRA)"""),
    ("product places out of name order",
     """SELECT ONCEID, ID FROM (
               SELECT S.ID, S.STOKADI, LAG(S.STOKADI) OVER W AS ONCEAD, LAG(S.ID) OVER W AS ONCEID
                 FROM TBL_STOK_SIRA Z JOIN TBL_STOK_MAIN S ON S.ID = Z.STOKID
                WHERE S.ID NOT IN (SELECT STOKID FROM TBL_STOK_ARAMA_BEKLEYEN)
               WINDOW W AS (ORDER BY Z.SIRA))
         WHERE ONCEID IS NOT NULL
           AND NOT ((ONCEAD IS NULL AND (STOKADI IS NOT NULL OR ONCEID < ID))
                    OR (ONCEAD IS NOT NULL AND STOKADI IS NOT NULL
                        AND (ONCEAD < STOKADI COLLATE TRCI
                             OR (ONCEAD = STOKADI COLLATE TRCI AND ONCEID < ID))))"""),
    ("barcode search index differs from the barcodes",
     """SELECT B.ID, A.rowid FROM TBL_STOK_BARKOD B FULL JOIN TBL_STOK_BARKOD_ARAMA A ON A.rowid = B.ID
         WHERE (B.ID IS NULL OR A.rowid IS NULL OR A.BARKOD IS NOT SEARCHTEXT(B.BARKOD))
           AND IFNULL(B.ID, A.rowid) NOT IN (SELECT BARKODID FROM TBL_STOK_BARKOD_ARAMA_BEKLEYEN)"""),
    ("more rows wait for the search index than the triggers let wait",
     """SELECT 'TBL_STOK_ARAMA_BEKLEYEN', COUNT(*) FROM TBL_STOK_ARAMA_BEKLEYEN HAVING COUNT(*) >= 256
        UNION ALL
        SELECT 'TBL_STOK_BARKOD_ARAMA_BEKLEYEN', COUNT(*) FROM TBL_STOK_BARKOD_ARAMA_BEKLEYEN
        HAVING COUNT(*) >= 256"""),
    # The till recognises and sells cover, tip and table-fee lines by the product code.
    ("cover definition naming a product that cannot be sold by its code",
     """SELECT S.STOKKODU FROM TBL_ZENTORIA_KUVER_TANIM K, TBL_STOK_MAIN S
         WHERE S.ID IN (K.KUVERSTOKID, K.BAHSISSTOKID, K.MASABEDELISTOKID)
           AND NOT EXISTS (SELECT 1 FROM TBL_STOK_BARKOD B
                            WHERE B.STOKID = S.ID AND B.BARKOD = S.STOKKODU)"""),
]


def check_demo_rules(connection):
    problems = []
    for rule, query in DEMO_RULES:
        rows = connection.execute(query).fetchall()
        if rows:
            problems.append(f"{rule}: {rows[:10]}")
    if problems:
        raise CheckFailed("demo data:\n  " + "\n  ".join(problems))


def open_database(path):
    connection = sqlite3.connect(path, isolation_level=None)
    connection.create_collation("TRCI", trci_compare)
    connection.create_function("SEARCHTEXT", 1, search_text, deterministic=True)
    connection.execute("PRAGMA foreign_keys = ON")
    return connection


def build_and_check(path):
    connection = open_database(path)
    try:
        apply_schema(connection)
        check_declarations(connection)
        check_integrity(connection)
        demo_files = apply_demo(connection)
        check_integrity(connection)
        check_values(connection)
        check_demo_rules(connection)
        counts = {table: connection.execute(f'SELECT COUNT(*) FROM "{table}"').fetchone()[0]
                  for table in tables(connection)}
    finally:
        connection.close()
    filled = sum(1 for count in counts.values() if count)
    print(f"schema: {len(counts)} tables; demo: {len(demo_files)} files, "
          f"{sum(counts.values())} rows in {filled} tables")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--db", help="build the database at this path and keep it")
    args = parser.parse_args()
    try:
        if args.db:
            if os.path.exists(args.db):
                os.remove(args.db)
            build_and_check(args.db)
        else:
            with tempfile.TemporaryDirectory() as folder:
                build_and_check(os.path.join(folder, "branch.db"))
    except CheckFailed as failure:
        print(f"SCHEMA CHECK FAILED: {failure}", file=sys.stderr)
        return 1
    print("schema check passed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
