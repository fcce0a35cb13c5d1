// A customer's open-account invoices on the bill report's second page: what the cashier's marks
// add up to, which payment types may collect them, and a collection from the Inpos device's
// answer to the booking, which either settles the invoices whole or leaves nothing behind.
#include "AdisyonRaporFixture.h"

#include "payments/InposResponder.h"

#include "tables/model/VeresiyeTahsilati.h"
#include "tables/model/Veresiyeler.h"

#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"
#include "fixtures/CaseNames.h"

namespace {

// Fixture shared by the collection tests: customer 801 has a 2000 balance and three invoices, one
// of them fully paid, while customer 802 has one invoice.
class Veresiyeler : public AdisyonRaporTest {
protected:
    void SetUp() override
    {
        AdisyonRaporTest::SetUp();
        // Collecting the 1550,00 that is chosen by default brings this 2000 down to the 450 that
        // Settled() expects after a successful booking.
        Exec("UPDATE TBL_CARI_MAIN SET BAKIYE = 2000 WHERE ID = 801");
        // The fourth argument is the document total and the fifth is the remaining amount, so
        // 1450.75 + 99.25 gives the 1.550,00 shown in the label.
        AddFatura(31, 801, "F-031", "1500", "1450.75");
        AddFatura(47, 801, "F-047", "99.25", "99.25");
        // Nothing remains on invoice 48, so Load leaves it out, and only 31 and 47 are listed.
        AddFatura(48, 801, "F-048", "60", "0");
        // Invoice 52 belongs to customer 802; AnInvoiceOfAnotherCustomerFailsTheWholeBooking
        // relies on it.
        AddFatura(52, 802, "F-052", "70", "70");
        // The till number reaches the stored procedure and the cash row as the zero-padded code
        // 003.
        Ayar("KASANO", "3");
        // With till type 4 the collection goes to the device;
        // ATillWithoutInposCollectsNothingAndSaysSo switches this to 1 and gets InposYok.
        Ayar("KASATIP", "4");
        // The load marks every listed invoice as chosen, so the tests start with both 31 and 47
        // selected.
        liste.Load(801);
    }

    // Starts a fake device that gives the scripted answers, points the interface port at it, and
    // books customer 801 under series ABC1234 on 5 March 2025. The requests are copied only after
    // VeresiyeTahsilEt returns, so they cover the whole call.
    TTahsilat Collect(const QStringList& Answers, int KrediNo = 0)
    {
        InposResponder peer(Answers);
        FiscalSettings ayarlar = ReadFiscalSettings(QString());
        ayarlar.ArabirimPort = peer.port();
        const TTahsilat tahsilat
            = VeresiyeTahsilEt(fis, liste, {801, KrediNo, QString(), "ABC1234", QDate(2025, 3, 5), "3"}, ayarlar);
        requests = peer.Requests();
        return tahsilat;
    }
    // Snapshot of everything a collection may change: remaining amounts, the balance, the ledger
    // rows of invoices 31 and 47, and the cash movements. Equal snapshots before and after a call
    // show that nothing was written.
    QStringList Settled()
    {
        return Rows("SELECT ID, KALANTUTAR FROM TBL_FATURA_MAIN WHERE CARIID = 801 ORDER BY ID")
            + Rows("SELECT BAKIYE FROM TBL_CARI_MAIN WHERE ID = 801")
            + Rows("SELECT FATURAID, ALACAK, KREDINO, ACIKLAMA FROM TBL_CARI_HAREKET WHERE FATURAID IN (31, 47)")
            + Rows("SELECT KASAKODU, TIP, TUTAR, ACIKLAMA FROM TBL_KASA_HAREKET");
    }

    // Shared by SetUp and the tests; Load replaces what it holds, including the header's state.
    TVeresiyeListesi liste;
    TFis fis;
    QStringList requests;
};

// Invoices 48 and 52 are missing from the list, and the two that are listed give 1450,75 + 99,25 =
// 1.550,00 in the label.
TEST_F(Veresiyeler, TheInvoicesThatStillOweAreListedAndChosen)
{
    ASSERT_EQ(liste.Belgeler().size(), 2u);
    EXPECT_EQ(liste.Belgeler()[0].Id, 31);
    EXPECT_EQ(liste.Belgeler()[0].KalanTutar, Currency::fromString("1450,75"));
    EXPECT_EQ(liste.Belgeler()[1].BelgeTutari, Currency::fromString("99,25"));
    EXPECT_EQ(liste.SayiEtiketi(), "Seçilen Belge Sayısı : 2 Adet");
    EXPECT_EQ(liste.TutarEtiketi(), "Seçilen Belge Tutarı : 1.550,00 TL");
    EXPECT_EQ(liste.FaturaValues(), "31~1450.75,47~99.25");
}

TEST_F(Veresiyeler, TheHeaderClearsAllMarksFirstThenSetsThemAndARowToggles)
{
    // Every invoice is already marked after the load, so the first header click unmarks them all.
    liste.HeaderClick();
    EXPECT_EQ(liste.SayiEtiketi(), "Seçilen Belge Sayısı : 0 Adet");
    EXPECT_EQ(liste.TutarEtiketi(), "Seçilen Belge Tutarı : 0,00 TL");
    EXPECT_EQ(liste.FaturaValues(), "");

    liste.Toggle(1);
    EXPECT_EQ(liste.FaturaValues(), "47~99.25");
    EXPECT_EQ(liste.SelectTotal(), Currency::fromString("99,25"));

    // Once it has cleared, the next header click marks every invoice, which gives 2 even though
    // row 1 was already marked.
    liste.HeaderClick();
    EXPECT_EQ(liste.SeciliSayisi(), 2);
    liste.Load(801);
    liste.HeaderClick();
    EXPECT_EQ(liste.SeciliSayisi(), 0) << "a new load starts the header over";
}

struct OdemeTipiCase {
    const char* name;
    int krediNo;
    // Key and value pairs written to the KREDI section of the program ini before the type is
    // checked.
    QList<std::pair<const char*, const char*>> keys;
    bool acik;
};
using CaseNames::PrintTo;

class AcikOdemeTipi : public AdisyonRaporTest, public ::testing::WithParamInterface<OdemeTipiCase> { };

TEST_P(AcikOdemeTipi, IsATypeWithoutBankAndTicket)
{
    for (const auto& [key, value] : GetParam().keys)
        WriteProgramIniValue("KREDI", key, value);
    EXPECT_EQ(IsAcikOdemeTipi(GetParam().krediNo), GetParam().acik);
}

INSTANTIATE_TEST_SUITE_P(Types, AcikOdemeTipi,
                         ::testing::Values(OdemeTipiCase {"cash", 0, {}, false},
                                           OdemeTipiCase {"card", 1, {{"ADI1", "KREDİ KARTI"}, {"BKM1", "46"}}, false},
                                           OdemeTipiCase {
                                               "meal_ticket", 2, {{"ADI2", "YEMEK"}, {"ISTICKET2", "1"}}, false},
                                           OdemeTipiCase {"open_account", 3, {{"ADI3", "VERESİYE"}}, true},
                                           OdemeTipiCase {"open_account_with_bank_minus_one",
                                                          3,
                                                          {{"ADI3", "VERESİYE"}, {"BKM3", "-1"}, {"ISTICKET3", "0"}},
                                                          true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Veresiyeler, ACollectionTheDeviceTakesSettlesTheChosenInvoicesExactly)
{
    const TTahsilat tahsilat = Collect({"OK"});

    EXPECT_EQ(tahsilat.Sonuc, TTahsilatSonucu::Kaydedildi);
    ASSERT_EQ(requests.size(), 1);
    // The device request carries the series as FisNo next to document type 9.
    EXPECT_TRUE(requests[0].contains("\"BelgeTipi\":\"9\",\"FisNo\":\"ABC1234\"")) << requests[0].toStdString();
    // The amount goes out in hundredths, so 1.550,00 becomes 155000, and the date is written as
    // dd.MM.yyyy.
    EXPECT_TRUE(requests[0].contains("\"Tutar\":155000,\"Tarih\":\"05.03.2025\"")) << requests[0].toStdString();
    EXPECT_EQ(CallsOf("SP_FATURA_TAHSILAT"),
              QStringList({"SP_FATURA_TAHSILAT @KREDINO=0 @KASAKODU=003 @CARIID=801 "
                           "@FATURAVALUES=31~1450.75,47~99.25 @TOPLAMTUTAR=1.550,00 @ACIKLAMA=Evrak Seri : ABC1234"}));
    // Invoices 31 and 47 drop to 0, the balance goes from 2000 to 450, each invoice gets its own
    // credit row, and till 003 gets one cash row for 1550.
    EXPECT_EQ(Settled(),
              QStringList({"31/0", "47/0", "48/0", "450", "31/1450,75/0/Evrak Seri : ABC1234",
                           "47/99,25/0/Evrak Seri : ABC1234", "003/6/1550/Evrak Seri : ABC1234"}));
}

// The customer owes a receipt stored on account from its invoice until the invoice is
// collected: the balance the credit limit is checked against rises with the sale and falls back
// with the collection, and the ledger holds both. A paid receipt's invoice owes nothing.
TEST_F(Veresiyeler, ASaleOnAccountIsOwedFromItsInvoiceUntilItIsCollected)
{
    AddFis(90, 0, "B-090", "2025-03-05 12:00:00.000", "300", 3, "VERESİYE");
    AddFis(91, 0, "B-091", "2025-03-05 12:30:00.000", "80");
    // Only receipt 91 is marked as paid, so only receipt 90 should leave a debt behind.
    Exec("UPDATE TBL_POS_FIS_MAIN SET CARIKODU = 'C0801', ODENDI = (ID = 91) WHERE ID IN (90, 91)");
    for (const int fisId : {90, 91})
        db::TDbCall(Db(), QStringLiteral("SP_POS_FIS_TO_FATURA_MAIN;1"))
            .set("@FISID", fisId)
            .set("@KASAKODU", "003")
            .execute();

    // 2000 + 300 from receipt 90 gives 2300; the paid receipt 91 adds nothing.
    EXPECT_EQ(Rows("SELECT BAKIYE FROM TBL_CARI_MAIN WHERE ID = 801"), QStringList({"2300"}));
    EXPECT_EQ(Rows("SELECT F.FISID, H.HAREKETTIPID, H.BELGEKODU, H.BORC, H.ALACAK, H.FISID FROM TBL_CARI_HAREKET H "
                   "JOIN TBL_FATURA_MAIN F ON F.ID = H.FATURAID WHERE F.FISID IN (90, 91)"),
              QStringList({"90/2/ARS2025000000009/300/0/90"}));

    liste.Load(801);
    ASSERT_EQ(liste.Belgeler().size(), 3u);
    // The header click clears the default marks, and then Toggle(2) chooses only the new 300
    // invoice.
    liste.HeaderClick();
    liste.Toggle(2);
    ASSERT_EQ(liste.FaturaValues(), QString::number(liste.Belgeler()[2].Id) + "~300");
    ASSERT_EQ(Collect({"OK"}).Sonuc, TTahsilatSonucu::Kaydedildi);

    EXPECT_EQ(Rows("SELECT BAKIYE FROM TBL_CARI_MAIN WHERE ID = 801"), QStringList({"2000"}));
    // The sale's debit and the collection's credit cancel out, so the net is zero.
    EXPECT_EQ(Rows("SELECT SUM(BORC) - SUM(ALACAK) FROM TBL_CARI_HAREKET WHERE FISID = 90 OR FATURAID IN "
                   "(SELECT ID FROM TBL_FATURA_MAIN WHERE FISID = 90)"),
              QStringList({"0"}));
}

TEST_F(Veresiyeler, ADeviceThatRefusesStoresNothing)
{
    const QStringList before = Settled();

    // Any answer other than OK here counts as a refusal from the device.
    const TTahsilat tahsilat = Collect({"YAZICI HATASI"});

    EXPECT_EQ(tahsilat.Sonuc, TTahsilatSonucu::CihazAlmadi);
    EXPECT_FALSE(tahsilat.Cihaz.ErrorText.isEmpty());
    EXPECT_EQ(requests.size(), 1);
    // The stored procedure is never reached, so no invoice or ledger change is even started.
    EXPECT_TRUE(CallsOf("SP_FATURA_TAHSILAT").isEmpty());
    EXPECT_EQ(Settled(), before);
}

TEST_F(Veresiyeler, ABookingThatFailsAfterTheDeviceTookItRollsBackAndSaysTheDeviceHoldsIt)
{
    // Every insert into the cash movements now aborts, so the booking fails after the device has
    // already accepted the payment.
    Db().executeScript("CREATE TRIGGER TR_KASA_KAPALI BEFORE INSERT ON TBL_KASA_HAREKET "
                       "BEGIN SELECT RAISE(ABORT, 'kasa kapalı'); END;");
    const QStringList before = Settled();

    const TTahsilat tahsilat = Collect({"OK"});

    EXPECT_EQ(tahsilat.Sonuc, TTahsilatSonucu::KayitYapilamadi);
    EXPECT_EQ(Settled(), before) << "the invoices and the ledger rows written before the failure are rolled back";
    // The failed booking must not leave a transaction open on the shared connection.
    EXPECT_FALSE(Db().inTransaction());
    // The message states the amount and series the device recorded, so the cashier knows it holds
    // a payment with no booking behind it.
    EXPECT_TRUE(tahsilat.Mesaj.startsWith("Yazar kasa 1.550,00 TL tahsilatı kaydetti (Evrak Seri : ABC1234)"))
        << tahsilat.Mesaj.toStdString();
    EXPECT_TRUE(tahsilat.Mesaj.contains("kasa kapalı"));
    EXPECT_TRUE(QString::fromUtf8(app->readFile("Zentoria_log.txt")).contains("VERESİYE TAHSİLAT KAYIT HATASI"));
}

TEST_F(Veresiyeler, AnInvoiceOfAnotherCustomerFailsTheWholeBooking)
{
    // The chosen invoice 52 now belongs to 802 while Collect books for 801, and the booking
    // rejects the mismatch.
    liste.Load(802);
    // The snapshot covers every invoice, so it would catch a write to invoice 52 or to any of
    // 801's invoices.
    const QStringList before = Rows("SELECT ID, KALANTUTAR FROM TBL_FATURA_MAIN ORDER BY ID");

    const TTahsilat tahsilat = Collect({"OK"});

    EXPECT_EQ(tahsilat.Sonuc, TTahsilatSonucu::KayitYapilamadi) << "invoice 52 is not customer 801's";
    EXPECT_EQ(Rows("SELECT ID, KALANTUTAR FROM TBL_FATURA_MAIN ORDER BY ID"), before);
}

TEST_F(Veresiyeler, ATillWithoutInposCollectsNothingAndSaysSo)
{
    Ayar("KASATIP", "1");

    const TTahsilat tahsilat = Collect({"OK"});

    EXPECT_EQ(tahsilat.Sonuc, TTahsilatSonucu::InposYok);
    EXPECT_EQ(tahsilat.Mesaj, QString::fromUtf8(InposGerekirMesaji));
    // The call stops before contacting the device, so no request is sent.
    EXPECT_TRUE(requests.isEmpty());
    EXPECT_TRUE(CallsOf("SP_FATURA_TAHSILAT").isEmpty());
}

}  // namespace
