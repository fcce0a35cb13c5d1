#!/usr/bin/env python3
"""The layer check finds the includes it exists for, and nothing in a tree that keeps the rules."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402

WIDGETS = {"QWidget", "QDialog", "QPrinter", "QtWidgets"}

LATER = "of a later subsystem"
WIDGETS_HEADER = "the Qt Widgets header"
WIDGETS_FOLDER = "a header of a folder with widgets"
CLIMBS = "climbs out with .."
ABOVE = "stands above"
CONTROLS = "the controls of a form"

CASES = [
    # (file, its text, a piece of each problem expected, in order)
    ("core/data/untA.h", '#include "sales/model/receipt/untFis.h"\n', [LATER]),
    ("sales/model/untB.h", "#include <QWidget>\n", [WIDGETS_HEADER]),
    ("sales/model/untC.cpp", "#include <QtWidgets/QDialog>\n", [WIDGETS_HEADER]),
    ("core/system/untD.cpp", '#include "core/dialogs/untMessage.h"\n', [WIDGETS_FOLDER]),
    ("platform/E.cpp", '#include "core/data/untX.h"\n', [LATER]),
    ("platform/db/F.cpp", "#include <QPrinter>\n", [WIDGETS_HEADER]),
    ("einvoice/G.cpp", '#include "tables/untMasa.h"\n', [LATER]),
    # Climbing out of the include roots: a model reaching the sales screen beside it, and a
    # data unit reaching the system helpers through its own folder.
    ("sales/model/receipt/untFisRows.cpp", '#include "../forms/PaymentKeys.h"\n', [CLIMBS]),
    ("core/data/untB.cpp", '#include "core/data/../system/untNetDir.h"\n', [CLIMBS]),
    ("core/lists/untC.cpp", '#include "../dialogs/untMessage.h"\n', [CLIMBS]),
    # Floors inside a library.
    ("core/widgets/untImageList.cpp", '#include "core/lists/untlstStok.h"\n', [ABOVE]),
    ("core/widgets/untD.cpp", '#include "core/dialogs/untMessage.h"\n', [ABOVE]),
    ("core/dialogs/untE.cpp", '#include "core/lists/untlstStok.h"\n', [ABOVE]),
    ("core/lists/untF.cpp", '#include "core/startup/untStartup.h"\n', [ABOVE]),
    ("core/data/untYetki.cpp", '#include "core/system/untSystemHelpers.h"\n', [ABOVE]),
    ("core/data/untH.cpp", '#include "core/net/untHttpClients.h"\n', [ABOVE]),
    ("platform/IniFile.cpp", '#include "platform/db/Database.h"\n', [ABOVE]),
    ("platform/db/I.cpp", '#include "platform/report/ReportEngine.h"\n', [ABOVE]),
    ("einvoice/xml/J.cpp", '#include "einvoice/model/EDocumentWriter.h"\n', [ABOVE]),
    # A file in a deeper folder belongs to its folder's floor.
    ("core/widgets/keys/untK.cpp", '#include "core/dialogs/untMessage.h"\n', [ABOVE]),
    # Two wrongs in one file are both named.
    ("sales/model/untL.cpp", '#include <QDialog>\n#include "../forms/untMain.h"\n', [WIDGETS_HEADER, CLIMBS]),
    # Trees that keep the rules.
    ("core/dialogs/untH.cpp", "#include <QWidget>\n#include \"core/data/untX.h\"\n", []),
    ("sales/forms/untI.cpp", '#include "sales/model/receipt/untFis.h"\n#include <QDialog>\n', []),
    ("sales/model/untJ.cpp", '#include "core/data/untX.h"\n#include <QString>\n', []),
    ("tables/untK.cpp", '#include "payments/untL.h"\n', []),
    ("core/widgets/untM.cpp", '#include "core/widgets/TouchDialog.h"\n#include "core/data/untNotifier.h"\n', []),
    ("core/lists/untN.cpp", '#include "core/dialogs/untMessage.h"\n#include "core/widgets/ColorButton.h"\n', []),
    ("core/startup/untO.cpp", '#include "core/lists/untlstStok.h"\n#include "core/system/untNetDir.h"\n', []),
    ("core/system/untP.cpp", '#include "core/data/untIniSettings.h"\n', []),
    ("core/net/untQ.cpp", '#include "core/data/untDataModule.h"\n#include "core/system/untNetDir.h"\n', []),
    ("platform/report/R.cpp", '#include "platform/db/Database.h"\n#include "platform/Currency.h"\n', []),
    ("einvoice/model/S.cpp", '#include "einvoice/xml/UblTree.h"\n', []),
    ("app/main.cpp", '#include "DemoPictures.h"\n#include "sales/forms/untMain.h"\n', []),
]


class CheckLayersTest(unittest.TestCase):
    def test_table(self):
        for rel, text, expected in CASES:
            with self.subTest(rel=rel, text=text), tempfile.TemporaryDirectory() as root:
                path = os.path.join(root, rel)
                os.makedirs(os.path.dirname(path))
                with open(path, "w", encoding="utf-8") as f:
                    f.write(text)
                problems = check_layers.check(root, WIDGETS)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, piece in zip(problems, expected):
                    self.assertIn(piece, problem)

    def test_generated_form_header(self):
        # The form sales/forms/untMain.ui and who may include its generated header.
        cases = [
            ("sales/forms/keypad/TillItemEntry.cpp", '#include "ui_untMain.h"\n', [CONTROLS]),
            ("sales/forms/payment/PaymentRoutine.cpp", '#include "ui_untMain.h"\n', [CONTROLS]),
            ("sales/forms/untMain.cpp", '#include "ui_untMain.h"\n', []),
            ("sales/forms/keypad/KeypadPanel.cpp", '#include "ui_KeypadPanel.h"\n', []),
        ]
        for rel, text, expected in cases:
            with self.subTest(rel=rel), tempfile.TemporaryDirectory() as root:
                for form in ("sales/forms/untMain.ui", "sales/forms/keypad/KeypadPanel.ui", rel):
                    os.makedirs(os.path.dirname(os.path.join(root, form)), exist_ok=True)
                    with open(os.path.join(root, form), "w", encoding="utf-8") as f:
                        f.write(text if form == rel else "<ui/>\n")
                problems = check_layers.check(root, WIDGETS)
                self.assertEqual(len(problems), len(expected), problems)
                for problem, piece in zip(problems, expected):
                    self.assertIn(piece, problem)


if __name__ == "__main__":
    unittest.main()
