#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "core/dialogs/untAciklama.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untFiyatDegisiklik.h"
#include "core/dialogs/untIkramIptalMiktar.h"
#include "core/dialogs/untKisiSayisi.h"
#include "core/dialogs/untMasaAcma.h"
#include "core/dialogs/untPorsiyon.h"
#include "core/dialogs/untQuestion.h"
#include "core/dialogs/untTarihKriter.h"
#include "core/widgets/ColorButton.h"
#include "core/widgets/untCurrencyEdit.h"
#include "core/widgets/untTouchKeyboard.h"

#include "fixtures/AppFolderFixture.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/RecordingShell.h"
#include "fixtures/UiHelpers.h"
#include "platform/IniFile.h"
#include "platform/TimeService.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>

#include <gtest/gtest.h>

namespace {

// ---- error box -------------------------------------------------------------------------------

class ErrorBox : public ::testing::Test {
protected:
    void SetUp() override
    {
        TfrmError::SetRestartProgramHandler([this] { ++restarts; });
        ShowActive(&form);
    }
    void TearDown() override { TfrmError::SetRestartProgramHandler(nullptr); }

    ScopedShell shell;
    int restarts = 0;
    TfrmError form;
};

TEST_F(ErrorBox, RestartOfTheTillRestartsTheComputerAfterYes)
{
    ModalAnswerer answer("Evet");
    form.Button2->click();
    ASSERT_EQ(answer.answered(), 1);
    EXPECT_EQ(answer.seenTexts().first(), "Kasayı Tekrar Başlatmak İstiyor musunuz?");
    const auto started = shell->ofKind(ShellCall::Kind::StartProgram);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].program, "shutdown");
    EXPECT_TRUE(started[0].args.contains("-r"));
    EXPECT_FALSE(started[0].args.contains("-h") || started[0].args.contains("-P") || started[0].args.contains("-s"));
    EXPECT_EQ(started[0].mode, TShowMode::Hidden);
    EXPECT_EQ(restarts, 0);
}

TEST_F(ErrorBox, NoMeansNothingHappens)
{
    ModalAnswerer answer("Hayır");
    form.Button1->click();
    form.Button2->click();
    EXPECT_EQ(answer.answered(), 2);
    EXPECT_TRUE(shell->calls.empty());
    EXPECT_EQ(restarts, 0);
}

TEST_F(ErrorBox, RestartOfTheProgramGoesThroughTheSalesFormsRestart)
{
    ModalAnswerer answer("Evet");
    form.Button1->click();
    EXPECT_EQ(answer.seenTexts().value(0), "Programı Tekrar Başlatmak İstiyor musunuz?");
    EXPECT_EQ(restarts, 1);
    EXPECT_TRUE(shell->ofKind(ShellCall::Kind::StartProgram).empty());
}

TEST_F(ErrorBox, ShowsTheCallersTextAndCloses)
{
    EXPECT_EQ(form.windowTitle(), "UYARI");
    EXPECT_EQ(form.Label1->text(), "HATA");
    form.Label1->setText("Hata : Veri Alınamadı.");
    form.btnClose->click();
    EXPECT_FALSE(form.isVisible());
}

// ---- question box --------------------------------------------------------------------------

// Counts the keys that reach a widget itself.
class KeyCounter : public QObject {
public:
    int keys = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++keys;
        return false;
    }
};

void typeSequence(QWidget* target, const QList<int>& keys)
{
    for (int key : keys)
        QTest::keyClick(target, Qt::Key(key));
}

struct SequenceCase {
    const char* name;
    QList<int> keys;
    int result;  // 0 = still open
};

void PrintTo(const SequenceCase& c, std::ostream* os) { *os << c.name; }

class QuestionKeys : public ::testing::TestWithParam<SequenceCase> { };

TEST_P(QuestionKeys, PosKeyboardSequenceAnswersAndNeverReachesTheForm)
{
    TfrmQuestion form("Yazdırma", "BELGEYİ YAZDIRMAK\r\n\r\nİSTİYOR MUSUNUZ ?", "Yazdır (Nakit)", "Yazdırma (İptal)");
    ShowActive(&form);
    form.btnOk->setFocus();
    KeyCounter counter;
    form.btnOk->installEventFilter(&counter);
    int result = 0;
    QObject::connect(&form, &QDialog::finished, [&](int r) { result = r; });

    typeSequence(form.btnOk, GetParam().keys);
    EXPECT_EQ(result, GetParam().result);
    EXPECT_EQ(form.isVisible(), GetParam().result == 0);
    EXPECT_EQ(counter.keys, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, QuestionKeys,
    ::testing::Values(
        SequenceCase {"cash key accepts",
                      {Qt::Key_PageUp, Qt::Key_2, Qt::Key_2, Qt::Key_0, Qt::Key_PageDown},
                      TfrmQuestion::Accepted},
        SequenceCase {"cancel key declines",
                      {Qt::Key_PageUp, Qt::Key_1, Qt::Key_8, Qt::Key_9, Qt::Key_PageDown},
                      TfrmQuestion::Cancelled},
        SequenceCase {"letters inside a sequence are swallowed",
                      {Qt::Key_PageUp, Qt::Key_2, Qt::Key_A, Qt::Key_2, Qt::Key_0, Qt::Key_PageDown},
                      TfrmQuestion::Accepted},
        SequenceCase {"other codes do nothing", {Qt::Key_PageUp, Qt::Key_2, Qt::Key_0, Qt::Key_1, Qt::Key_PageDown}, 0},
        SequenceCase {"empty sequence does nothing", {Qt::Key_PageUp, Qt::Key_PageDown}, 0}),
    [](const ::testing::TestParamInfo<SequenceCase>& info) {
        std::string name = info.param.name;
        for (char& ch : name)
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

TEST(Question, ButtonsAndCloseGiveTheirResults)
{
    TfrmQuestion form("YAZARKASA", "Soru", "İŞLEMİ BİTİR (İptal)", "TEKRAR YAZDIR (Nakit)");
    EXPECT_EQ(form.windowTitle(), "YAZARKASA");
    EXPECT_EQ(form.btnOk->text(), "İŞLEMİ BİTİR (İptal)");
    EXPECT_EQ(form.btnCancel->text(), "TEKRAR YAZDIR (Nakit)");
    EXPECT_TRUE(
        WhileModal([&] { EXPECT_EQ(form.exec(), TfrmQuestion::Accepted); }, [&](QWidget*) { form.btnOk->click(); }));
    EXPECT_TRUE(WhileModal([&] { EXPECT_EQ(form.exec(), TfrmQuestion::Cancelled); },
                           [&](QWidget*) { form.btnCancel->click(); }));
    EXPECT_TRUE(
        WhileModal([&] { EXPECT_EQ(form.exec(), TfrmQuestion::Cancelled); }, [&](QWidget* modal) { modal->close(); }));
}

// ---- entry dialogs -------------------------------------------------------------------------

TEST(KisiSayisi, EnterOnAnEmptyFieldIsAnAnswerEscapeIsNot)
{
    TfrmKisiSayisi form;
    form.setWindowTitle("Bekletme Kodunu Giriniz");
    EXPECT_TRUE(WhileModal([&] { EXPECT_EQ(form.exec(), QDialog::Accepted); },
                           [&](QWidget*) {
                               form.edtKisiSayisi->setFocus();
                               QTest::keyClick(form.edtKisiSayisi, Qt::Key_Escape);
                               EXPECT_TRUE(form.isVisible());
                               QTest::keyClick(form.edtKisiSayisi, Qt::Key_Return);
                           }));
    EXPECT_TRUE(form.edtKisiSayisi->text().isEmpty());
}

TEST(KisiSayisi, TouchKeyboardTypesTurkishLettersAndItsEnterAnswers)
{
    TfrmKisiSayisi form;
    EXPECT_TRUE(WhileModal([&] { EXPECT_EQ(form.exec(), QDialog::Accepted); },
                           [&](QWidget*) {
                               form.edtKisiSayisi->setFocus();
                               for (const char* key : {"Ş", "İ", "Ş", "⇧", "Ğ", "I", "⌫", "İ", "4"})
                                   form.TouchKeyboard1->Key(QString::fromUtf8(key))->click();
                               EXPECT_EQ(form.edtKisiSayisi->text(), "ŞİŞği4");
                               form.TouchKeyboard1->Key("ENTER")->click();
                           }));
}

TEST(MasaAcma, EnterMovesOnAndTheNameIsLimitedTo50Characters)
{
    TfrmMasaAcma form;
    ShowActive(&form);
    EXPECT_EQ(QApplication::focusWidget(), form.edtMasaAdi);
    QTest::keyClicks(form.edtMasaAdi, QString(60, u'B'));
    EXPECT_EQ(form.edtMasaAdi->text().size(), 50);
    QTest::keyClick(form.edtMasaAdi, Qt::Key_Return);
    EXPECT_TRUE(form.isVisible());
    EXPECT_NE(QApplication::focusWidget(), form.edtMasaAdi);
    form.btnRezervasyonSave->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

TEST(Aciklama, StartsWithTheTextAndEnterLeavesTheMemo)
{
    TfrmAciklama form("Masa 5 rumuz");
    form.setWindowTitle("Rumuz Girişi");
    ShowActive(&form);
    EXPECT_EQ(form.edtAciklama->toPlainText(), "Masa 5 rumuz");
    EXPECT_EQ(QApplication::focusWidget(), form.edtAciklama);
    QTest::keyClick(form.edtAciklama, Qt::Key_Return);
    EXPECT_EQ(form.edtAciklama->toPlainText(), "Masa 5 rumuz");
    EXPECT_NE(QApplication::focusWidget(), form.edtAciklama);
    EXPECT_EQ(form.Timer1->interval(), 1000);
    form.btnCancel->click();
    EXPECT_EQ(form.result(), QDialog::Rejected);
}

TEST(FiyatDegisiklik, TypedAmountIsReadExactlyAndEscapeCancels)
{
    TfrmFiyatDegisiklik form;
    form.setWindowTitle("Tutar Değiştirme");
    form.edtFiyat->SetValue(Currency::fromString("1234,5"));
    EXPECT_EQ(form.edtFiyat->text(), "1.234,50");
    EXPECT_TRUE(WhileModal([&] { EXPECT_EQ(form.exec(), QDialog::Accepted); },
                           [&](QWidget*) {
                               EXPECT_EQ(form.edtFiyat->selectedText(), "1.234,50");  // typing replaces the start value
                               QTest::keyClicks(form.edtFiyat, "12,345");
                               QTest::keyClick(form.edtFiyat, Qt::Key_Return);
                           }));
    EXPECT_EQ(form.edtFiyat->Value(), Currency::fromString("12,345"));
    EXPECT_TRUE(WhileModal([&] { EXPECT_EQ(form.exec(), QDialog::Rejected); },
                           [&](QWidget*) { QTest::keyClick(form.edtFiyat, Qt::Key_Escape); }));
}

TEST(FiyatDegisiklik, ValueKeepsDecimalsTheFieldDoesNotShow)
{
    TfrmFiyatDegisiklik form;
    form.setWindowTitle("Miktar Değiştirme");
    form.edtFiyat->SetValue(Currency::fromString("1,255"));
    EXPECT_EQ(form.edtFiyat->text(), "1,26");
    EXPECT_TRUE(WhileModal([&] { EXPECT_EQ(form.exec(), QDialog::Accepted); },
                           [&](QWidget*) { QTest::keyClick(form.edtFiyat, Qt::Key_Return); }));
    EXPECT_EQ(form.edtFiyat->Value(), Currency::fromString("1,255")) << "confirmed as it was given";

    form.edtFiyat->selectAll();
    QTest::keyClicks(form.edtFiyat, "2,3456");
    QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(form.edtFiyat, &focusOut);
    EXPECT_EQ(form.edtFiyat->text(), "2,35");
    EXPECT_EQ(form.edtFiyat->Value(), Currency::fromString("2,3456")) << "as typed, not as shown";
}

TEST(IkramIptalMiktar, OffersOneUpToTheLinesQuantity)
{
    TfrmIkramIptalMiktar form("Adana Dürüm", 3.0);
    form.setWindowTitle("İkram Miktarını Belirtiniz");
    EXPECT_EQ(form.lblIsim->text(), "Adana Dürüm");
    EXPECT_EQ(form.edtMiktar->minimum(), 1);
    EXPECT_EQ(form.edtMiktar->maximum(), 3);
    EXPECT_EQ(form.edtMiktar->value(), 3);
    EXPECT_EQ(form.edtMiktar->singleStep(), 1);
}

TEST(IkramIptalMiktar, FractionalQuantityIsRefusedBeforeTheDialogIsBuilt)
{
    EXPECT_THROW(TfrmIkramIptalMiktar("Kuzu Şiş", 2.5), EConvertError);
}

// ---- portions ------------------------------------------------------------------------------

class Porsiyon : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        dmdPrj->connDB.execute(
            "INSERT INTO TBL_STOK_MAIN (ID, STOKKODU, STOKADI) VALUES (1, 'S1', 'ADANA KEBAP'), (2, 'S2', 'AYRAN');"
            "INSERT INTO TBL_STOK_BARKOD (STOKID, BARKOD) VALUES (1, '8690001'), (2, '8690002');"
            "INSERT INTO TBL_STOK_PORSIYON (STOKID, MIKTAR, FIYAT) VALUES (1, 1.5, 1234.5), (1, 0.5, 0);");
    }
};

TEST_F(Porsiyon, OneOrangeButtonPerPortionSmallestFirstThenTheWholePortion)
{
    TfrmPorsiyon form("8690001");
    ASSERT_EQ(form.Buttons().size(), 3u);
    EXPECT_EQ(form.Buttons()[0]->objectName(), "btn1");
    EXPECT_EQ(form.Buttons()[0]->text(), "0,5 Porsiyon");
    EXPECT_EQ(form.Buttons()[1]->objectName(), "btn2");
    EXPECT_EQ(form.Buttons()[1]->text(), "1,5 ( 1.234,50 TL ) Porsiyon");
    EXPECT_EQ(form.Buttons()[2]->text(), "1 Porsiyon") << "a touch till's way back: the whole portion";
    EXPECT_EQ(form.Buttons()[1]->BackColor(), QColor(255, 128, 0));
    EXPECT_EQ(form.Buttons()[0]->height(), (form.height() + 5) / 3);
    EXPECT_EQ(form.Buttons()[1]->y(), form.Buttons()[0]->height());
}

TEST_F(Porsiyon, AWholePortionRowIsNotShownTwice)
{
    dmdPrj->connDB.execute("INSERT INTO TBL_STOK_PORSIYON (STOKID, MIKTAR, FIYAT) VALUES (2, 1, 40), (2, 2, 70)");
    TfrmPorsiyon form("8690002");
    ASSERT_EQ(form.Buttons().size(), 2u);
    EXPECT_EQ(form.Buttons()[0]->text(), "1 ( 40,00 TL ) Porsiyon");
    EXPECT_EQ(form.Buttons()[1]->text(), "2 ( 70,00 TL ) Porsiyon");
}

TEST_F(Porsiyon, ChoiceIsKeptAndNoChoiceMeansOneWithoutPrice)
{
    TfrmPorsiyon chosen("8690001");
    EXPECT_TRUE(WhileModal([&] { chosen.exec(); }, [&](QWidget*) { chosen.Buttons()[1]->click(); }));
    EXPECT_EQ(chosen.Porsiyon, Currency::fromString("1,5"));
    EXPECT_EQ(chosen.PorsiyonFiyati, Currency::fromString("1234,5"));

    TfrmPorsiyon closed("8690001");
    EXPECT_TRUE(WhileModal([&] { closed.exec(); }, [&](QWidget* modal) { modal->close(); }));
    EXPECT_EQ(closed.Porsiyon, Currency(1));
    EXPECT_EQ(closed.PorsiyonFiyati, Currency());

    TfrmPorsiyon whole("8690001");
    whole.Porsiyon = Currency(7);
    EXPECT_TRUE(WhileModal([&] { whole.exec(); }, [&](QWidget*) { whole.Buttons().back()->click(); }));
    EXPECT_EQ(whole.result(), QDialog::Accepted);
    EXPECT_EQ(whole.Porsiyon, Currency(1)) << "the whole-portion key answers as the close box does";
    EXPECT_EQ(whole.PorsiyonFiyati, Currency());
}

// ---- date range ----------------------------------------------------------------------------

class TarihKriter : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TimeService::SetFixedNow(QDateTime(QDate(2025, 3, 5), QTime(14, 30)));
    }
    void TearDown() override
    {
        TimeService::ClearFixedNow();
        DbTest::TearDown();
    }
    void addReports()
    {
        dmdPrj->connDB.execute("INSERT INTO TBL_POS_XZ_LOG (ID, TIP, FISNO, KASANO, TARIH) VALUES "
                               "(1, 'Z', '0001', 1, '2024-11-30 23:10:00.000'),"
                               "(2, 'Z', '0002', 1, '2025-01-31 22:45:10.000'),"
                               "(3, 'X', '0003', 1, '2025-02-15 12:00:00.000'),"
                               "(4, 'Z', '0004', 1, '2025-02-28 23:05:30.000'),"
                               "(5, 'Z', '0009', 2, '2025-02-20 21:00:00.000')");
    }
};

TEST_F(TarihKriter, WithoutZReportsTheRangeIsToday)
{
    TfrmTarihKriter form;
    ASSERT_EQ(form.cbxZNo->count(), 1);
    EXPECT_EQ(form.cbxZNo->itemText(0), "Z RAPORLARI");
    EXPECT_EQ(form.cbxZNo->currentIndex(), 0);
    EXPECT_EQ(form.IlkTarih(), QDateTime(QDate(2025, 3, 5), QTime(0, 0, 0)));
    EXPECT_EQ(form.SonTarih(), QDateTime(QDate(2025, 3, 5), QTime(23, 59, 59)));
}

TEST_F(TarihKriter, ListsOnlyThisTillsZReportsNewestFirst)
{
    addReports();
    TfrmTarihKriter form;
    ASSERT_EQ(form.cbxZNo->count(), 4);
    EXPECT_EQ(form.cbxZNo->itemText(1), "0004 - 28.02.2025 23:05:30");
    EXPECT_EQ(form.cbxZNo->itemText(2), "0002 - 31.01.2025 22:45:10");
    EXPECT_EQ(form.cbxZNo->itemText(3), "0001 - 30.11.2024 23:10:00");
}

TEST_F(TarihKriter, ChoosingAZReportSelectsThePeriodSinceThePreviousOne)
{
    addReports();
    TfrmTarihKriter form;
    form.cbxZNo->setCurrentIndex(1);
    form.cbxZNoChange();
    EXPECT_EQ(form.IlkTarih(), QDateTime(QDate(2025, 1, 31), QTime(22, 45, 10)));
    EXPECT_EQ(form.SonTarih(), QDateTime(QDate(2025, 2, 28), QTime(23, 5, 30)));

    form.cbxZNo->setCurrentIndex(3);  // the oldest: from the start of its year
    form.cbxZNoChange();
    EXPECT_EQ(form.IlkTarih(), QDateTime(QDate(2024, 1, 1), QTime(0, 0, 1)));
    EXPECT_EQ(form.SonTarih(), QDateTime(QDate(2024, 11, 30), QTime(23, 10, 0)));
}

TEST_F(TarihKriter, VanishedReportLeavesTheRangeAlone)
{
    addReports();
    TfrmTarihKriter form;
    dmdPrj->connDB.execute("DELETE FROM TBL_POS_XZ_LOG WHERE ID = 4");
    form.cbxZNo->setCurrentIndex(1);
    form.cbxZNoChange();
    EXPECT_EQ(form.IlkTarih(), QDateTime(QDate(2025, 3, 5), QTime(0, 0, 0)));
    EXPECT_EQ(form.SonTarih(), QDateTime(QDate(2025, 3, 5), QTime(23, 59, 59)));
}

TEST_F(TarihKriter, TillNumberIsBoundNotPastedIntoTheStatement)
{
    addReports();
    IniWrite(app->file("Zentoria.ini"), "SETTINGS", "KASANO", "1 OR 1=1");
    TfrmTarihKriter form;
    EXPECT_EQ(form.cbxZNo->count(), 1);
}

}  // namespace
