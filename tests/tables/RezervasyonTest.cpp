// The reservation window over a real database: a new reservation checked and stored, a stored
// one read back, closed and cancelled (every other column kept), and the table plan drawing
// the table reserved while the reservation holds.

#include "tables/TablePlanFixture.h"

#include "fixtures/CaseNames.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/UiHelpers.h"

#include "tables/forms/untRezervasyon.h"
#include "tables/model/MasaPlani.h"
#include "tables/model/Rezervasyon.h"

#include "core/data/untNotifier.h"

#include <QApplication>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Fixture that adds the table TERAS 1 (button btnMasaT1) to the plan database; teras keeps its id
// for the forms and the inserts.
class Rezervasyon : public TablePlanTest {
protected:
    void SetUp() override
    {
        TablePlanTest::SetUp();
        teras = AddMasa("TERAS 1", "btnMasaT1");
    }

    // The stored reservations of the table, one line each.
    QStringList Kayitlar() const
    {
        // One pipe-joined line per reservation named TERAS 1, oldest first. In SQLite a NULL
        // column turns the whole || result into NULL, so expected lines ending in "|" show that
        // the form stores empty texts, not NULL. The filter goes by name, so a row with another
        // table's id but this name is listed too.
        return QueryRows(dataModule->connDB,
                         "SELECT DURUM || '|' || MASAID || '|' || MASANO || '|' || MASAADI || '|' || BASLANGICTARIHI "
                         "|| '|' || BITISTARIHI || '|' || MUSTERIADI || '|' || TELEFON || '|' || ACIKLAMA "
                         "FROM TBL_ADISYON_REZERVASYON WHERE MASAADI = 'TERAS 1' ORDER BY ID");
    }
    static void Doldur(TfrmRezervasyon& Form, const QDateTime& Bas, const QDateTime& Bit, const QString& Ad,
                       const QString& Telefon)
    {
        // The pickers are set directly; the name and phone are typed key by key after the name
        // gets focus, as a cashier would type them.
        Form.edtRezervasyonBasTarih->setDateTime(Bas);
        Form.edtRezervasyonBitTarih->setDateTime(Bit);
        Form.edtRezervasyonMusteriAdi->setFocus();
        QTest::keyClicks(Form.edtRezervasyonMusteriAdi, Ad);
        QTest::keyClicks(Form.edtRezervasyonTelefon, Telefon);
    }
    // Stores a reservation of the table straight into the database; its id.
    int AddRezervasyon(const QDateTime& Bas, const QDateTime& Bit)
    {
        // Stores an active reservation (DURUM 0) with a phone and a note, without the form, so
        // tests can open it by id.
        Exec("INSERT INTO TBL_ADISYON_REZERVASYON (DURUM, MASAID, MASANO, MASAADI, BASLANGICTARIHI, BITISTARIHI, "
             "MUSTERIADI, TELEFON, ACIKLAMA) VALUES (0, @MASAID, 99, 'TERAS 1', @BAS, @BIT, 'Selin Aksoy', "
             "'5551234567', 'Cam kenarı')",
             {{"@MASAID", teras}, {"@BAS", Bas}, {"@BIT", Bit}});
        // last_insert_rowid belongs to a connection, so this is the new id only when Exec and Db()
        // use the same connection.
        return QueryRows(Db(), "SELECT last_insert_rowid()").value(0).toInt();
    }
    const TMasaCizimi& Cizim()
    {
        // A new plan is built on each call so it reads the reservations as they stand now. The
        // returned drawing lives in plan, so a reference from an earlier call is invalid after the
        // next call.
        plan = std::make_unique<TMasaPlani>(Db(), TMasaPlanAyarlari {}, 1);
        plan->CreateBolumler();
        plan->RefreshMasalar();
        return plan->Masa("btnMasaT1")->Cizim;
    }

    int teras = 0;
    std::unique_ptr<TMasaPlani> plan;
    // The default hours run from 19:30 to 21:00 on one day, 90 minutes.
    const QDateTime bas {QDate(2025, 6, 21), QTime(19, 30)};
    const QDateTime bit {QDate(2025, 6, 21), QTime(21, 0)};
};

struct KontrolCase {
    const char* name;
    int BitisDakika;  // minutes after the start
    const char* MusteriAdi;
    // Hata is the error expected, or nullopt when the reservation passes.
    std::optional<TRezervasyonHatasi> Hata;
};

TEST_F(Rezervasyon, TheEndMustFollowTheStartAndTheCustomerBeNamed)
{
    // When both the end and the name are wrong only BitisErken is reported, so the end is checked
    // first. A one-minute span passes, and so does a name with spaces around it.
    const KontrolCase cases[] = {
        {"start_equals_end", 0, "Selin Aksoy", TRezervasyonHatasi::BitisErken},
        {"end_before_start", -30, "Selin Aksoy", TRezervasyonHatasi::BitisErken},
        {"end_checked_before_name", 0, "  ", TRezervasyonHatasi::BitisErken},
        {"blank_name", 90, "  ", TRezervasyonHatasi::MusteriAdiYok},
        {"empty_name", 90, "", TRezervasyonHatasi::MusteriAdiYok},
        {"valid", 90, "Selin Aksoy", std::nullopt},
        {"one_minute", 1, " S ", std::nullopt},
    };
    for (const KontrolCase& c : cases) {
        SCOPED_TRACE(c.name);
        TRezervasyon r;
        r.BaslangicTarihi = bas;
        // For example, BitisDakika -30 puts the end at 19:00, half an hour before the 19:30 start.
        r.BitisTarihi = bas.addSecs(60 * c.BitisDakika);
        r.MusteriAdi = QString::fromUtf8(c.MusteriAdi);
        EXPECT_EQ(RezervasyonKontrol(r), c.Hata);
    }
}

TEST_F(Rezervasyon, ANewReservationStartsAtTheServersTimeAndIsRefusedUntilItEnds)
{
    // Id 0 opens an empty form for a new reservation of the table.
    TfrmRezervasyon form(0, teras, 99, "TERAS 1");
    ShowActive(&form);
    EXPECT_EQ(form.windowTitle(), "Rezervasyon Kayıt");
    EXPECT_EQ(form.edtRezervasyonMasaAdi->text(), "TERAS 1");
    EXPECT_FALSE(form.btnKapat->isEnabled());
    EXPECT_FALSE(form.btnIptal->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), form.edtRezervasyonBasTarih);
    const QDateTime simdi = QDateTime::currentDateTime();
    // The start is within a minute of now, on a whole minute, and the end equals it, so saving
    // straight away must fail the end check.
    EXPECT_LE(std::abs(form.edtRezervasyonBasTarih->dateTime().secsTo(simdi)), 60);
    EXPECT_EQ(form.edtRezervasyonBasTarih->dateTime().time().second(), 0) << "the whole minute the picker shows";
    EXPECT_EQ(form.edtRezervasyonBasTarih->dateTime(), form.edtRezervasyonBitTarih->dateTime());

    form.edtRezervasyonMusteriAdi->setText("Selin Aksoy");
    ModalAnswerer tamam("Tamam");
    form.btnKaydet->click();
    // The refusal comes as a message answered with Tamam; nothing is stored and the window stays
    // open.
    EXPECT_EQ(tamam.seenTexts(), QStringList {"Bitiş Zamanı Başlangıç Zamanından Küçük Olamaz.!"});
    EXPECT_TRUE(Kayitlar().isEmpty());
    EXPECT_TRUE(form.isVisible());
}

TEST_F(Rezervasyon, RefusalsTellTheCashierAndKeepTheWindowOpen)
{
    TfrmRezervasyon form(0, teras, 99, "TERAS 1");
    ShowActive(&form);
    ModalAnswerer tamam("Tamam");
    Doldur(form, bas, bas, "Selin Aksoy", "5551234567");
    form.btnKaydet->click();
    // The end error sends focus back to the start picker.
    EXPECT_EQ(form.focusWidget(), form.edtRezervasyonBasTarih);
    form.edtRezervasyonBitTarih->setDateTime(bit);
    form.edtRezervasyonMusteriAdi->setText("  ");
    form.btnKaydet->click();
    // The blank name is caught only once the end has been fixed, and focus goes to the name field.
    EXPECT_EQ(form.focusWidget(), form.edtRezervasyonMusteriAdi);
    EXPECT_EQ(tamam.seenTexts(),
              (QStringList {"Bitiş Zamanı Başlangıç Zamanından Küçük Olamaz.!", "Müşteri Adı Belirtilmemiş.!"}));
    EXPECT_TRUE(Kayitlar().isEmpty());
    EXPECT_EQ(form.result(), 0);
}

TEST_F(Rezervasyon, ANewReservationIsStoredActiveAsTyped)
{
    TfrmRezervasyon form(0, teras, 99, "TERAS 1");
    ShowActive(&form);
    Doldur(form, bas, bit, "Selin Aksoy", "5551234567");
    form.btnKaydet->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Stored active (state 0), with the dates as text with milliseconds and the empty note as
    // empty text.
    EXPECT_EQ(Kayitlar(),
              QStringList {QStringLiteral("0|%1|99|TERAS 1|2025-06-21 19:30:00.000|2025-06-21 "
                                          "21:00:00.000|Selin Aksoy|5551234567|")
                               .arg(teras)});
}

TEST_F(Rezervasyon, EnterMovesToTheNextField)
{
    TfrmRezervasyon form(0, teras, 99, "TERAS 1");
    ShowActive(&form);
    form.edtRezervasyonMusteriAdi->setFocus();
    // Return moves focus on from the name to the phone.
    QTest::keyClick(form.edtRezervasyonMusteriAdi, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), form.edtRezervasyonTelefon);
}

TEST_F(Rezervasyon, TheTableIsDrawnReservedWhileTheReservationHoldsAndFreeOnceClosed)
{
    // The reservation runs from half an hour ago to an hour ahead, so it holds when the plan is
    // drawn.
    const QDateTime simdi = QDateTime::currentDateTime();
    {
        TfrmRezervasyon form(0, teras, 99, "TERAS 1");
        ShowActive(&form);
        Doldur(form, simdi.addSecs(-30 * 60), simdi.addSecs(60 * 60), "Selin Aksoy", "5551234567");
        // The form is destroyed at the end of this block, before the plan is drawn.
        form.btnKaydet->click();
    }
    const TMasaCizimi& cizim = Cizim();
    // The table's drawing carries the name, the phone and the reserved note, in the colour checked
    // next.
    EXPECT_EQ(cizim.Html,
              "<P align=\"center\"><B>TERAS 1</B><BR>Selin Aksoy<BR>5551234567<BR> REZERVEDİLDİ</center></P>");
    EXPECT_EQ(cizim.Renk, 0xFF80FFu);
    // The highest id is the reservation just saved.
    const int id = QueryRows(Db(), "SELECT MAX(ID) FROM TBL_ADISYON_REZERVASYON").value(0).toInt();
    const QStringList once = Kayitlar();

    TfrmRezervasyon form(id, teras, 99, "TERAS 1");
    ShowActive(&form);
    EXPECT_EQ(form.edtRezervasyonMusteriAdi->text(), "Selin Aksoy");
    EXPECT_EQ(form.edtRezervasyonTelefon->text(), "5551234567");
    EXPECT_TRUE(form.btnKapat->isEnabled());
    EXPECT_EQ(QApplication::focusWidget(), form.edtRezervasyonBasTarih);
    QString soru;
    QString varsayilan;
    // Kapat asks with Hayır as the default button; answering Evet closes the reservation.
    WhileModal([&] { form.btnKapat->click(); },
               [&](QWidget* modal) {
                   auto* box = qobject_cast<QMessageBox*>(modal);
                   ASSERT_NE(box, nullptr);
                   soru = box->text();
                   varsayilan = box->defaultButton()->text();
                   FindButton(box, "Evet")->click();
               });
    EXPECT_EQ(soru, "Rezervasyonu Kapatmak İstiyor musunuz?");
    EXPECT_EQ(varsayilan, "Hayır");
    EXPECT_EQ(form.result(), QDialog::Accepted);
    QStringList sonra = once;
    // The state is the line's first character, a single digit, so putting 1 in its place gives the
    // closed line with every other column unchanged.
    sonra[0].replace(0, 1, "1");
    EXPECT_EQ(Kayitlar(), sonra) << "only the state changed";
    // A fresh plan draws the table with state -1 once the reservation is closed.
    EXPECT_EQ(Cizim().Durum, -1);
}

TEST_F(Rezervasyon, CancellingAsksAndNoKeepsItAsItWas)
{
    const int id = AddRezervasyon(bas, bit);
    const QStringList once = Kayitlar();
    TfrmRezervasyon form(id, teras, 99, "TERAS 1");
    ShowActive(&form);
    {
        ModalAnswerer hayir("Hayır");
        form.btnIptal->click();
        EXPECT_EQ(hayir.seenTexts(), QStringList {"Rezervasyonu İptal Etmek İstiyor musunuz?"});
    }
    EXPECT_EQ(Kayitlar(), once);
    EXPECT_EQ(form.result(), 0);
    ModalAnswerer evet("Evet");
    form.btnIptal->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    // Cancelling sets the state to 2 and leaves the rest of the line as it was.
    EXPECT_EQ(Kayitlar().value(0).left(2), "2|");
    EXPECT_EQ(Kayitlar().value(0).mid(1), once.value(0).mid(1));
}

TEST_F(Rezervasyon, AnEditStoresOverItselfAndEmptiedTextsStayEmpty)
{
    const int id = AddRezervasyon(bas, bit);
    TfrmRezervasyon form(id, teras, 99, "TERAS 1");
    ShowActive(&form);
    // Opening by id loads the stored note and start.
    EXPECT_EQ(form.edtRezervasyonAciklama->text(), "Cam kenarı");
    EXPECT_EQ(form.edtRezervasyonBasTarih->dateTime(), bas);
    form.edtRezervasyonTelefon->clear();
    form.edtRezervasyonAciklama->clear();
    form.edtRezervasyonBitTarih->setDateTime(bit.addSecs(1800));
    // Saving an edit rewrites the same row: still one line, with the end at 21:30 and the phone
    // and note as empty text.
    form.btnKaydet->click();
    EXPECT_EQ(Kayitlar(),
              QStringList {QStringLiteral("0|%1|99|TERAS 1|2025-06-21 19:30:00.000|2025-06-21 "
                                          "21:30:00.000|Selin Aksoy||")
                               .arg(teras)});
}

TEST_F(Rezervasyon, YeniTurnsAnEditIntoANewReservationAndLeavesTheOldOne)
{
    const int id = AddRezervasyon(bas, bit);
    const QStringList once = Kayitlar();
    TfrmRezervasyon form(id, teras, 99, "TERAS 1");
    ShowActive(&form);
    // Yeni drops the id and clears the fields, and Kapat and Iptal become disabled.
    form.btnYeni->click();
    EXPECT_EQ(form.RezervasyonID(), 0);
    EXPECT_TRUE(form.edtRezervasyonMusteriAdi->text().isEmpty());
    EXPECT_TRUE(form.edtRezervasyonAciklama->text().isEmpty());
    EXPECT_FALSE(form.btnKapat->isEnabled());
    EXPECT_FALSE(form.btnIptal->isEnabled());
    // Even when the slots are called directly, they do nothing while the id is 0.
    form.btnKapatClick();  // nothing without a stored reservation, not even the question
    form.btnIptalClick();
    EXPECT_EQ(form.result(), 0);
    // The new reservation falls a day later, so its hours do not meet the old one's.
    Doldur(form, bas.addDays(1), bit.addDays(1), "Ali Er", "");
    form.btnKaydet->click();
    const QStringList sonra = Kayitlar();
    ASSERT_EQ(sonra.size(), 2);
    // The old row is unchanged, and the new one is active with the name and an empty phone.
    EXPECT_EQ(sonra[0], once[0]);
    EXPECT_TRUE(sonra[1].startsWith("0|")) << sonra[1].toStdString();
    EXPECT_TRUE(sonra[1].contains("|Ali Er||")) << sonra[1].toStdString();
}

TEST_F(Rezervasyon, AnIdNoLongerStoredStartsANewReservation)
{
    // An id with no stored row opens the form as new, with id 0.
    TfrmRezervasyon form(4711, teras, 99, "TERAS 1");
    ShowActive(&form);
    EXPECT_EQ(form.RezervasyonID(), 0);
    EXPECT_FALSE(form.btnKapat->isEnabled());
}

struct CakismaCase {
    const char* name;
    // The reservation stored first, on TERAS 1 unless BaskaMasada: hours from 19:30 on 21 June
    // (no end: none stored), and its state.
    double Bas;
    // A nullopt Bit stores a NULL end.
    std::optional<double> Bit;
    int Durum;
    bool BaskaMasada;
    // The one saved after it, on TERAS 1, in hours from 19:30; Duzenleme: the first one edited.
    double YeniBas, YeniBit;
    // Duzenleme edits the first reservation instead of saving a new one; Reddedilir means the save
    // is expected to be refused.
    bool Duzenleme;
    bool Reddedilir;
};

using CaseNames::PrintTo;

class RezervasyonCakismasi : public Rezervasyon, public ::testing::WithParamInterface<CakismaCase> { };

// A table is promised to one party at a time: a reservation whose hours meet another active
// reservation of the table is refused, whichever day the hours fall on; one that starts as the
// other ends, or meets a closed or cancelled one or another table's, is stored.
TEST_P(RezervasyonCakismasi, ATableIsNotReservedTwiceForTheSameHours)
{
    const CakismaCase& c = GetParam();
    // Converts hours from 19:30 to a time: 1.5 gives 21:00, and 24 gives 19:30 the next day.
    const auto saat = [this](double Saat) { return bas.addSecs(qint64(Saat * 3600)); };
    // A second table, whose id a case can give to the first reservation.
    const int baska = AddMasa("TERAS 2", "btnMasaT2");
    // With BaskaMasada the row gets the other table's id but keeps the name TERAS 1, so Kayitlar
    // still lists it and only the id tells the tables apart.
    Exec("INSERT INTO TBL_ADISYON_REZERVASYON (DURUM, MASAID, MASANO, MASAADI, BASLANGICTARIHI, BITISTARIHI, "
         "MUSTERIADI) VALUES (@DURUM, @MASAID, 99, 'TERAS 1', @BAS, @BIT, 'Selin Aksoy')",
         {{"@DURUM", c.Durum},
          {"@MASAID", c.BaskaMasada ? baska : teras},
          {"@BAS", saat(c.Bas)},
          {"@BIT", c.Bit ? QVariant(saat(*c.Bit)) : QVariant()}});
    const int ilk = QueryRows(Db(), "SELECT last_insert_rowid()").value(0).toInt();
    const QStringList once = Kayitlar();

    // An edit opens the first reservation by its id; otherwise the form starts a new one.
    TfrmRezervasyon form(c.Duzenleme ? ilk : 0, teras, 99, "TERAS 1");
    ShowActive(&form);
    form.edtRezervasyonBasTarih->setDateTime(saat(c.YeniBas));
    form.edtRezervasyonBitTarih->setDateTime(saat(c.YeniBit));
    form.edtRezervasyonMusteriAdi->setText(c.Duzenleme ? "Selin Aksoy" : "Ali Er");
    ModalAnswerer tamam("Tamam");
    form.btnKaydet->click();
    if (c.Reddedilir) {
        EXPECT_EQ(tamam.seenTexts(), QStringList {"Bu Saatlerde Masanın Başka Bir Rezervasyonu Var.!"});
        EXPECT_EQ(form.result(), 0);
        EXPECT_EQ(form.focusWidget(), form.edtRezervasyonBasTarih);
        // A refusal leaves every row as it was.
        EXPECT_EQ(Kayitlar(), once);
        return;
    }
    EXPECT_TRUE(tamam.seenTexts().isEmpty()) << tamam.seenTexts().join(" / ").toStdString();
    EXPECT_EQ(form.result(), QDialog::Accepted);
    const QString yeni = saat(c.YeniBas).toString("yyyy-MM-dd HH:mm:ss.zzz") + "|"
        + saat(c.YeniBit).toString("yyyy-MM-dd HH:mm:ss.zzz");
    // The new or edited times are on the last line; an edit rewrites its row, while a new
    // reservation adds one.
    EXPECT_TRUE(Kayitlar().last().contains(yeni)) << Kayitlar().join(" / ").toStdString();
    EXPECT_EQ(Kayitlar().size(), once.size() + (c.Duzenleme ? 0 : 1));
}

// Worked cases against 19:30–21:00: 20:30–22:00 is refused and 21:00–22:30 is stored, because ends
// that only touch do not meet. across_midnight puts 23:00–01:00 against 00:30–02:30. A first
// reservation with no end also blocks 19:30–20:30 the next day.
INSTANTIATE_TEST_SUITE_P(Rezervasyon, RezervasyonCakismasi,
                         ::testing::Values(CakismaCase {"over_its_end", 0, 1.5, 0, false, 1, 2.5, false, true},
                                           CakismaCase {"over_its_start", 0, 1.5, 0, false, -1, 0.5, false, true},
                                           CakismaCase {"inside_it", 0, 1.5, 0, false, 0.25, 0.75, false, true},
                                           CakismaCase {"around_it", 0, 1.5, 0, false, -1, 3, false, true},
                                           CakismaCase {"the_same_hours", 0, 1.5, 0, false, 0, 1.5, false, true},
                                           CakismaCase {"across_midnight", 3.5, 5.5, 0, false, 5, 7, false, true},
                                           CakismaCase {"after_one_without_an_end", 0, std::nullopt, 0, false, 24, 25,
                                                        false, true},
                                           CakismaCase {"from_its_end", 0, 1.5, 0, false, 1.5, 3, false, false},
                                           CakismaCase {"up_to_its_start", 0, 1.5, 0, false, -2, 0, false, false},
                                           CakismaCase {"the_next_day", 0, 1.5, 0, false, 24, 25.5, false, false},
                                           CakismaCase {"over_a_closed_one", 0, 1.5, 1, false, 0, 1.5, false, false},
                                           CakismaCase {"over_a_cancelled_one", 0, 1.5, 2, false, 0, 1.5, false, false},
                                           CakismaCase {"over_another_tables", 0, 1.5, 0, true, 0, 1.5, false, false},
                                           CakismaCase {"an_edit_over_itself", 0, 1.5, 0, false, 0.5, 2, true, false}));

TEST_F(Rezervasyon, ADatabaseErrorIsShownAndTheWindowStaysOpen)
{
    QStringList hatalar;
    // Database errors are collected in hatalar instead of being shown as a message.
    SetErrorNotifier([&](const QString& Text) { hatalar << Text; });
    // The trigger aborts every insert with 'disk dolu', so the save's insert fails.
    Exec("CREATE TRIGGER TR_TEST_REZ BEFORE INSERT ON TBL_ADISYON_REZERVASYON BEGIN SELECT RAISE(ABORT, 'disk dolu'); "
         "END");
    TfrmRezervasyon form(0, teras, 99, "TERAS 1");
    ShowActive(&form);
    Doldur(form, bas, bit, "Selin Aksoy", "5551234567");
    form.btnKaydet->click();
    // The notifier is cleared before the ASSERT, which can return early and would otherwise leave
    // the lambda holding the local hatalar.
    SetErrorNotifier({});
    ASSERT_EQ(hatalar.size(), 1);
    EXPECT_TRUE(hatalar[0].contains("disk dolu")) << hatalar[0].toStdString();
    EXPECT_EQ(form.result(), 0);
    // The typed name stays in the window, which remains open.
    EXPECT_EQ(form.edtRezervasyonMusteriAdi->text(), "Selin Aksoy");
}

}  // namespace
