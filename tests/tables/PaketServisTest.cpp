// The delivery page of the table plan: the couriers and their day's totals, sending an order on
// the road, taking an order's payment under its own lock (in the window and between two till
// processes), and the cancel that a held or closed order refuses.

#include "sales/PrintTestSupport.h"
#include "tables/PaketSmsPeers.h"
#include "tables/TablePlanFixture.h"
#include "tables/TableTills.h"

#include "fixtures/CaseNames.h"
#include "fixtures/ModalHelpers.h"
#include "fixtures/UiHelpers.h"
#include "platform/ProgramsTogether.h"

#include "tables/forms/KartListesi.h"
#include "tables/forms/PaketSayfasi.h"
#include "tables/forms/untMasa.h"
#include "tables/model/PaketServisData.h"

#include "sales/model/tablebill/AdisyonData.h"

#include "core/data/DefaultTemplates.h"
#include "core/data/untIniSettings.h"
#include "core/data/untNotifier.h"
#include "core/dialogs/untMessage.h"
#include "platform/db/DbCall.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Fixture for the delivery page: three active couriers with IDs 4, 7 and 9, orders added one by
// one with AddPaket, and the plan shown at a fixed size on its delivery tab.
class PaketServis : public TablePlanKasiyerTest {
protected:
    void SetUp() override
    {
        TablePlanKasiyerTest::SetUp();
        Ayar("KASANO", "1");
        // Every courier already in the table is switched off first, so the page shows exactly the
        // three inserted below; the first test counts three buttons and expects btnKurye1..3 in ID
        // order 4, 7, 9.
        Exec("UPDATE TBL_ADISYON_KURYE SET AKTIF = 0");
        Exec("INSERT INTO TBL_ADISYON_KURYE (ID, KURYEADI, AKTIF) VALUES (4, 'Ahmet', 1), (7, 'Burak', 1), "
             "(9, 'Cem', 1)");
    }
    void TearDown() override
    {
        SetErrorNotifier(nullptr);
        TablePlanKasiyerTest::TearDown();
    }

    // A delivery order of demo customer 2 with an address of its own, made today on till 1.
    void AddPaket(int ID, const QString& CariAdi, double Tutar, int Durum = 0, const QVariant& KuryeID = QVariant())
    {
        // The address row takes the order's own ID, and the order below points to it through
        // ADRESID = @ID, so each ID may be added only once per test.
        Exec("INSERT INTO TBL_CARI_ADRES (ID, CARIID, ADRES, TELEFON) VALUES (@ID, 2, 'Moda Cad. 12', "
             "'0532 111 22 33')",
             {{"@ID", ID}});
        // Orders are written on till 1 at table 0 under the delivery table name, dated today at
        // noon; Durum 0 is the waiting state and 1 the on-the-road state, and a null KuryeID means
        // no courier, which later queries read back as '-' through IFNULL.
        Exec("INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, TARIH, KASANO, MASANO, MASAADI, CARIID, CARIADI, "
             "ADRESID, TUTAR, ADISYONDURUMU, ADISYONDURUMTARIHI, KURYEID, KASIYERKODU, KASIYERADI) VALUES (@ID, "
             "'P' || @ID, 9, '"
                 + Bugun() + " 12:00:00.000', 1, 0, 'PAKET SERVİS', 2, @CARIADI, @ID, @TUTAR, @DURUM, '" + Bugun()
                 + " 12:00:00.000', @KURYEID, '5', 'ELİF')",
             {{"@ID", ID}, {"@CARIADI", CariAdi}, {"@TUTAR", Tutar}, {"@DURUM", Durum}, {"@KURYEID", KuryeID}});
    }

    // Today's date is read from the database's own clock, so the dates written by AddPaket match
    // what its date functions compare against.
    QString Bugun() { return QueryRows(Db(), "SELECT date(GETDATE())").value(0); }

    // The fixed 1024x768 size makes the layout checks exact (a tenth of 1024 is 102 for the menu
    // panel), and events are processed after switching to the delivery tab so its layout is
    // applied before any test reads geometry.
    std::unique_ptr<TfrmMasa> ShownPlan(IReportOutput* Output = nullptr)
    {
        auto plan = std::make_unique<TfrmMasa>(
            TMasaPlanBaglami {&Db(), AktifKasiyer, ReadMasaPlanAyarlari(), false, {}, Output});
        plan->resize(1024, 768);
        ShowActive(plan.get());
        plan->pgMasa->setCurrentWidget(plan->tbsPaket);
        QApplication::processEvents();
        return plan;
    }

    // Returns the first card whose text contains Text, or -1 when none does; tests use -1 to prove
    // an order has left a list.
    static int KartRow(KartListesi* Grid, const QString& Text)
    {
        for (int r = 0; r < Grid->Kartlar()->rowCount(); ++r) {
            if (Grid->Kartlar()->item(r)->text().contains(Text))
                return r;
        }
        return -1;
    }

    static void Odakla(PaketSayfasi& Paket, KartListesi* Grid, const QString& Text)
    {
        // The list is entered before its row is set, so the page knows which of its two lists the
        // courier or menu buttons act on; a Text not found gives row -1 and so an invalid index.
        Grid == Paket.grdYolda ? Paket.grdYoldaEnter() : Paket.grdBekleyenEnter();
        Grid->setCurrentIndex(Grid->Kartlar()->index(KartRow(Grid, Text), 0));
    }

    // Returns nullptr when no button carries that object name, which the first test asserts
    // against.
    QPushButton* Kurye(TfrmMasa& Plan, const QString& Name) { return Plan.findChild<QPushButton*>(Name); }
};

TEST_F(PaketServis, CouriersShowTheirDaysTotalAndShareThePanelWithTheFiveButtons)
{
    AddPaket(4401, "Deniz", 300.00, 2, 7);
    AddPaket(4402, "Selin", 56.50, 1, 7);
    AddPaket(4403, "İptal", 99.00, 1, 4);
    Exec("UPDATE TBL_ADISYON_MAIN SET ISIPTAL = 1 WHERE ID = 4403");
    auto plan = ShownPlan();
    PaketSayfasi& paket = *plan->Paket();
    // The second courier's total is 300.00 + 56.50 = 356,50 TL over his orders in states 2 and 1;
    // order 4403 is cancelled, so the first courier has nothing counted and shows his name alone,
    // like the third.
    const QStringList beklenen {"Ahmet", "Burak\n356,50 TL", "Cem"};
    ASSERT_EQ(paket.KuryeButonlari().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        QPushButton* b = Kurye(*plan, QStringLiteral("btnKurye%1").arg(i + 1));
        ASSERT_NE(b, nullptr) << i;
        EXPECT_EQ(b->text(), beklenen[i]);
        // The tooltip holds the caption's first line only, the courier's name.
        EXPECT_EQ(b->toolTip(), beklenen[i].section('\n', 0, 0));
        EXPECT_EQ(b->property("role").toString(), "kurye");
    }
    EXPECT_EQ(Kurye(*plan, "btnKurye2")->property("Tag").toInt(), 7);

    // Eight rows share the tab's height: the five menu buttons and the three courier buttons.
    const int h = plan->tbsPaket->height() / 8;
    EXPECT_GT(h, 20);
    std::vector<QPushButton*> menu {paket.btnPaketYeni, paket.btnPaketHesap, paket.btnPaketUrunEkle,
                                    paket.btnPaketPrint, paket.btnPaketIptal};
    menu.insert(menu.end(), paket.KuryeButonlari().begin(), paket.KuryeButonlari().end());
    for (size_t i = 0; i < menu.size(); ++i) {
        EXPECT_EQ(menu[i]->height(), h) << menu[i]->objectName().toStdString();
        if (i > 0) {
            // Each button sits directly under the one before it, with no gap.
            EXPECT_EQ(menu[i]->y(), menu[i - 1]->y() + h) << "eight rows, top to bottom";
        }
    }
    EXPECT_LE(menu.back()->geometry().bottom(), paket.pnlPaketMenu->height());
    EXPECT_EQ(paket.pnlPaketMenu->width(), plan->width() / 10);

    plan->resize(1920, 1080);
    QApplication::processEvents();
    EXPECT_EQ(paket.btnPaketYeni->height(), plan->tbsPaket->height() / 8);
    EXPECT_GT(paket.btnPaketYeni->height(), h);
    // After the resize the panel follows the plan's width: 1920 / 10 = 192.
    EXPECT_EQ(paket.pnlPaketMenu->width(), 192);
}

TEST(PaketServisRules, CaptionsAndCardLines)
{
    EXPECT_EQ(KuryeButonYazisi("Cem", std::nullopt), "Cem");
    // Grouping uses a dot and decimals a comma: 1234.5 becomes 1.234,50 followed by TL on a second
    // line.
    EXPECT_EQ(KuryeButonYazisi("Burak", Currency::fromString("1234.5")), "Burak\n1.234,50 TL");
    const TPaketSiparisi p {4410,
                            QDateTime(QDate(2026, 3, 1), QTime(12, 5)),
                            "Ece",
                            "Moda",
                            "0532",
                            "Burak",
                            QDateTime(QDate(2026, 3, 1), QTime(12, 40)),
                            Currency::fromString("87")};
    // A waiting card has five lines and shows no courier; an on-the-road card adds the courier's
    // name and the departure time before the total.
    EXPECT_EQ(PaketKartSatirlari(p, TPaketDurumu::Bekleyen),
              QStringList({"01.03.2026 12:05", "Ece", "Moda", "0532", "87,00"}));
    EXPECT_EQ(
        PaketKartSatirlari(p, TPaketDurumu::Yolda),
        QStringList({"01.03.2026 12:05", "Ece", "Moda", "0532", "Burak", "Yola Çıkış : 01.03.2026 12:40", "87,00"}));
    // The height is divided by five buttons plus the couriers and truncated: 640 / (5 + 3) = 80,
    // and 647 / (5 + 6) = 58.8, giving 58.
    EXPECT_EQ(PaketButonYuksekligi(640, 3), 80);
    EXPECT_EQ(PaketButonYuksekligi(647, 6), 58);
}

TEST_F(PaketServis, ACourierSendsTheWaitingOrderOnTheRoadChangingOnlyItsState)
{
    AddPaket(4410, "Ece", 87.00);
    // These columns must come through the dispatch unchanged; only state, courier, the state's
    // date and APPNAME may move.
    const QString sutunlar = "SELECT CARIADI, ADRESID, TUTAR, TARIH, BELGEKODU, KASIYERADI, ISIPTAL, FISID FROM "
                             "TBL_ADISYON_MAIN WHERE ID = 4410";
    const QStringList once = QueryRows(Db(), sutunlar);
    auto plan = ShownPlan();
    PaketSayfasi& paket = *plan->Paket();
    Odakla(paket, paket.grdBekleyen, "Ece");
    // The database time is taken to the minute just before the click, to be compared with the
    // departure stamp written by the dispatch.
    const QString zaman = QueryRows(Db(), "SELECT GETDATE()").value(0).left(16);
    Kurye(*plan, "btnKurye2")->click();

    EXPECT_EQ(QueryRows(Db(), sutunlar), once);
    EXPECT_EQ(QueryRows(Db(), "SELECT ADISYONDURUMU, KURYEID, APPNAME FROM TBL_ADISYON_MAIN WHERE ID = 4410"),
              QStringList {"1|7|EXE"});
    EXPECT_EQ(QueryRows(Db(), "SELECT substr(ADISYONDURUMTARIHI, 1, 16) FROM TBL_ADISYON_MAIN WHERE ID = 4410"),
              QStringList {zaman});
    EXPECT_EQ(KartRow(paket.grdBekleyen, "Ece"), -1);
    const int yolda = KartRow(paket.grdYolda, "Ece");
    ASSERT_GE(yolda, 0);
    const QString kart = paket.grdYolda->Kartlar()->item(yolda)->text();
    EXPECT_TRUE(kart.contains("Burak")) << kart.toStdString();
    EXPECT_TRUE(kart.contains("Yola Çıkış : ")) << kart.toStdString();
    // The order's 87,00 now counts in the second courier's day total.
    EXPECT_EQ(Kurye(*plan, "btnKurye2")->text(), "Burak\n87,00 TL");

    // Again from the road: the order moves to the other courier and stays on the road.
    Odakla(paket, paket.grdYolda, "Ece");
    Kurye(*plan, "btnKurye3")->click();
    EXPECT_EQ(QueryRows(Db(), "SELECT ADISYONDURUMU, KURYEID FROM TBL_ADISYON_MAIN WHERE ID = 4410"),
              QStringList {"1|9"});
    // Moving the order takes its amount off the first courier's total and onto the new one's.
    EXPECT_EQ(Kurye(*plan, "btnKurye2")->text(), "Burak");
    EXPECT_EQ(Kurye(*plan, "btnKurye3")->text(), "Cem\n87,00 TL");
}

// What another till did to an order since the page read it, and what a courier's touch then
// makes of it: only an open order is sent, and one the page showed waiting only while it waits.
struct YolaCikisCase {
    // Name given to the generated test.
    const char* name;
    const char* sonradan;  // what another till wrote since, none: nothing
    // The state the page showed when the courier's touch came.
    TPaketDurumu gorulen;
    // Whether the send is expected to be accepted.
    bool gonderildi;
    const char* durum;  // ADISYONDURUMU|KURYEID after the touch
};
using CaseNames::PrintTo;

// Runs each YolaCikisCase on the delivery fixture, calling the data layer directly rather than
// through the page.
class PaketYolaCikis : public PaketServis, public ::testing::WithParamInterface<YolaCikisCase> { };

TEST_P(PaketYolaCikis, SendsOnlyAnOrderStillAsThePageShowedIt)
{
    AddPaket(4410, "Ece", 87.00);
    // A slip row with ID 77 exists so the closing cases can set FISID to it.
    Exec("INSERT INTO TBL_POS_FIS_MAIN (ID) VALUES (77)");
    // For a page that showed the order on the road, the order is first put there with courier 4,
    // the state the page would have read.
    if (GetParam().gorulen == TPaketDurumu::Yolda)
        Exec("UPDATE TBL_ADISYON_MAIN SET ADISYONDURUMU = 1, KURYEID = 4 WHERE ID = 4410");
    // A null sonradan means no other till touched the order.
    if (GetParam().sonradan)
        Exec(GetParam().sonradan);
    TPaketServisData data(Db());
    // YolaCikar gives no value when it sends the order to courier 7, and the refusal text when it
    // does not.
    const std::optional<QString> red = data.YolaCikar(4410, 7, GetParam().gorulen);
    EXPECT_EQ(red.has_value(), !GetParam().gonderildi) << red.value_or("").toStdString();
    EXPECT_EQ(QueryRows(Db(), "SELECT ADISYONDURUMU, IFNULL(KURYEID, '-') FROM TBL_ADISYON_MAIN WHERE ID = 4410"),
              QStringList {GetParam().durum});
}

// Each case is named after its name field; in every refused case the row keeps the state it had
// before the touch, for example ClosedSinceOnTheRoad stays 1|4.
INSTANTIATE_TEST_SUITE_P(
    PaketServis, PaketYolaCikis,
    ::testing::Values(YolaCikisCase {"AWaitingOrder", nullptr, TPaketDurumu::Bekleyen, true, "1|7"},
                      YolaCikisCase {"ACourierChangedOnTheRoad", nullptr, TPaketDurumu::Yolda, true, "1|7"},
                      YolaCikisCase {"CancelledSince", "UPDATE TBL_ADISYON_MAIN SET ISIPTAL = 1 WHERE ID = 4410",
                                     TPaketDurumu::Bekleyen, false, "0|-"},
                      YolaCikisCase {"ClosedSince", "UPDATE TBL_ADISYON_MAIN SET FISID = 77 WHERE ID = 4410",
                                     TPaketDurumu::Bekleyen, false, "0|-"},
                      YolaCikisCase {"ClosedSinceOnTheRoad", "UPDATE TBL_ADISYON_MAIN SET FISID = 77 WHERE ID = 4410",
                                     TPaketDurumu::Yolda, false, "1|4"},
                      YolaCikisCase {"SentByAnotherTillSince",
                                     "UPDATE TBL_ADISYON_MAIN SET ADISYONDURUMU = 1, KURYEID = 4 WHERE ID = 4410",
                                     TPaketDurumu::Bekleyen, false, "1|4"}),
    [](const auto& info) { return std::string(info.param.name); });

// The page still lists an order that another till cancelled: the courier's touch tells so,
// texts nobody and reads the lists again.
TEST_F(PaketServis, AnOrderCancelledOnAnotherTillIsNotSentNorItsCustomerTexted)
{
    PaketSmsPeers peers;
    PaketSmsAyarlari(peers.server);
    Ayar("SMSBASLIK", "KEBAPCI");
    Ayar("SMSSIFRE", "kebap-sifre");
    AddPaket(4410, "Ece", 87.00);
    // One answer each for the checks the plan makes when it is shown.
    peers.saglayici = {"250\r\n"};
    peers.servis["SmsKontor"] = {"180"};
    auto plan = ShownPlan();
    PaketSayfasi& paket = *plan->Paket();
    // Requests are counted after the plan is shown, so only those caused by the touch below would
    // change the count.
    const qsizetype istekler = peers.server.requests().size();
    // The cancel is written after the page has read its lists, so the page still shows the order
    // as waiting.
    Exec("UPDATE TBL_ADISYON_MAIN SET ISIPTAL = 1, IPTALACIKLAMA = 'müşteri vazgeçti' WHERE ID = 4410");
    Odakla(paket, paket.grdBekleyen, "Ece");
    ModalAnswerer answerer("  .          T A M A M          .");
    Kurye(*plan, "btnKurye2")->click();
    // The only message shown is the closed-order text; no other dialog comes up.
    EXPECT_EQ(answerer.seenTexts(), QStringList {PaketKapaliMesaji()});
    EXPECT_EQ(peers.server.requests().size(), istekler) << "no text to the customer";
    EXPECT_EQ(QueryRows(Db(), "SELECT ADISYONDURUMU, IFNULL(KURYEID, '-') FROM TBL_ADISYON_MAIN WHERE ID = 4410"),
              QStringList {"0|-"});
    EXPECT_EQ(KartRow(paket.grdBekleyen, "Ece"), -1) << "the lists are read again";
    EXPECT_EQ(KartRow(paket.grdYolda, "Ece"), -1);
}

TEST_F(PaketServis, AnEmptyPageDoesNothingButShowsItsEmptyText)
{
    // Every order at table 0 is cancelled, so both delivery lists open empty.
    Exec("UPDATE TBL_ADISYON_MAIN SET ISIPTAL = 1 WHERE MASANO = 0");
    auto plan = ShownPlan();
    PaketSayfasi& paket = *plan->Paket();
    EXPECT_EQ(paket.grdBekleyen->Kartlar()->rowCount(), 0);
    ModalAnswerer answerer("  .          T A M A M          .");
    // Each action button and a courier is pressed with no order selected; none may open a dialog,
    // select an order or close the plan.
    for (QPushButton* b : {paket.btnPaketHesap, paket.btnPaketUrunEkle, paket.btnPaketPrint, paket.btnPaketIptal,
                           Kurye(*plan, "btnKurye1")})
        b->click();
    EXPECT_EQ(answerer.answered(), 0);
    EXPECT_EQ(plan->Sonuc(), TMasaPlanSonucu::Kapat);
    EXPECT_FALSE(plan->TakeSecim().has_value());
    EXPECT_TRUE(plan->isVisible());
    // Without SMS settings the tab keeps its plain name and no credit is shown in it.
    EXPECT_EQ(plan->pgMasa->tabText(plan->pgMasa->indexOf(plan->tbsPaket)), "PAKET SERVİS")
        << "no SMS settings: no credit";
}

TEST_F(PaketServis, TakingPaymentLocksTheOrderByItsOwnIdAndAnotherCashierIsRefused)
{
    AddPaket(4410, "Ece", 87.00);
    AddPaket(4411, "Kaan", 40.00);
    // A lock held by another cashier on key -4410, the negative of the order's ID; the payment
    // lock of a delivery order is keyed this way.
    AddKilit(-4410, "9", "AYŞE", "H", 0);
    {
        auto plan = ShownPlan();
        PaketSayfasi& paket = *plan->Paket();
        Odakla(paket, paket.grdBekleyen, "Ece");
        // Both the payment and the add-items button need the order's lock, so each is refused with
        // the holder's message and no selection is made.
        for (QPushButton* b : {paket.btnPaketHesap, paket.btnPaketUrunEkle}) {
            SCOPED_TRACE(b->objectName().toStdString());
            ModalAnswerer answerer("  .          T A M A M          .");
            b->click();
            ASSERT_EQ(answerer.seenTexts().size(), 1);
            EXPECT_EQ(answerer.seenTexts().front(), "AYŞE Şu An PAKET SERVİS İsimli Masada Hesap Alıyor.(0 Dakika)");
            EXPECT_FALSE(plan->TakeSecim().has_value());
            EXPECT_TRUE(plan->isVisible());
        }
        // Another order is free for this cashier at the same time.
        Odakla(paket, paket.grdBekleyen, "Kaan");
        // The second order has its own key, -4411, so the lock held on -4410 does not stand in its
        // way.
        paket.btnPaketHesap->click();
        std::optional<TMasaSecimi> secim = plan->TakeSecim();
        ASSERT_TRUE(secim.has_value());
        EXPECT_EQ(secim->Adisyon->AdisyonID(), "4411");
        EXPECT_FALSE(secim->IsAdisyon);
        EXPECT_EQ(secim->Adisyon->Masa().MasaNo(), 0);
        EXPECT_EQ(secim->Adisyon->Masa().MasaAdi(), "PAKET SERVİS");
        EXPECT_EQ(secim->Adisyon->Masa().PageIndex(), plan->pgMasa->indexOf(plan->tbsPaket));
        EXPECT_EQ(secim->Adisyon->AdisyonCariAdi(), "Kaan");
        EXPECT_EQ(AdisyonKilitAnahtari(*secim->Adisyon), -4411);
    }
    // After the plan is destroyed both locks remain: the other cashier's on -4410 and the active
    // cashier's on -4411, the one this cashier just took.
    EXPECT_EQ(Kilitler(), QStringList({"-4410|AYŞE|H", "-4411|Kemal Aksoy|H"}));
}

TEST_F(PaketServis, ACancelIsRefusedWhileHeldOrOnceClosedAndChangesNothing)
{
    AddPaket(4410, "Ece", 87.00);
    AddPaket(4411, "Kaan", 40.00);
    TPaketServisData data(Db());
    const QString durum
        = "SELECT ID, ISIPTAL, IFNULL(IPTALACIKLAMA, '-') FROM TBL_ADISYON_MAIN WHERE ID IN (4410, 4411) "
          "ORDER BY ID";

    // While another cashier holds the order's lock, Iptal refuses and returns the holder's
    // message.
    AddKilit(-4410, "9", "AYŞE", "H", 0);
    EXPECT_EQ(data.Iptal(4410, "müşteri vazgeçti", AktifKasiyer),
              QString("AYŞE Şu An PAKET SERVİS İsimli Masada Hesap Alıyor.(0 Dakika)"));
    // Clearing the lock rows lets the next steps reach the closed-order check.
    Exec("DELETE FROM TBL_ADISYON_ISLEM");

    Exec("INSERT INTO TBL_POS_FIS_MAIN (ID) VALUES (77)");
    // The order is closed through the same stored procedure that writes slips, by giving it FISID
    // 77.
    db::TDbCall(Db(), "SP_ADISYON_MAIN_INSERT_UPDATE;1").set("@ID", 4410).set("@FISID", 77).execute();
    EXPECT_EQ(data.Iptal(4410, "müşteri vazgeçti", AktifKasiyer), PaketKapaliMesaji());
    // Deleting through the stored procedure directly is refused as well, which the query below
    // shows by the unchanged row.
    db::TDbCall(Db(), "SP_ADISYON_MAIN_DELETE;1").set("@ID", 4410).set("@IPTALACIKLAMA", "x").execute();
    EXPECT_EQ(QueryRows(Db(), durum), QStringList({"4410|False|-", "4411|False|-"})) << "the database refuses it too";

    // The first cancel succeeds and returns no value; a second on the same order is refused as
    // closed.
    EXPECT_EQ(data.Iptal(4411, "müşteri vazgeçti", AktifKasiyer), std::nullopt);
    EXPECT_EQ(data.Iptal(4411, "ikinci kez", AktifKasiyer), PaketKapaliMesaji());
    EXPECT_EQ(QueryRows(Db(), durum), QStringList({"4410|False|-", "4411|True|müşteri vazgeçti"}));
    // Neither the closed order nor the cancelled one is read back as waiting.
    for (const TPaketSiparisi& p : data.ReadSiparisler(TPaketDurumu::Bekleyen))
        EXPECT_TRUE(p.ID != 4410 && p.ID != 4411) << p.ID << ": closed and cancelled orders leave the list";
}

// Two till processes take the payment of one order at the same moment: one gets it, the other
// is told who has it; two orders are taken by two cashiers at once without a refusal.
TEST_F(PaketServis, TwoTillsTakingOneOrderAtOnceGetItOnce)
{
    AddPaket(4410, "Ece", 87.00);
    AddPaket(4411, "Kaan", 40.00);
    {
        // Both till processes are started first and released together by go(), so their lock
        // attempts on -4410 overlap.
        ProgramsStartedTogether tills;
        QProcess& a = tills.start("table_till", TableTillArgs(*app, {"lock", "3", "KEMAL", "-4410"}));
        QProcess& b = tills.start("table_till", TableTillArgs(*app, {"lock", "4", "AYŞE", "-4410"}));
        tills.go();
        const QStringList answers {QString::fromUtf8(ReadTillLine(a)), QString::fromUtf8(ReadTillLine(b))};
        // Exactly one process reports won and the other a line starting with lost followed by the
        // holder.
        EXPECT_EQ(answers.count("won"), 1) << answers.join(" / ").toStdString();
        EXPECT_EQ(answers.filter("lost ").size(), 1) << answers.join(" / ").toStdString();
        // Closing each process's input lets it finish, and all must have exited within 10 seconds.
        a.closeWriteChannel();
        b.closeWriteChannel();
        EXPECT_TRUE(tills.waitForAll(10000));
    }
    const std::optional<TAdisyonIslem> sahibi = AdisyonIslemBul(-4410, "5");
    ASSERT_TRUE(sahibi.has_value());
    EXPECT_EQ(sahibi->MasaAdi, "PAKET SERVİS");
    // The lock row left behind names the delivery table, so another cashier's refusal names it
    // too.
    EXPECT_TRUE(AdisyonIslemMesaji(*sahibi).endsWith("PAKET SERVİS İsimli Masada Adisyon Girişi Yapıyor.(0 Dakika)"));
    // Lock rows are cleared so the second run starts with no holder.
    Exec("DELETE FROM TBL_ADISYON_ISLEM");
    {
        ProgramsStartedTogether tills;
        QProcess& a = tills.start("table_till", TableTillArgs(*app, {"lock", "3", "KEMAL", "-4410"}));
        // Different orders have different keys, -4410 and -4411, so both processes win at once.
        QProcess& b = tills.start("table_till", TableTillArgs(*app, {"lock", "4", "AYŞE", "-4411"}));
        tills.go();
        EXPECT_EQ(ReadTillLine(a), "won");
        EXPECT_EQ(ReadTillLine(b), "won");
        a.closeWriteChannel();
        b.closeWriteChannel();
        EXPECT_TRUE(tills.waitForAll(10000));
    }
    QStringList kilitler = Kilitler();
    kilitler.sort();
    // The locks are sorted because the two processes may write them in either order.
    EXPECT_EQ(kilitler, QStringList({"-4410|KEMAL|A", "-4411|AYŞE|A"}));
}

TEST_F(PaketServis, TheMenuEntryHidesAndShowsThePageAndStoresIt)
{
    auto plan = ShownPlan();
    const int index = plan->pgMasa->indexOf(plan->tbsPaket);
    // The caption names the action the entry will take next, and each click returns the new
    // caption.
    EXPECT_EQ(plan->PaketServisMenuCaption(), "Paket Servisi Gizle");
    EXPECT_EQ(plan->mnuHidePaketServisClick(), "Paket Servisi Göster");
    EXPECT_FALSE(plan->pgMasa->isTabVisible(index));
    // The hidden state is stored in the ini file as 1, and as 0 once shown again.
    EXPECT_EQ(ReadIniValue("SETTINGS", "ISHIDEPAKETSERVIS"), "1");
    plan->resize(1000, 700);
    QApplication::processEvents();
    EXPECT_FALSE(plan->pgMasa->isTabVisible(index)) << "a resize keeps it hidden";
    EXPECT_EQ(plan->mnuHidePaketServisClick(), "Paket Servisi Gizle");
    EXPECT_TRUE(plan->pgMasa->isTabVisible(index));
    EXPECT_EQ(ReadIniValue("SETTINGS", "ISHIDEPAKETSERVIS"), "0");
}

TEST_F(PaketServis, ADispatchTextsTheCustomerAndAFailedTextLeavesTheDispatch)
{
    PaketSmsPeers peers;
    PaketSmsAyarlari(peers.server);
    Ayar("SMSBASLIK", "KEBAPCI");
    Ayar("SMSSIFRE", "kebap-sifre");
    AddPaket(4410, "Ece", 87.00);
    AddPaket(4411, "Kaan", 40.00);
    // The plan's check; then for the text: the check, the credit before, the send, the credit after.
    peers.saglayici = {"250\r\n", "250\r\n", "250\r\n", "ID:55501", "248\r\n"};
    peers.servis["SmsKontor"] = {"180", "180", "180", "179"};
    peers.servis["SmsSave"] = {"OK"};
    auto plan = ShownPlan();
    PaketSayfasi& paket = *plan->Paket();
    const int page = plan->pgMasa->indexOf(plan->tbsPaket);
    // The tab shows the web service's credit answer, 180 here, in its title.
    EXPECT_EQ(plan->pgMasa->tabText(page), "PAKET [KONTÖR : 180]");

    Odakla(paket, paket.grdBekleyen, "Ece");
    Kurye(*plan, "btnKurye2")->click();
    // The credit read after the send, 179, replaces the one shown.
    EXPECT_EQ(plan->pgMasa->tabText(page), "PAKET [KONTÖR : 179]");
    EXPECT_EQ(plan->lblInfo->text(), "");
    ASSERT_EQ(peers.Istekler(WebSmsServicePath, "SmsSave").size(), 1);
    // The fourth request to the provider is the send, and its body carries the customer's name and
    // the order's total.
    EXPECT_TRUE(peers.Istekler("/sms").at(3).body.contains(
        "<Mesgbody>Sayın Ece Paketiniz Yola Çıkmıştır. Afiyet Olsun. Tutar : 87,00 TL</Mesgbody>"));

    // The third provider answer now fails the send; the two before it pass the checks.
    peers.saglayici = {"250\r\n", "250\r\n", "HATA 07"};
    Odakla(paket, paket.grdBekleyen, "Kaan");
    Kurye(*plan, "btnKurye1")->click();
    EXPECT_EQ(plan->lblInfo->text(), "Sms Gönderiminde Hata : HATA 07");
    // A refused text makes no save call, so the count stays at the one from the first dispatch.
    EXPECT_EQ(peers.Istekler(WebSmsServicePath, "SmsSave").size(), 1) << "no record of a refused text";
    EXPECT_EQ(QueryRows(Db(), "SELECT ADISYONDURUMU, KURYEID FROM TBL_ADISYON_MAIN WHERE ID = 4411"),
              QStringList {"1|4"});
    EXPECT_GE(KartRow(paket.grdYolda, "Kaan"), 0) << "the dispatch stands and the lists are read again";
}

// The provider's answer reaches the message line cut to what it holds and as written, its markup not
// read: a long one laid out whole stretched the plan far past the screen.
TEST_F(PaketServis, AProvidersLongAnswerIsShownCutAndAsWrittenInThePlansLine)
{
    PaketSmsPeers peers;
    PaketSmsAyarlari(peers.server);
    Ayar("SMSBASLIK", "KEBAPCI");
    Ayar("SMSSIFRE", "kebap-sifre");
    AddPaket(4411, "Kaan", 40.00);
    // The failing answer carries markup and 20000 more characters, far more than the message line
    // shows.
    peers.saglayici = {"250\r\n", "250\r\n", "250\r\n", "HATA <b>07</b> " + QByteArray(20000, 'x')};
    peers.servis["SmsKontor"] = {"180"};
    auto plan = ShownPlan();
    const int width = plan->width();
    PaketSayfasi& paket = *plan->Paket();
    Odakla(paket, paket.grdBekleyen, "Kaan");
    Kurye(*plan, "btnKurye1")->click();
    const QString shown = plan->lblInfo->text();
    EXPECT_TRUE(shown.startsWith("Sms Gönderiminde Hata : HATA <b>07</b> xxx")) << shown.left(80).toStdString();
    // The shown text ends in an ellipsis and holds fewer than twice ShownMessageChars characters.
    EXPECT_TRUE(shown.endsWith(u'…'));
    EXPECT_LT(shown.size(), 2 * ShownMessageChars);
    // Plain text format makes the markup appear literally, as the startsWith check above expects.
    EXPECT_EQ(plan->lblInfo->textFormat(), Qt::PlainText);
    // The layout the new text asks for is made when the plan's posted events are served.
    QApplication::processEvents();
    EXPECT_EQ(plan->width(), width);
}

TEST_F(PaketServis, ANewOrderWithoutACustomerLeavesThePlanAsItWas)
{
    auto plan = ShownPlan();
    QStringList seen;
    QTimer closer;
    closer.setInterval(20);
    // Every 20 ms any modal window other than the plan is recorded and closed, standing in for a
    // user who picks no customer.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != plan.get()) {
            seen << QString::fromLatin1(modal->metaObject()->className());
            // While each dialog is up the plan reports a dialog open.
            EXPECT_TRUE(plan->IsDialogOpen());
            modal->close();
        }
    });
    closer.start();
    plan->Paket()->btnPaketYeni->click();
    closer.stop();
    // The customer list opens first and, when closed without a choice, the quick customer
    // definition follows; closing that too ends the new order.
    EXPECT_EQ(seen, QStringList({"TfrmlstCariDokunmatik", "TfrmHizliCariTanim"}));
    EXPECT_FALSE(plan->IsDialogOpen());
    EXPECT_FALSE(plan->TakeSecim().has_value());
    EXPECT_TRUE(plan->isVisible());
}

TEST_F(PaketServis, PrintingNeedsTheDeliveryPrinterAndMarksNothingWithoutIt)
{
    AddPaket(4410, "Ece", 87.00);
    Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, STOKADI, MIKTAR, FIYAT, TUTAR, ISPRINT) VALUES "
         "(94410, 4410, 1, 'Lahmacun', 1, 87, 87, 0)");
    auto plan = ShownPlan();
    PaketSayfasi& paket = *plan->Paket();
    Odakla(paket, paket.grdBekleyen, "Ece");
    // An empty setting and a printer name that does not exist each give their own message, one
    // dialog per press.
    for (const auto& [yazici, mesaj] : {std::pair {"", "Paket Yazıcı Seçimi Yapılmamış.!"},
                                        std::pair {"Mutfak Yok", "Lütfen Paket Printer Seçimi Yapınız.!"}}) {
        SCOPED_TRACE(yazici);
        Ayar("PAKETPRINTER", QString::fromUtf8(yazici));
        ModalAnswerer answerer("Tamam");
        paket.btnPaketPrint->click();
        ASSERT_EQ(answerer.seenTexts().size(), 1);
        EXPECT_TRUE(answerer.seenTexts().front().contains(QString::fromUtf8(mesaj)))
            << answerer.seenTexts().front().toStdString();
    }
    // Neither failed print marks the order's line as printed.
    EXPECT_EQ(QueryRows(Db(), "SELECT ISPRINT FROM TBL_ADISYON_DETAY WHERE ID = 94410"), QStringList {"False"});
}

// Another till saves on the order while its slip prints: a new line, and an option on a line sent
// already (which sets it back to unsent). The slip printed neither, so neither is marked sent.
TEST_F(PaketServis, ThePrintedSlipMarksOnlyTheLinesItHeld)
{
    // The default print templates and a virtual printer folder named PAKET let the slip print
    // without real hardware.
    ASSERT_TRUE(InstallDefaultTemplates(app->file("Print")).ok());
    ASSERT_TRUE(QDir(app->path()).mkpath("VirtualPrinters/PAKET"));
    Ayar("PAKETPRINTER", "PAKET");
    AddPaket(4410, "Ece", 107.00);
    Exec("INSERT INTO TBL_ADISYON_DETAY (ID, ADISYONID, SATIRNO, STOKADI, MIKTAR, FIYAT, TUTAR, ISPRINT) VALUES "
         "(94410, 4410, 1, 'Lahmacun', 1, 87, 87, 0), (94411, 4410, 2, 'Ayran', 1, 20, 20, 1)");
    VirtualOutput output;
    OtherTill other(app->connectionString());
    // This runs while the job prints: the other till adds a third line and puts an option on the
    // line already marked printed, which sets it back to unprinted.
    output.meanwhile = [&](const PrintedJob&) {
        other.AddLine(4410, 3, "201", "Su 0,5 L");
        other.AddOption(94411, "Buzlu");
    };
    auto plan = ShownPlan(&output);
    PaketSayfasi& paket = *plan->Paket();
    Odakla(paket, paket.grdBekleyen, "Ece");

    paket.btnPaketPrint->click();

    // Exactly one job is printed, with the delivery slip template.
    ASSERT_EQ(output.jobs.size(), 1u);
    EXPECT_EQ(output.jobs[0].templateFile, "PAKETSERVIS.FR3");
    // Only the line the slip held when it was read is marked printed; the changed line and the new
    // one stay unprinted.
    EXPECT_EQ(QueryRows(Db(), "SELECT STOKADI, ISPRINT FROM TBL_ADISYON_DETAY WHERE ADISYONID = 4410 ORDER BY ID"),
              (QStringList {"Lahmacun|True", "Ayran|False", "Su 0,5 L|False"}));
}

}  // namespace
