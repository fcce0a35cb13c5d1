// The document dialogs (invoice series, payment-type picker, bulk invoice lines, product check)
// and the log viewer, driven as the cashier drives them.
#include "core/data/untDoviz.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untFaturaPrint.h"
#include "core/dialogs/untFaturaSeri.h"
#include "core/dialogs/untLogs.h"
#include "core/dialogs/untOdemeTipleri.h"
#include "core/dialogs/untUrunTakip.h"
#include "core/widgets/ColorButton.h"
#include "core/widgets/untTouchKeyboard.h"

#include "fixtures/AppFolderFixture.h"
#include "fixtures/CaseNames.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/QueryRows.h"
#include "fixtures/UiHelpers.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Base fixture for every dialog test here: it starts each test on the demo database and gives the
// paths of the two ini files the dialogs read and write.
class Documents : public DbTest {
protected:
    // Demo data is switched on because the product-check tests open receipt 80013 and expect its
    // customer, total and four lines to already be in the database.
    bool withDemoData() const override { return true; }
    // Zentoria.ini holds the FATURAPRINT line memory and the SETTINGS paths that the invoice-lines
    // dialog and the log viewer use.
    QString ini() const { return app->file("Zentoria.ini"); }
    // Program.ini holds the KREDI and KREDIMENU sections from which the payment-type keys are
    // built.
    QString programIni() const { return app->file("Program.ini"); }

    // Rows of a query as "A|B|..." lines.
    QStringList rows(const QString& sql) const { return QueryRows(dmdPrj->connDB, sql); }
};

// ---- invoice series --------------------------------------------------------------------------

struct SeriCase {
    // Series number as the cashier types it, given as UTF-8 so Turkish letters reach the field
    // unchanged.
    const char* typed;
    // Whether the dialog should close with Accepted for this input.
    bool accepted;
};

// Names each case in the test output by its quoted text, so an empty series or one with a trailing
// space can be told apart in a failure report.
void PrintTo(const SeriCase& c, std::ostream* os) { *os << "series " << CaseNames::Quoted {c.typed}; }

class FaturaSeri : public Documents, public ::testing::WithParamInterface<SeriCase> { };

// Types a series, presses save, and checks that exactly seven characters are accepted; a refused
// series must stay correctable through the on-screen keyboard alone.
TEST_P(FaturaSeri, TakesOnlySevenCharacters)
{
    TfrmFaturaSeri form;
    ShowActive(&form);
    // The date field opens on today's date as given by Now(); this test leaves the clock unpinned.
    EXPECT_EQ(form.edtTarih->date(), Now().date());
    EXPECT_TRUE(form.edtSeriNo->hasFocus());
    form.edtSeriNo->setText(QString::fromUtf8(GetParam().typed));
    // After this click the focus is on the button, so the on-screen keys used below must still
    // write into edtSeriNo without the field being touched first.
    QTest::mouseClick(form.btnRezervasyonSave, Qt::LeftButton);  // a touch, which takes the focus
    // A refused series leaves result() at its initial value and keeps the dialog shown, so these
    // two checks together tell acceptance from refusal.
    EXPECT_EQ(form.result() == QDialog::Accepted, GetParam().accepted);
    EXPECT_EQ(form.isVisible(), !GetParam().accepted);
    EXPECT_EQ(form.lblInfo->text(), GetParam().accepted ? "" : "Seri Numarası 7 Hane Olmalıdır.!");
    if (GetParam().accepted)
        return;
    // Refused, the series is mended on the dialog's own keys, with no touch on the field first.
    form.edtSeriNo->clear();
    // Each key is looked up by its label and clicked as a touch would; seven keys give exactly the
    // seven characters required.
    for (const QString key : {"A", "B", "C", "1", "2", "3", "4"})
        form.TouchKeyboard1->Key(key)->click();
    EXPECT_EQ(form.edtSeriNo->text(), "ABC1234");
    QTest::mouseClick(form.btnRezervasyonSave, Qt::LeftButton);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

// "ÇĞŞ4567" is seven characters but more than seven UTF-8 bytes, so the count is taken on
// characters; "ABC123 " is also seven characters, yet it is expected to be refused, so the
// trailing space must not count toward the seven.
INSTANTIATE_TEST_SUITE_P(Series, FaturaSeri,
                         ::testing::Values(SeriCase {"ABC1234", true}, SeriCase {"ÇĞŞ4567", true},
                                           SeriCase {"ABC123", false}, SeriCase {"ABC123 ", false},
                                           SeriCase {"", false}));

// ---- payment types ---------------------------------------------------------------------------

class OdemeTipleri : public Documents {
protected:
    // An empty rate list, so no currency key can show an exchange rate.
    TDovizList noRates;
};

// With no KREDI entries every type key is expected to be disabled, which leaves only the cash and
// cancel buttons usable.
TEST_F(OdemeTipleri, WithoutPaymentTypesOnlyCashAndCancelWork)
{
    TfrmOdemeTipleri form(noRates);
    ShowActive(&form);
    // -1 means nothing has been chosen yet; a cancelled dialog must also leave it at -1, as the
    // next test checks.
    EXPECT_EQ(form.SelectedKrediNo, -1);
    for (TColorButton* key : form.btnMenuKredi)
        EXPECT_FALSE(key->isEnabled()) << key->objectName().toStdString();
    form.btnNakit->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Cash is type number 0, with the fixed name below and no bank code.
    EXPECT_EQ(form.SelectedKrediNo, 0);
    EXPECT_EQ(form.SelectedKredi, "NAKİT");
    EXPECT_EQ(form.SelectedBkm, "");
}

// Type n in Program.ini lights the key at index n-1: ADIn gives its name, BKMn its bank code and
// DOVIZn its currency; numbers left out (4, 5 and 6 here) leave their keys disabled.
TEST_F(OdemeTipleri, KeysShowTheTypesOfProgramIni)
{
    IniWrite(programIni(), "KREDI", "ADI1", "KREDİ KARTI");
    IniWrite(programIni(), "KREDI", "BKM1", "62");
    IniWrite(programIni(), "KREDI", "ADI2", "DOLAR");
    IniWrite(programIni(), "KREDI", "DOVIZ2", "USD");
    IniWrite(programIni(), "KREDI", "ADI3", "EURO");
    IniWrite(programIni(), "KREDI", "DOVIZ3", "EUR");
    IniWrite(programIni(), "KREDI", "ADI7", "YEMEK KARTI");
    // A font size that is not a number, used to check the fallback to 8 points.
    IniWrite(programIni(), "KREDIMENU", "FONT_SIZE", "büyük");
    TDovizList rates;
    // Only USD has a rate, so the USD key shows "code-rate" (USD-35,41) while the EUR key keeps
    // the name from ADI3.
    rates.Add(std::make_unique<TDoviz>(2, "USD", "AMERİKAN DOLARI", "20.01.2025", Currency::fromString("35,41")));

    TfrmOdemeTipleri form(rates);
    ShowActive(&form);
    EXPECT_EQ(form.btnMenuKredi[0]->text(), "KREDİ KARTI");
    EXPECT_EQ(form.btnMenuKredi[1]->text(), "USD-35,41");
    EXPECT_EQ(form.btnMenuKredi[2]->text(), "EURO") << "a currency without a rate keeps the type's name";
    EXPECT_EQ(form.btnMenuKredi[6]->text(), "YEMEK KARTI");
    EXPECT_FALSE(form.btnMenuKredi[3]->isEnabled());
    EXPECT_EQ(form.btnMenuKredi[0]->font().pointSize(), 8) << "a font size that is not a number counts as 8";

    // Key index 6 sits on a later page of pgKredi; the click is made after switching to that page.
    form.pgKredi->setCurrentIndex(1);
    form.btnMenuKredi[6]->click();
    // SelectedKrediNo is the 1-based type number from the ini, so index 6 gives 7.
    EXPECT_EQ(form.SelectedKrediNo, 7);
    EXPECT_EQ(form.SelectedKredi, "YEMEK KARTI");
}

// A card type returns its BKM code, and every page's cancel button rejects the dialog without
// choosing anything.
TEST_F(OdemeTipleri, CardTypeReturnsItsBankCodeAndCancelReturnsNothing)
{
    IniWrite(programIni(), "KREDI", "ADI1", "KREDİ KARTI");
    IniWrite(programIni(), "KREDI", "BKM1", "62");
    {
        TfrmOdemeTipleri form(noRates);
        ShowActive(&form);
        form.btnMenuKredi[0]->click();
        EXPECT_EQ(form.SelectedKrediNo, 1);
        EXPECT_EQ(form.SelectedBkm, "62");
    }
    // A fresh dialog is built for each page because cancel closes it. Page 0 has its own cancel
    // button; pages 1 to 3 use btnSayfaIptal[page-1].
    for (int page = 0; page < 4; ++page) {
        TfrmOdemeTipleri form(noRates);
        ShowActive(&form);
        form.pgKredi->setCurrentIndex(page);
        QPushButton* cancel = page == 0 ? form.btnMenuKrediIptal1 : form.btnSayfaIptal[size_t(page - 1)];
        cancel->click();
        EXPECT_EQ(form.result(), QDialog::Rejected) << page;
        EXPECT_EQ(form.SelectedKrediNo, -1) << page;
    }
}

// ---- bulk invoice lines ----------------------------------------------------------------------

class FaturaPrint : public Documents {
protected:
    // The form frees itself on close; the test keeps a guarded pointer and its result.
    TfrmFaturaPrint* open(const char* tutar)
    {
        // The amount is parsed in Turkish form with a decimal comma, so "12,345" means twelve and
        // a fraction.
        auto* form = new TfrmFaturaPrint(Currency::fromString(tutar));
        // The QPointer turns null once the form deletes itself on close, so TearDown never deletes
        // it a second time.
        form_ = form;
        // result_ stays -1 until the dialog finishes; the refusal tests rely on that to show the
        // dialog never closed.
        QObject::connect(form, &QDialog::finished, [this](int result) { result_ = result; });
        ShowActive(form);
        return form;
    }
    void TearDown() override
    {
        // Deleting a null pointer does nothing, so this only frees forms that are still open, such
        // as the ones kept open by a refused save.
        delete form_.data();
        Documents::TearDown();
    }
    // An empty QTableWidget cell may have no item at all, so set() creates one before writing the
    // text.
    static void set(TfrmFaturaPrint* form, int row, int column, const QString& text)
    {
        QTableWidgetItem* item = form->grdMain->item(row, column);
        if (!item)
            form->grdMain->setItem(row, column, item = new QTableWidgetItem);
        item->setText(text);
    }
    static QString text(TfrmFaturaPrint* form, int row, int column)
    {
        const QTableWidgetItem* item = form->grdMain->item(row, column);
        // Cells without an item read as an empty string, so tests can compare blank cells with "".
        return item ? item->text() : QString();
    }
    QStringList lines() const
    {
        // Stored lines come back in SIRANO order as "SIRANO|ACIKLAMA|KDV|TUTAR" strings, ready for
        // a whole-list comparison.
        return rows("SELECT SIRANO, ACIKLAMA, KDV, TUTAR FROM TBL_FATURA_PRINT ORDER BY SIRANO");
    }

    QPointer<TfrmFaturaPrint> form_;
    int result_ = -1;
};

// With no FATURAPRINT memory in the ini, the first row offers the meal line at 8% VAT carrying the
// whole amount, and the grid always has ten rows numbered 1 to 10.
TEST_F(FaturaPrint, WithoutStoredLinesOffersTheMealLine)
{
    TfrmFaturaPrint* form = open("250");
    EXPECT_EQ(form->lblFaturaTutari->text(), "250,00 TL");
    EXPECT_EQ(form->lblToplam->text(), "250,00 TL");
    EXPECT_EQ(form->grdMain->rowCount(), 10);
    EXPECT_EQ(text(form, 0, TfrmFaturaPrint::colAciklama), "Yemek Bedeli");
    EXPECT_EQ(text(form, 0, TfrmFaturaPrint::colKdv), "8");
    EXPECT_EQ(text(form, 0, TfrmFaturaPrint::colTutar), "250,00");
    EXPECT_EQ(text(form, 9, TfrmFaturaPrint::colNo), "10");
}

// Three described lines are remembered in the ini. Only the first one gets the amount, so only
// that line is stored, while every described line's text and VAT go back to the ini, including the
// edited row 2 and the untouched row 3.
TEST_F(FaturaPrint, StoresTheLinesWithAnAmountAndRemembersEveryDescribedLine)
{
    for (int n = 1; n <= 3; ++n) {
        IniWrite(ini(), "FATURAPRINT", QString("ACIKLAMA%1").arg(n), QString("Kalem %1").arg(n));
        IniWrite(ini(), "FATURAPRINT", QString("KDV%1").arg(n), n == 1 ? "10" : "20");
    }
    TfrmFaturaPrint* form = open("100");
    EXPECT_EQ(text(form, 0, TfrmFaturaPrint::colTutar), "100,00");
    EXPECT_EQ(text(form, 1, TfrmFaturaPrint::colAciklama), "Kalem 2");
    EXPECT_EQ(text(form, 2, TfrmFaturaPrint::colTutar), "");
    set(form, 1, TfrmFaturaPrint::colAciklama, "Servis");
    form->btnSave->click();
    EXPECT_EQ(result_, QDialog::Accepted);
    EXPECT_EQ(lines(), QStringList {"1|Kalem 1|10|100"});
    EXPECT_EQ(IniRead(ini(), "FATURAPRINT", "ACIKLAMA2"), "Servis");
    EXPECT_EQ(IniRead(ini(), "FATURAPRINT", "ACIKLAMA3"), "Kalem 3");
    EXPECT_EQ(IniRead(ini(), "FATURAPRINT", "KDV3"), "20");
}

// Splitting 100 as 60 + 40 makes the line total equal the invoice amount, so the save is accepted
// and both lines are stored in row order.
TEST_F(FaturaPrint, SplitsTheInvoiceOverSeveralLines)
{
    TfrmFaturaPrint* form = open("100");
    set(form, 0, TfrmFaturaPrint::colTutar, "60");
    set(form, 1, TfrmFaturaPrint::colAciklama, "İçecek");
    set(form, 1, TfrmFaturaPrint::colKdv, "20");
    set(form, 1, TfrmFaturaPrint::colTutar, "40");
    EXPECT_EQ(form->lblToplam->text(), "100,00 TL");
    form->btnSave->click();
    EXPECT_EQ(result_, QDialog::Accepted);
    EXPECT_EQ(lines(), (QStringList {"1|Yemek Bedeli|8|60", "2|İçecek|20|40"}));
}

// A weighed sale's amount (12,345) shows in kuruş in the lines and is stored as shown.
TEST_F(FaturaPrint, WeighedAmountIsOfferedAndStoredInKurus)
{
    // 12,345 is shown rounded to two decimals (12,35), and the total check compares that shown
    // value, so the save goes through without a refusal.
    TfrmFaturaPrint* form = open("12,345");
    EXPECT_EQ(text(form, 0, TfrmFaturaPrint::colTutar), "12,35");
    // The answerer would click any message box that appears; an empty seenTexts list proves that
    // none did.
    ModalAnswerer answer("Tamam");
    form->btnSave->click();
    EXPECT_EQ(answer.seenTexts(), QStringList {}) << "no refusal";
    EXPECT_EQ(result_, QDialog::Accepted);
    EXPECT_EQ(lines(), QStringList {"1|Yemek Bedeli|8|12,35"});
}

// One refused input: the 0-based row edited, the description and amount typed there, and the
// expected message text.
struct RefusalCase {
    int row;
    const char* aciklama;
    const char* tutar;
    const char* message;
};

// Rows are printed 1-based, matching the row numbers used in the dialog's messages.
void PrintTo(const RefusalCase& c, std::ostream* os)
{
    *os << "line " << c.row + 1 << ' ' << CaseNames::Quoted {c.aciklama} << " amount " << CaseNames::Quoted {c.tutar};
}

class FaturaPrintRefuses : public FaturaPrint, public ::testing::WithParamInterface<RefusalCase> { };

// The printed invoice must show exactly the total of the receipt: a line that would be left
// out, a total of nothing, or a total other than the invoice amount is refused and nothing is
// written.
TEST_P(FaturaPrintRefuses, AndKeepsTheStoredLines)
{
    // A line stored earlier must survive every refused save unchanged.
    dmdPrj->connDB.executeScript(
        "INSERT INTO TBL_FATURA_PRINT (SIRANO, ACIKLAMA, KDV, TUTAR) VALUES (1, 'Önceki', 8, 5);");
    TfrmFaturaPrint* form = open("100");
    set(form, GetParam().row, TfrmFaturaPrint::colAciklama, QString::fromUtf8(GetParam().aciklama));
    set(form, GetParam().row, TfrmFaturaPrint::colTutar, QString::fromUtf8(GetParam().tutar));
    // Clicks "Tamam" on the refusal box so that the modal box returns and btnSave's click can
    // finish.
    ModalAnswerer answer("Tamam");
    form->btnSave->click();
    ASSERT_EQ(answer.answered(), 1);
    EXPECT_EQ(answer.seenTexts().first(), QString::fromUtf8(GetParam().message));
    // The dialog never finished and is still shown, so the cashier can correct the lines.
    EXPECT_EQ(result_, -1);
    EXPECT_TRUE(form_ && form->isVisible());
    EXPECT_EQ(lines(), QStringList {"1|Önceki|8|5"});
    // A refusal writes nothing to the ini either; ACIKLAMA1 stays empty.
    EXPECT_EQ(IniRead(ini(), "FATURAPRINT", "ACIKLAMA1"), "");
}

// Cases in order: an amount without a description, a zero total, a total of 90 against 100, a
// negative line, and an amount that is not a number.
INSTANTIATE_TEST_SUITE_P(Lines, FaturaPrintRefuses,
                         ::testing::Values(RefusalCase {1, "", "15", "2. Satırda Açıklama Olmadan Tutar Girilmiş.!"},
                                           RefusalCase {0, "Yemek Bedeli", "0", "Kalem Toplamı Sıfır Olamaz.!"},
                                           RefusalCase {
                                               0, "Yemek Bedeli", "90",
                                               "Kalem Toplamı (90,00 TL) Fatura Tutarına (100,00 TL) Eşit Olmalıdır.!"},
                                           RefusalCase {1, "İndirim", "-10", "2. Satırın Tutarı Eksi Olamaz.!"},
                                           RefusalCase {0, "Yemek Bedeli", "yüz", "1. Satırın Tutarı Hatalı.!"}));

// The trigger aborts only the insert of the second line, after the first line's insert has been
// accepted. The test expects the save to be all or nothing: the old line stays, no transaction is
// left open, and the ini is left alone.
TEST_F(FaturaPrint, AFailedSaveLeavesThePreviousLinesWhole)
{
    dmdPrj->connDB.executeScript(
        "INSERT INTO TBL_FATURA_PRINT (SIRANO, ACIKLAMA, KDV, TUTAR) VALUES (1, 'Önceki', 8, 5);"
        "CREATE TRIGGER TR_FAIL BEFORE INSERT ON TBL_FATURA_PRINT WHEN NEW.SIRANO = 2 "
        "BEGIN SELECT RAISE(ABORT, 'disk dolu'); END;");
    TfrmFaturaPrint* form = open("100");
    set(form, 0, TfrmFaturaPrint::colTutar, "60");
    set(form, 1, TfrmFaturaPrint::colAciklama, "İçecek");
    set(form, 1, TfrmFaturaPrint::colTutar, "40");
    ModalAnswerer answer("Tamam");
    form->btnSave->click();
    ASSERT_EQ(answer.answered(), 1);
    // The database error text is passed on in the message shown to the cashier.
    EXPECT_TRUE(answer.seenTexts().first().contains("disk dolu"));
    EXPECT_EQ(result_, -1);
    EXPECT_EQ(lines(), QStringList {"1|Önceki|8|5"});
    EXPECT_FALSE(dmdPrj->connDB.inTransaction());
    EXPECT_EQ(IniRead(ini(), "FATURAPRINT", "ACIKLAMA2"), "");
}

// Clear empties every line but keeps the ten numbered rows, and leaves the cursor on the
// description column ready for typing.
TEST_F(FaturaPrint, ClearLeavesTenEmptyLines)
{
    TfrmFaturaPrint* form = open("100");
    form->btnClear->click();
    EXPECT_EQ(form->lblToplam->text(), "0,00 TL");
    ASSERT_EQ(form->grdMain->rowCount(), 10);
    for (int row = 0; row < 10; ++row) {
        EXPECT_EQ(text(form, row, TfrmFaturaPrint::colNo), QString::number(row + 1));
        EXPECT_EQ(text(form, row, TfrmFaturaPrint::colAciklama), "");
    }
    EXPECT_EQ(form->grdMain->currentColumn(), TfrmFaturaPrint::colAciklama);
}

// Drives the grid by keyboard: description, then a VAT combo, then the amount, with Enter moving
// to the next cell and finally to the next row.
TEST_F(FaturaPrint, TypingAnAmountTakesADotAsTheDecimalCommaAndEnterMovesOn)
{
    TfrmFaturaPrint* form = open("100");
    form->grdMain->setCurrentCell(1, TfrmFaturaPrint::colAciklama);
    // Polls because the line editor appears only once the current cell has changed; the test
    // expects editing to start without a double-click.
    ASSERT_TRUE(WaitUntil([&] { return form->grdMain->findChild<QLineEdit*>() != nullptr; }));
    QTest::keyClicks(QApplication::focusWidget(), "Su");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return form->grdMain->currentColumn() == TfrmFaturaPrint::colKdv; }));
    // The VAT cell is edited with a combo box offering three rates.
    auto* rates = qobject_cast<QComboBox*>(QApplication::focusWidget());
    ASSERT_NE(rates, nullptr);
    EXPECT_EQ(rates->count(), 3) << "the VAT rates of the described line";
    rates->setCurrentIndex(rates->findText("20"));
    QTest::keyClick(rates, Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return form->grdMain->currentColumn() == TfrmFaturaPrint::colTutar; }));
    ASSERT_TRUE(WaitUntil([&] { return qobject_cast<QLineEdit*>(QApplication::focusWidget()) != nullptr; }));
    QTest::keyClicks(QApplication::focusWidget(), "12.5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_TRUE(WaitUntil([&] { return form->grdMain->currentRow() == 2; }));
    EXPECT_EQ(text(form, 1, TfrmFaturaPrint::colAciklama), "Su");
    EXPECT_EQ(text(form, 1, TfrmFaturaPrint::colKdv), "20");
    // "12.5" typed with a dot is kept as "12,5", and the total becomes 100 + 12,5 = 112,50.
    EXPECT_EQ(text(form, 1, TfrmFaturaPrint::colTutar), "12,5");
    EXPECT_EQ(form->lblToplam->text(), "112,50 TL");
}

// ---- product check ---------------------------------------------------------------------------

class UrunTakip : public Documents {
protected:
    // Pressing Return after the text, as a barcode scanner does at the end of a code, is what
    // triggers the lookup.
    void scan(TfrmUrunTakip& form, const QString& barkod)
    {
        form.edtBarkod->setText(barkod);
        QTest::keyClick(form.edtBarkod, Qt::Key_Return);
    }
    // One mark per grid row, "x" for ticked and "-" for not, so tick patterns can be compared as
    // whole lists.
    QStringList ticks(TfrmUrunTakip& form) const
    {
        QStringList marks;
        for (int row = 0; row < form.grdMain->model()->rowCount(); ++row)
            marks << (form.IsTicked(row) ? "x" : "-");
        return marks;
    }
};

TEST_F(UrunTakip, EachScanTicksOneLine)
{
    TfrmUrunTakip form(80013);
    ShowActive(&form);
    EXPECT_EQ(form.edtCariAdi->text(), "Zeynep Çelik");
    EXPECT_EQ(form.edtTutar->text(), "485,00");
    ASSERT_EQ(ticks(form), (QStringList {"-", "-", "-", "-"}));
    // Each scan ticks the next unticked line with that barcode: the first scan ticks row 0 and the
    // second ticks row 2. A third scan finds nothing left, shows the message and ticks nothing.
    scan(form, "815");
    EXPECT_EQ(ticks(form), (QStringList {"x", "-", "-", "-"}));
    scan(form, "815");
    EXPECT_EQ(ticks(form), (QStringList {"x", "-", "x", "-"}));
    EXPECT_EQ(form.lblInfo->text(), "");
    scan(form, "815");
    EXPECT_EQ(form.lblInfo->text(), "Ürün Bulunamadı");
    EXPECT_EQ(ticks(form), (QStringList {"x", "-", "x", "-"}));
    // The barcode stays selected, so the next scan replaces it instead of being appended.
    EXPECT_EQ(form.edtBarkod->selectedText(), "815");
}

TEST_F(UrunTakip, CheckColumnTicksAllThenNone)
{
    TfrmUrunTakip form(80013);
    ShowActive(&form);
    // The header's signal is emitted directly. The first click on the check column ticks all four
    // lines and the second clears them.
    form.grdMain->horizontalHeader()->sectionClicked(TfrmUrunTakip::colOkundu);
    EXPECT_EQ(ticks(form), (QStringList {"x", "x", "x", "x"}));
    form.grdMain->horizontalHeader()->sectionClicked(TfrmUrunTakip::colOkundu);
    EXPECT_EQ(ticks(form), (QStringList {"-", "-", "-", "-"}));
}

// answer is the button to press in the confirmation box; stored is every line's OKUTULDU value
// joined in SATIRNO order.
struct SaveCase {
    const char* answer;
    const char* stored;
};

void PrintTo(const SaveCase& c, std::ostream* os) { *os << "answered " << c.answer; }

class UrunTakipSave : public UrunTakip, public ::testing::WithParamInterface<SaveCase> { };

TEST_P(UrunTakipSave, StoresTheMarksOnlyAfterYes)
{
    TfrmUrunTakip form(80013);
    ShowActive(&form);
    scan(form, "815");
    scan(form, "8699999008231");
    ModalAnswerer answer(GetParam().answer);
    form.btnOk->click();
    ASSERT_EQ(answer.answered(), 1);
    EXPECT_EQ(answer.seenTexts().first(), "Kaydetmek İstiyor musunuz?");
    // Rows are joined with no separator so that the four values read as one string.
    EXPECT_EQ(rows("SELECT OKUTULDU FROM TBL_POS_FIS_DETAY WHERE FISID = 80013 ORDER BY SATIRNO").join(""),
              GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(Answer, UrunTakipSave,
                         ::testing::Values(SaveCase {"Evet", "TrueFalseFalseTrue"},
                                           SaveCase {"Hayır", "FalseFalseFalseFalse"}));

// ---- log viewer ------------------------------------------------------------------------------

class Logs : public Documents {
protected:
    // Pins the clock and writes one log of each kind. The file names differ in letter case (.TXT,
    // .Txt, .Log) so that the lookup has to ignore case.
    void SetUp() override
    {
        Documents::SetUp();
        TimeService::SetFixedNow(QDateTime(QDate(2025, 3, 1), QTime(9, 30)));
        app->writeFile("LOGS/032025.TXT", "hata 1\nhata 2\n");
        app->writeFile("SatisLogs/01032025.Txt", "satış: Çay 15,00\n");
        app->writeFile("20250301.Log", "pos\n");
        // The movement log's name is built by GetHrFileName, so the test does not depend on its
        // format.
        movement = GetHrFileName("1", QDate::currentDate());
        app->writeFile("HAREKET/" + movement.toUtf8(), "Hr satırı\n");
        // An empty folder that serves as the back-office target for the copy tests.
        QDir(app->path()).mkpath("arkaofis");
    }
    void TearDown() override
    {
        // Releases the pinned clock so later tests see the real time.
        TimeService::ClearFixedNow();
        Documents::TearDown();
    }
    QString movement;
};

TEST_F(Logs, ShowsTodaysLogsFoundWhateverTheirLetterCase)
{
    TfrmLogs form;
    ShowActive(&form);
    EXPECT_EQ(form.MmoError->toPlainText(), "hata 1\nhata 2\n") << "the month's error log on its first day";
    EXPECT_EQ(form.mMoSatis->toPlainText(), "satış: Çay 15,00\n");
    EXPECT_EQ(form.mMoPos->toPlainText(), "pos\n");
    EXPECT_EQ(form.mMoHareket->toPlainText(), "Hr satırı\n");
    // No log is written for this tab, so it is expected to stay empty.
    EXPECT_TRUE(form.mMoNew->toPlainText().isEmpty());
    // The label shows the path of the error log that was loaded.
    EXPECT_TRUE(form.lblError->text().endsWith("032025.TXT")) << form.lblError->text().toStdString();
    EXPECT_EQ(form.pgMain->currentIndex(), 0);
}

struct FolderCase {
    const char* pathHareket;
    const char* info;
};

void PrintTo(const FolderCase& c, std::ostream* os) { *os << "PATHHAREKET " << CaseNames::Quoted {c.pathHareket}; }

class LogsFolder : public Logs, public ::testing::WithParamInterface<FolderCase> { };

// The folder tested is the one written into; a data folder that exists does not stand in for it.
TEST_P(LogsFolder, IsTestedBeforeAnythingIsWritten)
{
    // PATHDATA points to a folder that exists, to prove it is not used in place of PATHHAREKET.
    IniWrite(ini(), "SETTINGS", "PATHDATA", app->path());
    IniWrite(ini(), "SETTINGS", "PATHHAREKET", GetParam().pathHareket);
    TfrmLogs form;
    ShowActive(&form);
    form.btnSave->click();
    EXPECT_EQ(form.lblInfo->text(), GetParam().info);
    // Nothing may be copied when the target check fails.
    EXPECT_TRUE(QDir(app->file("arkaofis")).isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Settings, LogsFolder,
                         ::testing::Values(FolderCase {"", "Path Dataya Ulaşılamadı.!"},
                                           FolderCase {"/yok/arkaofis", "Path Data Bulunamadı.!"}));

TEST_F(Logs, CopiesEveryLogUnderItsOwnNameIntoTheBackOfficeFolder)
{
    IniWrite(ini(), "SETTINGS", "PATHHAREKET", app->file("arkaofis"));
    TfrmLogs form;
    ShowActive(&form);
    form.btnSave->click();
    EXPECT_EQ(form.lblInfo->text(), "Arka Büroya Kayıt Yapıldı.");
    // Each log is copied as "Log_" plus its kind (Hata, Pos or Satis; none for the movement log)
    // plus its own name with its letter case kept. entryList sorts the names.
    EXPECT_EQ(
        QDir(app->file("arkaofis")).entryList(QDir::Files, QDir::Name),
        (QStringList {"Log_Hata_032025.TXT", "Log_" + movement, "Log_Pos_20250301.Log", "Log_Satis_01032025.Txt"}));
    // The content is copied byte for byte, with its UTF-8 text intact.
    EXPECT_EQ(app->readFile("arkaofis/Log_Satis_01032025.Txt"), QString("satış: Çay 15,00\n").toUtf8());
}

TEST_F(Logs, AFailedCopyIsReportedAndNotCalledDone)
{
    IniWrite(ini(), "SETTINGS", "PATHHAREKET", app->file("arkaofis"));
    QDir(app->file("arkaofis")).mkpath("Log_Pos_20250301.Log");  // a folder where the file must go
    TfrmLogs form;
    ShowActive(&form);
    ModalAnswerer answer("Tamam");
    form.btnSave->click();
    ASSERT_EQ(answer.answered(), 1);
    EXPECT_TRUE(answer.seenTexts().first().contains("Log_Pos_20250301.Log"));
    // After a failed copy the success message is not shown.
    EXPECT_EQ(form.lblInfo->text(), "");
}

}  // namespace
