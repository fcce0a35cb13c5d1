// Incoming calls, the quick customer card and online orders on the sales form, with the tables
// object wired as the program wires it: a known caller while a sale is under way, served at
// the next table-plan tick; an unlisted caller; an earlier order entered again; an online
// order rung up exactly as sold.

#include "sales/ModalScript.h"
#include "tables/TablesTillSupport.h"

#include "tables/forms/PaketServis.h"
#include "tables/forms/SiparisTekrari.h"
#include "tables/forms/untAdresKayit.h"
#include "tables/forms/untCallarIDCustomer.h"
#include "tables/forms/untHizliCariTanim.h"
#include "tables/forms/untMasa.h"

#include "sales/forms/shortcuts/ShortCutButton.h"
#include "sales/forms/shortcuts/ShortCutPopup.h"
#include "sales/model/keypad/KeypadMode.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untAdisyon.h"
#include "core/data/untKasiyer.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untPorsiyon.h"
#include "core/dialogs/untYetkiliPassword.h"
#include "core/widgets/ColorButton.h"

#include "fixtures/CaseNames.h"
#include "fixtures/PseudoTerminal.h"

#include "core/data/untIniSettings.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace {

class CallerIdTill : public TablesTillTest {
protected:
    void SetUp() override
    {
        TablesTillTest::SetUp();
        Exec("INSERT INTO TBL_CARI_MAIN (ID, CARIKODU, CARIADI, BAKIYE) VALUES (501, 'HE01', 'Hakan Er', 0)");
        Exec("INSERT INTO TBL_CARI_ADRES (ID, CARIID, ADRES, TELEFON) VALUES (601, 501, 'Moda Cad. 5', "
             "'555 123 45 67 - 0216 111 22 33'), (602, 501, 'Bahariye Cad. 9', '555 123 45 67')");
    }
    // A closed bill of Hakan's: 2 x Latte in portion 1,5 with options 5 and 7, and a Türk Kahvesi
    // with option 2.
    void GecmisAdisyon()
    {
        Exec("INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, MASANO, CARIKODU, CARIADI, TUTAR, FISID) "
             "VALUES (99001, '99001', 9, '2026-03-01 19:30:00.000', 0, 'HE01', 'Hakan Er', 270, 80001)");
        Exec(
            "INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, BIRIM, MIKTAR, PORSIYON, "
            "FIYAT, TUTAR) VALUES (99101, 99001, 1, 108, '108', 'Latte', 'FİNCAN', 2, 1.5, 90, 270), (99102, 99001, 2, "
            "103, '103', 'Türk Kahvesi', 'FİNCAN', 1, 1, 40, 40)");
        Exec("INSERT INTO TBL_ADISYON_DETAY_OZELLIK (ADISYONDETAYID, OZELLIKID, FIYAT, ACIKLAMA) VALUES (99101, 5, 0, "
             "'Laktozsuz Süt'), (99101, 7, 0, 'Ekstra Shot'), (99102, 2, 0, 'Az Şekerli')");
    }
    static std::function<void(QWidget*)> Card(std::function<void(TfrmCallarIDCustomer&)> Answer)
    {
        return [Answer](QWidget* modal) {
            auto* card = As<TfrmCallarIDCustomer>(modal);
            if (!card) {
                modal->close();
                return;
            }
            Answer(*card);
        };
    }
};

// A call taken while the table plan is the idle screen: the plan closes and is forgotten, and
// the delivery bill the call started stays on the sales screen in order entry, with the lines
// of a repeated order.
struct PlanCall {
    const char* name;
    const char* telefon;
    std::vector<ModalScript::Step> kartlar;  // the card, then what the order asks
    const char* cariKodu;
    QStringList satirlar;  // barcodes of the receipt's sale lines that must be there
};
using CaseNames::PrintTo;

void YeniSiparis(QWidget* modal)
{
    if (auto* card = As<TfrmCallarIDCustomer>(modal))
        card->btnNewSiparis->click();
}

void Tekrarla(QWidget* modal)
{
    if (auto* card = As<TfrmCallarIDCustomer>(modal))
        card->btnRepeat->click();
}

// A line entered again from a call asks its portion: the first is taken.
void IlkPorsiyon(QWidget* modal)
{
    auto* porsiyon = As<TfrmPorsiyon>(modal);
    if (porsiyon && !porsiyon->Buttons().empty())
        porsiyon->Buttons().front()->click();
    else
        modal->close();
}

void YeniMusteri(QWidget* modal)
{
    auto* kart = As<TfrmHizliCariTanim>(modal);
    if (!kart)
        return;
    kart->edtCariKodu->setText("YENİ1");
    kart->edtCariAdi->setText("Zeynep Şahin");
    kart->edtCariAdres->setPlainText("Fenerbahçe Mah. 3");
    kart->btnSave->click();
}

class CallDuringThePlan : public CallerIdTill, public ::testing::WithParamInterface<PlanCall> { };

TEST_P(CallDuringThePlan, KeepsTheDeliveryBillTheCallStarted)
{
    GecmisAdisyon();
    TfrmMain& f = openTill();
    f.tmrMasa->stop();
    SettingsCheck(f, "chkMasa")->setChecked(true);
    Exec(QString("INSERT INTO TBL_CALLER_ID (ID, TELEFONNUMARASI, DURUM) VALUES (7, '%1', 0)").arg(GetParam().telefon));
    bool planAcik = false;
    int kartlar = 0;
    QStringList beklenmeyen;
    ModalScript script({[&](QWidget* modal) {
        planAcik = qobject_cast<TfrmMasa*>(modal) != nullptr;
        // The card opens inside the plan's step: a script of its own answers it.
        ModalScript kart({GetParam().kartlar.begin(), GetParam().kartlar.end()});
        // The database poll's tick, as it comes while the plan is up.
        tables.tmrCallerIdWebTimer(f.Session());
        kartlar = kart.answered();
        beklenmeyen = kart.unexpected();
    }});
    f.tmrMasaTimer();
    EXPECT_TRUE(planAcik);
    EXPECT_EQ(kartlar, int(GetParam().kartlar.size()));
    EXPECT_TRUE(beklenmeyen.isEmpty()) << beklenmeyen.join(", ").toStdString();
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    ASSERT_NE(f.Adisyon(), nullptr) << "the plan's close dropped the bill";
    EXPECT_EQ(f.Adisyon()->Masa().ButtonName(), "btnPaket");
    EXPECT_EQ(f.Adisyon()->AdisyonCariKodu(), GetParam().cariKodu);
    EXPECT_NE(f.Services().ItemEntry->Mode(TKeypadMode::IsAdisyon), 0) << "order entry";
    QStringList satirlar;
    for (const TSatisRow* line : ScreenFis()->SatisRows())
        satirlar << line->Barkod();
    for (const QString& barkod : GetParam().satirlar)
        EXPECT_TRUE(satirlar.contains(barkod)) << barkod.toStdString() << " in " << satirlar.join(',').toStdString();
    EXPECT_EQ(rows("SELECT DURUM FROM TBL_CALLER_ID"), QStringList({"1"}));
}

INSTANTIATE_TEST_SUITE_P(
    CallerIdTill, CallDuringThePlan,
    ::testing::Values(PlanCall {"KnownCallerNewOrder", "05551234567", {YeniSiparis}, "HE01", {}},
                      PlanCall {
                          "KnownCallerRepeatsAnOrder", "05551234567", {Tekrarla, IlkPorsiyon}, "HE01", {"108", "103"}},
                      PlanCall {"UnlistedCaller", "05329998877", {YeniMusteri}, "YENİ1", {}}),
    [](const ::testing::TestParamInfo<PlanCall>& info) { return std::string(info.param.name); });

TEST_F(CallerIdTill, AKnownCallerDuringASaleWaitsAndIsServedAtTheNextTableTick)
{
    TfrmMain& f = openTill();
    ring("101");
    ASSERT_EQ(ScreenFis()->SatisRows().size(), 1);
    tables.ShowCallerID(f.Session(), "+905551234567");
    EXPECT_EQ(f.PendingCallerID, "5551234567");
    ASSERT_NE(f.AlertSMS, nullptr);
    EXPECT_TRUE(f.AlertSMS->isVisible());
    for (const char* part : {"GELEN ÇAĞRI", "5551234567", "Hakan Er"})
        EXPECT_TRUE(f.AlertSMS->text().contains(QString::fromUtf8(part))) << part;
    EXPECT_EQ(ScreenFis()->SatisRows().size(), 1) << "the sale is left alone";

    // Another till is taking the payment of a delivery order meanwhile.
    Exec("INSERT INTO TBL_ADISYON_ISLEM (MASAID, KASIYERKODU, KASIYERADI, ISLEMTIPI, TARIH) VALUES (0, '9', 'ELİF', "
         "'H', GETDATE())");
    QString baslik;
    ModalScript script({Card([&baslik](TfrmCallarIDCustomer& card) {
        baslik = card.lblTitle->text();
        EXPECT_EQ(card.grdAdres->rowCount(), 2);
        card.grdAdres->selectRow(1);
        card.btnNewSiparis->click();
    })});
    f.tmrMasaTimer();
    EXPECT_EQ(script.answered(), 1);
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(baslik, "Hakan Er [ 5551234567 ]");
    EXPECT_EQ(f.PendingCallerID, "");
    ASSERT_NE(f.Adisyon(), nullptr);
    const TAdisyon& adisyon = *f.Adisyon();
    EXPECT_EQ(adisyon.Masa().MasaAdi(), "PAKET SERVİS");
    EXPECT_EQ(adisyon.Masa().ButtonName(), "btnPaket");
    EXPECT_EQ(adisyon.Masa().ID(), 0);
    EXPECT_EQ(adisyon.Masa().MasaNo(), 0);
    EXPECT_EQ(adisyon.Masa().PageIndex(), 0);
    EXPECT_EQ(adisyon.AdisyonID(), "");
    EXPECT_EQ(adisyon.AdisyonCariKodu(), "HE01");
    EXPECT_EQ(adisyon.AdisyonAdresID(), "602") << "the address current on the card";
    EXPECT_TRUE(ScreenFis()->Rows().isEmpty()) << "the sale was cleared before";
}

TEST_F(CallerIdTill, ANumberFromTheDatabaseOpensTheCardAndCancelLeavesTheScreenAlone)
{
    TfrmMain& f = openTill();
    Exec("INSERT INTO TBL_CALLER_ID (ID, TELEFONNUMARASI, DURUM) VALUES (7, '02161112233', 0)");
    ModalScript script({Card([](TfrmCallarIDCustomer& card) { card.btnCancel->click(); })});
    tables.tmrCallerIdWebTimer(f.Session());
    EXPECT_EQ(script.answered(), 1);
    EXPECT_EQ(f.Adisyon(), nullptr);
    EXPECT_EQ(rows("SELECT DURUM FROM TBL_CALLER_ID"), QStringList({"1"}));
    tables.tmrCallerIdWebTimer(f.Session());
    EXPECT_EQ(script.answered(), 1) << "a handled number is not served again";
}

// Calls written into the database within one poll are all served in that poll, oldest first.
TEST_F(CallerIdTill, OnePollServesEveryWaitingCallInTurn)
{
    TfrmMain& f = openTill();
    Exec("INSERT INTO TBL_CALLER_ID (ID, TELEFONNUMARASI, DURUM, TARIH) VALUES (9, '05551234567', 0, "
         "'2026-01-01 10:00:02.000'), (7, '02161112233', 0, '2026-01-01 10:00:00.000'), (8, '05329998877', 0, "
         "'2026-01-01 10:00:01.000')");
    QStringList sirayla;
    const auto kart = [&sirayla](QWidget* modal) {
        if (auto* card = qobject_cast<TfrmCallarIDCustomer*>(modal)) {
            sirayla << card->lblTitle->text();
            card->btnCancel->click();
        } else if (auto* hizli = As<TfrmHizliCariTanim>(modal)) {
            sirayla << hizli->edtCariTelefon->text();
            modal->close();
        }
    };
    ModalScript script({kart, kart, kart});
    tables.tmrCallerIdWebTimer(f.Session());
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(sirayla, QStringList({"Hakan Er [ 2161112233 ]", "5329998877", "Hakan Er [ 5551234567 ]"}));
    EXPECT_EQ(rows("SELECT ID, DURUM FROM TBL_CALLER_ID ORDER BY ID"), QStringList({"7/1", "8/1", "9/1"}));
    EXPECT_EQ(f.PendingCallerID, "");
}

// While a sale is under way the oldest call waits on the screen; the later ones wait in the
// table, for this till's next polls or another till, and none takes the waiting one's place.
TEST_F(CallerIdTill, DuringASaleOneCallWaitsOnTheScreenAndTheOthersInTheTable)
{
    TfrmMain& f = openTill();
    ring("101");
    Exec("INSERT INTO TBL_CALLER_ID (ID, TELEFONNUMARASI, DURUM, TARIH) VALUES (7, '05551234567', 0, "
         "'2026-01-01 10:00:00.000'), (8, '05329998877', 0, '2026-01-01 10:00:01.000')");
    ModalScript script({});
    for (int poll = 1; poll <= 2; ++poll) {
        SCOPED_TRACE(poll);
        tables.tmrCallerIdWebTimer(f.Session());
        EXPECT_EQ(f.PendingCallerID, "5551234567");
        EXPECT_EQ(rows("SELECT ID, DURUM FROM TBL_CALLER_ID ORDER BY ID"), QStringList({"7/1", "8/0"}));
    }
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
}

// A second unlisted caller while the first one's quick card is open waits, announced, instead of
// opening a second card over it.
TEST_F(CallerIdTill, ASecondUnlistedCallerWaitsForTheOpenQuickCard)
{
    TfrmMain& f = openTill();
    QStringList ikinciKart;
    QString bekleyen;
    bool uyari = false;
    ModalScript script({[&](QWidget* modal) {
        // A card the second call would open on top is closed by a script of its own and counted.
        ModalScript ustteki({});
        tables.ShowCallerID(f.Session(), "05324445566");
        ikinciKart = ustteki.unexpected();
        bekleyen = f.PendingCallerID;
        uyari = f.AlertSMS && f.AlertSMS->isVisible() && f.AlertSMS->text().contains("&lt;BİLİNMİYOR&gt;");
        modal->close();
    }});
    tables.ShowCallerID(f.Session(), "05329998877");
    EXPECT_EQ(script.answered(), 1);
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_TRUE(ikinciKart.isEmpty()) << ikinciKart.join(", ").toStdString();
    EXPECT_EQ(bekleyen, "5324445566");
    EXPECT_TRUE(uyari);
}

TEST_F(CallerIdTill, AnUnlistedCallerDuringASaleIsAnnouncedAsUnknown)
{
    TfrmMain& f = openTill();
    ring("101");
    tables.ShowCallerID(f.Session(), "05329998877");
    EXPECT_EQ(f.PendingCallerID, "5329998877");
    EXPECT_TRUE(f.AlertSMS->text().contains("&lt;BİLİNMİYOR&gt;"));
}

TEST_F(CallerIdTill, AnUnlistedCallerIsMadeOnTheQuickCardAndGetsTheDeliveryBill)
{
    TfrmMain& f = openTill();
    QString telefon;
    ModalScript script({[&telefon](QWidget* modal) {
        auto* kart = As<TfrmHizliCariTanim>(modal);
        ASSERT_NE(kart, nullptr);
        telefon = kart->edtCariTelefon->text();
        kart->edtCariKodu->setText("YENİ1");
        kart->edtCariAdi->setText("Zeynep Şahin");
        kart->edtCariAdres->setPlainText("Fenerbahçe Mah. 3");
        kart->btnSave->click();
    }});
    tables.ShowCallerID(f.Session(), "05329998877");
    EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    EXPECT_EQ(telefon, "5329998877");
    ASSERT_NE(f.Adisyon(), nullptr);
    EXPECT_EQ(f.Adisyon()->AdisyonCariKodu(), "YENİ1");
    EXPECT_EQ(f.Adisyon()->AdisyonCariAdi(), "Zeynep Şahin");
    EXPECT_EQ(f.Adisyon()->AdisyonAdresID(),
              rows("SELECT A.ID FROM TBL_CARI_ADRES A JOIN TBL_CARI_MAIN C ON C.ID = A.CARIID WHERE C.CARIKODU = "
                   "'YENİ1'")
                  .value(0));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TBL_CARI_MAIN WHERE CARIKODU = 'YENİ1'"), QStringList({"1"}));
}

TEST_F(CallerIdTill, ClosingTheQuickCardWithoutACustomerLeavesTheScreenAlone)
{
    TfrmMain& f = openTill();
    ModalScript script({[](QWidget* modal) { modal->close(); }});
    tables.ShowCallerID(f.Session(), "4449988");
    EXPECT_EQ(script.answered(), 1);
    EXPECT_EQ(f.Adisyon(), nullptr);
}

TEST_F(CallerIdTill, TheCardShowsTheCustomersLastBillWithItsOwnDate)
{
    GecmisAdisyon();
    Exec("INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, MASANO, CARIKODU, TUTAR, FISID) VALUES "
         "(98990, '98990', 9, '2026-04-01 12:00:00.000', 0, 'HE01', 10, 80001)");
    TfrmMain& f = openTill();
    TfrmCallarIDCustomer card("501", "HE01", "Hakan Er", "5551234567", Currency(), &f);
    EXPECT_EQ(card.AktifAdisyonID(), 99001);
    EXPECT_EQ(card.lblInfo->text(), "01.03.2026 19:30:00") << "the shown bill's date, not the latest of all";
    ASSERT_EQ(card.lstAdisyon->count(), 5);
    // 7 + 16 + 9: the line is 32 characters wide.
    EXPECT_EQ(card.lstAdisyon->item(0)->text(), "2(1,5)XLatte" + QString(11, u' ') + "   270,00");
    EXPECT_EQ(card.lstAdisyon->item(1)->text(), "     Laktozsuz Süt" + QString(2, u' ') + QString(8, u' ') + "0,00");
    EXPECT_EQ(card.lstAdisyon->item(3)->text(), "1 X Türk Kahvesi" + QString(7, u' ') + "    40,00");
    EXPECT_EQ(card.edtToplam->text(), "310,00");
    card.btnPrior->click();
    EXPECT_EQ(card.AktifAdisyonID(), 98990);
    card.btnPrior->click();
    EXPECT_EQ(card.AktifAdisyonID(), 98990) << "the oldest stays";
    card.btnNext->click();
    EXPECT_EQ(card.AktifAdisyonID(), 99001);
    card.lblInfoClick();
    EXPECT_TRUE(card.SecilenSatirlar().empty());
}

TEST_F(CallerIdTill, RepeatFromTheTablePlanTakesThePortionAndOnlyOptionsUnderTickedLines)
{
    GecmisAdisyon();
    TfrmMain& f = openTill();
    TfrmCallarIDCustomer card("501", "HE01", "Hakan Er", "5551234567", Currency(), &f);
    ASSERT_EQ(card.lstAdisyon->count(), 5);
    card.lstAdisyon->item(3)->setCheckState(Qt::Unchecked);  // the Türk Kahvesi, its option stays ticked
    ASSERT_TRUE(YeniPaketAdisyonu(f.Session(), {"501", "HE01", "Hakan Er", "601"}));
    SiparisiTekrarla(f.Session(), card.SecilenSatirlar(), TTekrarTuru::MasaPlani);
    EXPECT_FALSE(f.IsRepeatOrderCallerID);
    const QList<TSatisRow*> satirlar = ScreenFis()->SatisRows();
    ASSERT_EQ(satirlar.size(), 1);
    const TSatisRow& latte = *satirlar.front();
    EXPECT_EQ(latte.Miktar(), Currency(2));
    EXPECT_EQ(latte.Porsiyon(), Currency::fromString("1,5"));
    EXPECT_EQ(latte.GetTutar(), Currency(270));
    QList<int> ozellikler;
    for (const TOzellikRow* o : latte.Ozellikler())
        ozellikler << o->OzellikID();
    EXPECT_EQ(ozellikler, QList<int>({5, 7}));
    EXPECT_FALSE(f.findChild<QWidget*>("pnlOzellik")->isVisible());
}

TEST_F(CallerIdTill, TheBoxOnItsSerialLineAnnouncesCallsAndIsWatched)
{
    PseudoTerminal box;
    ASSERT_TRUE(box.ok());
    ASSERT_TRUE(QFile::link(box.device(), app->file("COM5")));
    WriteIniValue("SETTINGS", "CALLERID", "1");
    WriteIniValue("SETTINGS", "CALLERIDPORT", "5");
    TfrmMain& f = openTill();
    auto* info = f.findChild<QLabel*>("lblInfo");
    EXPECT_NE(info->text(), "Caller ID Hatası, Cihaz kurulumu yapılmamış olabilir.");

    tables.tmrCallerIDTimer(f.Session());
    EXPECT_EQ(box.read(12), "devicemodel\n");
    tables.tmrCallerIDTimer(f.Session());
    EXPECT_EQ(info->text(), "Caller ID Cihaz bağlantısı bekleniyor...") << "no answer to the last question";
    EXPECT_EQ(box.read(12), "devicemodel\n");
    // A box that answers every question: the waiting text goes at the tick after an answer.
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            box.write("MODEL CID-602\n");
            tables.tmrCallerIDTimer(f.Session());
            return info->text().isEmpty();
        },
        5000));

    QString baslik;
    ModalScript script({Card([&baslik](TfrmCallarIDCustomer& card) {
        baslik = card.lblTitle->text();
        card.btnCancel->click();
    })});
    ASSERT_TRUE(box.write("CALL +905551234567\n"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return script.answered() == 1 && !baslik.isEmpty(); }, 5000));
    EXPECT_EQ(baslik, "Hakan Er [ 5551234567 ]");
}

TEST_F(CallerIdTill, ABoxThatCannotBeOpenedIsReportedOnTheScreen)
{
    WriteIniValue("SETTINGS", "CALLERID", "1");
    WriteIniValue("SETTINGS", "CALLERIDPORT", "");
    TfrmMain& f = openTill();
    EXPECT_EQ(f.findChild<QLabel*>("lblInfo")->text(), "Caller ID Hatası, Cihaz kurulumu yapılmamış olabilir.");
}

// "Yeni Adres" on the card stores the address for the customer in the branch's first region and
// makes it the card's current address; without an address it warns and stays, without a region
// it warns and stores nothing.
TEST_F(CallerIdTill, ANewAddressOnTheCardIsStoredAndBecomesTheCurrentOne)
{
    TfrmMain& f = openTill();
    TfrmCallarIDCustomer card("501", "HE01", "Hakan Er", "5551234567", Currency(), &f);
    ASSERT_EQ(card.grdAdres->rowCount(), 2);
    QStringList uyarilar;
    const auto uyari = [&uyarilar](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            uyarilar << box->text();
        else if (auto* message = As<TfrmMessage>(modal))
            uyarilar << message->lblMessage->text();
        modal->close();
    };
    const auto adres = [&uyari](QWidget* modal) {
        auto* dialog = As<TfrmAdresKayit>(modal);
        if (!dialog) {
            modal->close();
            return;
        }
        {
            // The warning opens inside this step: a script of its own answers it.
            ModalScript bos({uyari});
            dialog->btnSave->click();
        }
        dialog->edtCariAdres->setPlainText("Caferağa Mah. 12");
        dialog->edtCariIlce->setText("KADIKÖY");
        dialog->edtCariIl->setText("İSTANBUL");
        dialog->edtCariTelefon->setText("0532 111 22 33");
        dialog->btnSave->click();
    };
    {
        ModalScript script({adres});
        card.btnNewAdres->click();
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    }
    EXPECT_EQ(uyarilar, QStringList({"Lütfen Adres Giriniz.!"}));
    const QString bolge = rows("SELECT MIN(ID) FROM TBL_BOLGE").value(0);
    const QStringList yeni = rows("SELECT ID, ADRES, ILCE, IL, TELEFON, BOLGEID, ISMERKEZ, ROTANO FROM TBL_CARI_ADRES "
                                  "WHERE CARIID = 501 AND ID NOT IN (601, 602)");
    ASSERT_EQ(yeni.size(), 1);
    EXPECT_EQ(yeni[0].section(u'/', 1), "Caferağa Mah. 12/KADIKÖY/İSTANBUL/0532 111 22 33/" + bolge + "/True/0");
    ASSERT_EQ(card.grdAdres->rowCount(), 3);
    EXPECT_EQ(card.AdresID(), yeni[0].section(u'/', 0, 0)) << "the new address is the current one";

    Exec("DELETE FROM TBL_BOLGE");
    uyarilar.clear();
    {
        ModalScript script({[&uyari](QWidget* modal) {
            auto* dialog = As<TfrmAdresKayit>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            dialog->edtCariAdres->setPlainText("Moda Cad. 40");
            {
                ModalScript bolgesiz({uyari});
                dialog->btnSave->click();
            }
            dialog->btnCancel->click();
        }});
        card.btnNewAdres->click();
    }
    EXPECT_EQ(uyarilar, QStringList({"BÖLGE TANIMI YAPILMAMIŞ.!"}));
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TBL_CARI_ADRES WHERE CARIID = 501"), QStringList({"3"}));
}

// An address the database refuses (its customer was deleted on another till while the card was
// up) is told in the error box and the dialog stays for the cashier, as the card behind it does.
TEST_F(CallerIdTill, AnAddressTheDatabaseRefusesIsToldAndTheDialogStays)
{
    TfrmMain& f = openTill();
    TfrmCallarIDCustomer card("501", "HE01", "Hakan Er", "5551234567", Currency(), &f);
    Exec("DELETE FROM TBL_CARI_MAIN WHERE ID = 501");
    QStringList hatalar;
    bool acikKaldi = false;
    {
        ModalScript script({[&](QWidget* modal) {
            auto* dialog = As<TfrmAdresKayit>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            dialog->edtCariAdres->setPlainText("Caferağa Mah. 12");
            {
                ModalScript hata({[&hatalar](QWidget* box) {
                    if (auto* message = As<TfrmMessage>(box))
                        hatalar << message->lblMessage->text();
                    box->close();
                }});
                dialog->btnSave->click();
            }
            acikKaldi = dialog->isVisible();
            dialog->btnCancel->click();
        }});
        EXPECT_NO_THROW(card.btnNewAdres->click());
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
    }
    ASSERT_EQ(hatalar.size(), 1);
    EXPECT_TRUE(hatalar.front().contains("FOREIGN KEY")) << hatalar.front().toStdString();
    EXPECT_TRUE(acikKaldi);
    EXPECT_TRUE(card.isEnabled());
    EXPECT_EQ(rows("SELECT COUNT(*) FROM TBL_CARI_ADRES WHERE CARIID = 501"), QStringList({"0"}));
}

// A branch server that dropped the till while the card was up: each key that reads the database
// tells it in the error box and the card stays as it was.
TEST_F(CallerIdTill, TheCardsKeysTellALostDatabaseAndTheCardStays)
{
    GecmisAdisyon();
    Exec("INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, MASANO, CARIKODU, TUTAR, FISID) VALUES "
         "(98990, '98990', 9, '2026-04-01 12:00:00.000', 0, 'HE01', 10, 80001)");
    TfrmMain& f = openTill();
    const QString kopuk = QStringLiteral("The database connection is not open.");
    const struct {
        const char* name;
        QPushButton* TfrmCallarIDCustomer::*key;
        QStringList seen;  // the windows the key opens, in turn; a message by its text
    } cases[] = {
        {"btnPrior", &TfrmCallarIDCustomer::btnPrior, {kopuk}},
        {"btnNext", &TfrmCallarIDCustomer::btnNext, {kopuk}},
        {"btnNewAdres", &TfrmCallarIDCustomer::btnNewAdres, {"TfrmAdresKayit", kopuk}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmCallarIDCustomer card("501", "HE01", "Hakan Er", "5551234567", Currency(), &f);
        card.btnPrior->click();
        ASSERT_EQ(card.AktifAdisyonID(), 98990);
        dataModule->connDB.close();
        QStringList seen;
        const auto cevap = [&seen](QWidget* modal) {
            if (auto* message = qobject_cast<TfrmMessage*>(modal))
                seen << message->lblMessage->text();
            else
                seen << QString::fromLatin1(modal->metaObject()->className());
            modal->close();
        };
        {
            ModalScript script({cevap, cevap});
            EXPECT_NO_THROW((card.*c.key)->click());
        }
        dataModule->connDB.open();
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(card.AktifAdisyonID(), 98990);
        EXPECT_EQ(card.lstAdisyon->count(), 0) << "the older bill has no lines";
    }
}

// The same on the quick customer card: the keys and the code's look-up tell a lost database in
// the error box, and the card stays with what the cashier typed.
TEST_F(CallerIdTill, TheQuickCardTellsALostDatabaseAndKeepsWhatWasTyped)
{
    TfrmMain& f = openTill();
    const struct {
        const char* name;
        void (*press)(TfrmHizliCariTanim&);
    } cases[] = {
        {"SON KAYIT", [](TfrmHizliCariTanim& k) { k.btnLast->click(); }},
        {"ÖNCEKİ KAYIT", [](TfrmHizliCariTanim& k) { k.btnPrior->click(); }},
        {"KAYDET", [](TfrmHizliCariTanim& k) { k.btnSave->click(); }},
        {"F9", [](TfrmHizliCariTanim& k) { QTest::keyClick(&k, Qt::Key_F9); }},
        {"code typed and left",
         [](TfrmHizliCariTanim& k) {
             QTest::keyClicks(k.edtCariKodu, "HE01");
             QTest::keyClick(k.edtCariKodu, Qt::Key_Return);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TfrmHizliCariTanim kart(&f);
        kart.edtCariAdi->setText("Zeynep Şahin");
        kart.edtCariAdres->setPlainText("Fenerbahçe Mah. 3");
        kart.edtCariTelefon->setText("0532 000 11 22");
        dataModule->connDB.close();
        QStringList seen;
        {
            ModalScript script({[&seen](QWidget* modal) {
                if (auto* message = qobject_cast<TfrmMessage*>(modal))
                    seen << message->lblMessage->text();
                modal->close();
            }});
            EXPECT_NO_THROW(c.press(kart));
        }
        dataModule->connDB.open();
        EXPECT_EQ(seen, QStringList({"The database connection is not open."}));
        EXPECT_EQ(kart.edtCariAdi->text(), "Zeynep Şahin");
        EXPECT_TRUE(kart.edtID->text().isEmpty());
    }
}

// Changing a customer on the quick card needs the back-office permission "UPDATEYETKI": a user
// without it is asked for an authorised password, and without one nothing changes.
TEST_F(CallerIdTill, TheQuickCardChangesACustomerOnlyWithTheEditPermission)
{
    Exec("INSERT INTO TBL_USER_MAIN (ID, USERCODE, PASSWORD, DESCRIPTION, ADMIN) VALUES (3, '003', '7777', 'Garson', "
         "0)");
    AktifUser = std::make_unique<TUser>(3, QString(), QString(), QString(), false);
    TfrmMain& f = openTill();
    const auto kaydet = [&f](const QString& Ad, const QString& Sifre) {
        TfrmHizliCariTanim kart(&f);
        kart.edtID->setText("501");
        EXPECT_EQ(kart.edtCariAdi->text(), "Hakan Er");
        kart.edtCariAdi->setText(Ad);
        QStringList gorulen;
        ModalScript script({[&](QWidget* modal) {
                                auto* sifre = As<TfrmYetkiliPassword>(modal);
                                gorulen << modal->windowTitle();
                                if (sifre && !Sifre.isEmpty()) {
                                    QTest::keyClicks(sifre->edtPassword, Sifre);
                                    QTest::mouseClick(sifre->btnGiris, Qt::LeftButton);
                                } else
                                    modal->close();
                            },
                            [&](QWidget* modal) {
                                if (auto* message = As<TfrmMessage>(modal))
                                    gorulen << message->lblMessage->text();
                                modal->close();
                            }});
        kart.btnSave->click();
        return gorulen;
    };
    EXPECT_EQ(kaydet("Hakan Eren", QString()), QStringList({"Yetkili Şifresi", "Belge Düzenleme Yetkiniz Yok.!"}));
    EXPECT_EQ(rows("SELECT CARIADI FROM TBL_CARI_MAIN WHERE ID = 501"), QStringList({"Hakan Er"}));
    kaydet("Hakan Eren", "5555");
    EXPECT_EQ(rows("SELECT CARIADI FROM TBL_CARI_MAIN WHERE ID = 501"), QStringList({"Hakan Eren"}));
    AktifUser.reset();
}

// Also when MÜŞTERİ opens the customer list for the cashier: the new card's code is entered
// without it, and the setting stays the cashier's.
TEST_F(CallerIdTill, TheQuickCustomerShortcutMakesTheReceiptsCustomer)
{
    for (const bool listeSec : {false, true}) {
        SCOPED_TRACE(listeSec);
        form.reset();
        TfrmMain& f = openTill();
        SettingsCheck(f, "chkMusteriListeSec")->setChecked(listeSec);
        auto* popup = f.findChild<ShortCutPopup*>();
        ASSERT_NE(popup, nullptr);
        popup->SetButton(f.findChild<ShortCutButton*>("btnSc012"));
        f.findChild<QAction*>("H1")->trigger();
        const QString kod = listeSec ? "YENİ3" : "YENİ2";
        ModalScript script({[&](QWidget* modal) {
            auto* kart = As<TfrmHizliCariTanim>(modal);
            ASSERT_NE(kart, nullptr);
            kart->edtCariKodu->setText(kod);
            kart->edtCariAdi->setText("Deniz Kaya");
            kart->edtCariAdres->setPlainText("Suadiye 1");
            kart->edtCariTelefon->setText("0532 000 11 22");
            kart->btnSave->click();
        }});
        f.findChild<ShortCutButton*>("btnSc012")->click();
        EXPECT_EQ(script.answered(), 1);
        EXPECT_TRUE(script.unexpected().isEmpty()) << script.unexpected().join(", ").toStdString();
        EXPECT_EQ(ScreenFis()->MusteriKodu(), kod);
        EXPECT_EQ(f.Session().Ayarlar.MusteriListeSec, listeSec);
    }
}

}  // namespace
