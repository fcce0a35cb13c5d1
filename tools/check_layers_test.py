#!/usr/bin/env python3
"""The layer check finds the includes it exists for, and nothing in a tree that keeps the rules."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

WIDGETS = {"QWidget", "QDialog", "QPrinter", "QtWidgets"}

CASES = [
    # (file, its text, expected number of problems)
    ("core/data/untA.h", '#include "sales/model/untFis.h"\n', 1),
    ("sales/model/untB.h", "#include <QWidget>\n", 1),
    ("sales/model/untC.cpp", "#include <QtWidgets/QDialog>\n", 1),
    ("core/system/untD.cpp", '#include "core/dialogs/untMessage.h"\n', 1),
    ("platform/E.cpp", '#include "core/data/untX.h"\n', 1),
    ("platform/db/F.cpp", "#include <QPrinter>\n", 1),
    ("einvoice/G.cpp", '#include "tables/untMasa.h"\n', 1),
    ("core/dialogs/untH.cpp", "#include <QWidget>\n#include \"core/data/untX.h\"\n", 0),
    ("sales/forms/untI.cpp", '#include "sales/model/untFis.h"\n#include <QDialog>\n', 0),
    ("sales/model/untJ.cpp", '#include "core/data/untX.h"\n#include <QString>\n', 0),
    ("tables/untK.cpp", '#include "payments/untL.h"\n', 0),
]


class CheckLayersTest(unittest.TestCase):
    def test_table(self):
        for rel, text, expected in CASES:
            with self.subTest(rel=rel), tempfile.TemporaryDirectory() as root:
                path = os.path.join(root, rel)
                os.makedirs(os.path.dirname(path))
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                self.assertEqual(len(check_layers.check(root, WIDGETS)), expected, text)


if __name__ == "__main__":
    unittest.main()
