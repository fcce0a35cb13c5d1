// The quick customer card's data without the card: the code series (the code it hands out, its
// refusals, two tills drawing at once), saving a new or changed customer with its audit row in
// one transaction, the id of the customer just made, moving through customers and deleting.

#include "tables/TablePlanFixture.h"
#include "tables/TableTills.h"

#include "platform/ProgramsTogether.h"

#include "tables/model/HizliCariData.h"
#include "tables/model/OtomatikKod.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

#include <QProcess>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// CalculateKod joins the prefix to the number, left-padded with zeros to the given width. For
// example "K", 9, 4 gives "K" + "0009". A number wider than the width is kept whole, so 12345 at
// width 3 gives "K12345". A number of zero or less, or a width of zero or less, gives no code and
// puts the matching refusal text in Hata. The number is checked first.
TEST(OtomatikKod, PadsTheNumberToTheWidthAndKeepsALongerNumberWhole)
{
    const struct {
        const char* seri;
        qint64 no;
        int uzunluk;
        const char* kod;
        const char* hata;
    } cases[] = {
        {"K", 9, 4, "K0009", ""},
        {"M", 57, 6, "M000057", ""},
        {"K", 12345, 3, "K12345", ""},
        {"", 7, 1, "7", ""},
        {"K", 0, 4, "", "Belge Numarası Sıfır Yada Sıfırdan Küçük Olamaz.!"},
        {"K", -3, 4, "", "Belge Numarası Sıfır Yada Sıfırdan Küçük Olamaz.!"},
        {"K", 5, 0, "", "Uzunluk Sıfır Yada Sıfırdan Küçük Olamaz.!"},
    };
    for (const auto& c : cases) {
        // The trace names the prefix, number and width, so a failure inside the loop shows which
        // row of the table failed.
        SCOPED_TRACE(std::string(c.seri) + " " + std::to_string(c.no) + " " + std::to_string(c.uzunluk));
        const TOtomatikKod kod = CalculateKod(c.seri, c.no, c.uzunluk);
        EXPECT_EQ(kod.Kod, QString::fromUtf8(c.kod));
        EXPECT_EQ(kod.Hata, QString::fromUtf8(c.hata));
    }
}

// Before each test, SetUp reads the form id of frmCariTanim and the new-customer defaults, which
// every save needs. Seri(No, Uzunluk) adds a code series row for that form and user. Seri() reads
// the series back. Kaydet saves a card as new, because the old code it passes is empty, for user
// 1.
class HizliCari : public TablePlanTest {
protected:
    void SetUp() override
    {
        TablePlanTest::SetUp();
        formID = ReadFormID("frmCariTanim");
        varsayilan = ReadYeniCariVarsayilan();
    }
    void Seri(qint64 No, int Uzunluk, const QString& Onek = "K", int UserID = 1)
    {
        // BELGEKODU holds the next number the series will hand out. After K0009 is drawn from a
        // series at 9, it reads 10.
        Exec("INSERT INTO TBL_OTOMATIK_KOD (FORMID, USERID, BELGESERI, BELGEKODU, UZUNLUK) VALUES (@F, @U, @S, @N, @L)",
             {{"@F", formID}, {"@U", UserID}, {"@S", Onek}, {"@N", No}, {"@L", Uzunluk}});
    }
    static TCariKart Yeni(const QString& Kod = QString())
    {
        // The name, address and phone are filled because these three are the fields the save
        // refuses to go without. The code stays empty unless one is given, so the series fills it.
        TCariKart kart;
        kart.CariKodu = Kod;
        kart.CariAdi = "Hakan Er";
        kart.Adres = "Moda Cad. 5";
        kart.Il = "İSTANBUL";
        kart.Ilce = "KADIKÖY";
        kart.Telefon = "555 123 45 67";
        return kart;
    }
    TCariKaydi Kaydet(TCariKart& Kart, bool OtomatikKod = true)
    {
        // The empty old code is what marks the card as new. The change tests below pass the
        // customer's previous code in this place instead.
        return SaveCariKart(Kart, varsayilan, formID, QString(), OtomatikKod, 1);
    }
    // Each series row's next number is joined with commas. These tests add one row at most, so the
    // result is a single number such as "10".
    QString Seri() { return QueryRows(Db(), "SELECT BELGEKODU FROM TBL_OTOMATIK_KOD").join(","); }

    int formID = 0;
    TYeniCariVarsayilan varsayilan;
};

TEST_F(HizliCari, TheDemoBranchDefinesEveryDefaultOfANewCustomer)
{
    // The demo branch's form has id 1. Of its customer types, the one with id 1 is taken, and
    // purchase and sale price types 1 and 2 come with it.
    EXPECT_EQ(formID, 1);
    EXPECT_TRUE(varsayilan.Uyarilar.isEmpty()) << varsayilan.Uyarilar.join("; ").toStdString();
    EXPECT_EQ(varsayilan.TipID, 1) << "type M before T";
    EXPECT_EQ(varsayilan.AlisFiyatTipID, 1);
    EXPECT_EQ(varsayilan.SatisFiyatTipID, 2);
}

TEST_F(HizliCari, MissingDefinitionsAreEachNamed)
{
    // With the regions deleted and every type letter prefixed with 'X' (SQLite's ||
    // concatenation), neither definition the defaults look for exists. The warnings then come
    // region first, then type, and the region id falls to 0.
    Exec("DELETE FROM TBL_BOLGE");
    Exec("UPDATE TBL_CARI_TIP SET TIP = 'X' || TIP");
    const TYeniCariVarsayilan v = ReadYeniCariVarsayilan();
    EXPECT_EQ(v.Uyarilar, QStringList({"BÖLGE TANIMI YAPILMAMIŞ.!", "ALICI-SATICI CARİ TİP TANIMI YAPILMAMIŞ.!"}));
    EXPECT_EQ(v.BolgeID, 0);
}

TEST_F(HizliCari, AnEmptyCodeTakesTheNextCodeOfTheSeriesAndMovesIt)
{
    // From a series at 9 with width 4, the save writes K0009 back into the card and moves the
    // series to 10. The customer row and its address row share the new id. The single audit row is
    // an insert ("I") whose old and new code are both the new code.
    Seri(9, 4);
    TCariKart kart = Yeni();
    const TCariKaydi kayit = Kaydet(kart);
    ASSERT_GT(kayit.ID, 0) << kayit.Hata.toStdString();
    EXPECT_EQ(kart.CariKodu, "K0009");
    EXPECT_EQ(Seri(), "10");
    EXPECT_EQ(QueryRows(Db(),
                        "SELECT C.CARIKODU, C.CARIADI, A.ADRES, A.TELEFON, C.TIPID, C.SATISFIYATID FROM "
                        "TBL_CARI_MAIN C JOIN TBL_CARI_ADRES A ON A.CARIID = C.ID WHERE C.ID = "
                            + QString::number(kayit.ID)),
              QStringList({"K0009|Hakan Er|Moda Cad. 5|555 123 45 67|1|2"}));
    EXPECT_EQ(QueryRows(Db(), "SELECT FORMID, ISLEMTIPI, ONCEKIKOD, YENIKOD FROM TBL_LOG"),
              QStringList({"1|I|K0009|K0009"}));
}

TEST_F(HizliCari, ATypedCodeOrAnAutomaticCodeSwitchedOffLeavesTheSeries)
{
    // A typed code is kept exactly as typed and draws nothing from the series. With the automatic
    // code switched off, an empty code is refused before anything is drawn, so the series still
    // reads 9 after both saves.
    Seri(9, 4);
    TCariKart typed = Yeni("ÖZEL1");
    ASSERT_GT(Kaydet(typed).ID, 0);
    EXPECT_EQ(typed.CariKodu, "ÖZEL1");
    TCariKart off = Yeni();
    const TCariKaydi kayit = Kaydet(off, false);
    EXPECT_EQ(kayit.ID, 0);
    EXPECT_EQ(kayit.Hata, "Cari Kodu Boş Geçilemez.!");
    EXPECT_EQ(Seri(), "9");
}

// Codes typed by hand (the unique code ignores the letters' case) stand where the series goes
// next: it moves past them instead of offering them to every save.
TEST_F(HizliCari, TheSeriesPassesOverCodesACustomerHoldsAlready)
{
    // K0009 and k0010 are typed by hand. The unique code ignores letter case, so k0010 also blocks
    // K0010. The series, still at 9, therefore skips both and gives K0011, moving on to 12. The
    // save after that gets K0012 directly.
    Seri(9, 4);
    for (const char* kod : {"K0009", "k0010"}) {
        TCariKart typed = Yeni(kod);
        ASSERT_GT(Kaydet(typed).ID, 0) << kod;
    }
    TCariKart kart = Yeni();
    const TCariKaydi kayit = Kaydet(kart);
    ASSERT_GT(kayit.ID, 0) << kayit.Hata.toStdString();
    EXPECT_EQ(kart.CariKodu, "K0011");
    EXPECT_EQ(Seri(), "12");
    TCariKart sonraki = Yeni();
    ASSERT_GT(Kaydet(sonraki).ID, 0);
    EXPECT_EQ(sonraki.CariKodu, "K0012");
}

TEST_F(HizliCari, ASeriesThatCannotGiveACodeStopsTheSaveAndStoresNothing)
{
    // A series at 0 makes CalculateKod refuse. Its text becomes the save's Hata, no customer row
    // is written, and the series is not moved.
    Seri(0, 4);
    TCariKart kart = Yeni();
    const TCariKaydi kayit = Kaydet(kart);
    EXPECT_EQ(kayit.ID, 0);
    EXPECT_EQ(kayit.Hata, "Belge Numarası Sıfır Yada Sıfırdan Küçük Olamaz.!");
    EXPECT_EQ(QueryRows(Db(), "SELECT COUNT(*) FROM TBL_CARI_MAIN WHERE CARIADI = 'Hakan Er'"), QStringList({"0"}));
    EXPECT_EQ(Seri(), "0");
}

TEST_F(HizliCari, RequiredFieldsAreCheckedBeforeAnythingIsWritten)
{
    Seri(9, 4);
    // Each case spoils one required field through a plain function pointer. Names and phones of
    // only spaces count as missing, the same as a cleared address. Uyari is true for these
    // refusals, against false for the database refusal further down.
    const struct {
        const char* name;
        void (*bozan)(TCariKart&);
        const char* hata;
        bool uyari;
    } cases[] = {
        {"no name", [](TCariKart& k) { k.CariAdi = "  "; }, "Cari Adı, Adresi ve Telefonu Zorunlu Alanlardır.", true},
        {"no address", [](TCariKart& k) { k.Adres.clear(); }, "Cari Adı, Adresi ve Telefonu Zorunlu Alanlardır.", true},
        {"no phone", [](TCariKart& k) { k.Telefon = " "; }, "Cari Adı, Adresi ve Telefonu Zorunlu Alanlardır.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TCariKart kart = Yeni();
        c.bozan(kart);
        const TCariKaydi kayit = Kaydet(kart);
        EXPECT_EQ(kayit.ID, 0);
        EXPECT_EQ(kayit.Hata, QString::fromUtf8(c.hata));
        EXPECT_EQ(kayit.Uyari, c.uyari);
    }
    // After three refused cards the series is still 9: the fields are checked before any code is
    // drawn.
    EXPECT_EQ(Seri(), "9");
}

TEST_F(HizliCari, ACodeTakenAlreadyIsRefusedWithTheDatabasesReason)
{
    // C0002 already belongs to customer 2 in the demo data, so the insert breaks the unique code.
    // The Hata is the fixed prefix followed by the database's own message. There is no audit row,
    // because the log row shares the failed transaction.
    TCariKart kart = Yeni("C0002");
    const TCariKaydi kayit = Kaydet(kart);
    EXPECT_EQ(kayit.ID, 0);
    EXPECT_TRUE(kayit.Hata.startsWith("Cari Kaydedilemedi.!\r\nHata : ")) << kayit.Hata.toStdString();
    EXPECT_EQ(QueryRows(Db(), "SELECT COUNT(*) FROM TBL_LOG"), QStringList({"0"}));
}

TEST_F(HizliCari, TheNewCustomerIsTheOneItsInsertMadeEvenWhenAnotherFollowsAtOnce)
{
    // The trigger adds a second customer inside the same INSERT of K0009, so a row with a higher
    // id exists as soon as the save's insert returns. The save must still report the id of K0009's
    // row.
    Exec("CREATE TRIGGER TR_TEST_SONRAKI AFTER INSERT ON TBL_CARI_MAIN WHEN NEW.CARIKODU = 'K0009' BEGIN "
         "INSERT INTO TBL_CARI_MAIN (CARIKODU, CARIADI) VALUES ('ZZ99', 'Başka Kasa'); END");
    Seri(9, 4);
    TCariKart kart = Yeni();
    const TCariKaydi kayit = Kaydet(kart);
    ASSERT_GT(kayit.ID, 0) << kayit.Hata.toStdString();
    EXPECT_EQ(QueryRows(Db(), "SELECT CARIKODU FROM TBL_CARI_MAIN WHERE ID = " + QString::number(kayit.ID)),
              QStringList({"K0009"}));
    // The last customer by id is the trigger's row, which shows the second insert really happened.
    EXPECT_NE(FindCariKaydi(0, u'L').ID, kayit.ID) << "the last customer is the other one";
}

TEST_F(HizliCari, ChangingACustomerUpdatesItsAddressAndWritesTheOldCode)
{
    // ReadCariKart gives no value for an id without a customer; customer 2 comes from the demo
    // data.
    std::optional<TCariKart> kart = ReadCariKart(2);
    ASSERT_TRUE(kart);
    const QString eski = kart->CariKodu;
    kart->CariKodu = "C0002B";
    kart->Telefon = "0532 111 22 33 - 0216 000 00 00";
    // Passing the previous code eski is what makes this an update of id 2 rather than a new
    // customer. The audit row then carries "U" with the old and the new code.
    const TCariKaydi kayit = SaveCariKart(*kart, varsayilan, formID, eski, true, 1);
    EXPECT_EQ(kayit.ID, 2) << kayit.Hata.toStdString();
    EXPECT_EQ(ReadCariKart(2)->Telefon, "0532 111 22 33 - 0216 000 00 00");
    EXPECT_EQ(QueryRows(Db(), "SELECT ISLEMTIPI, ONCEKIKOD, YENIKOD FROM TBL_LOG"), QStringList({"U|C0002|C0002B"}));
}

// The card still shows a customer another till (or the head office) deleted meanwhile: its save
// is refused, not told as done while nothing was written.
TEST_F(HizliCari, ChangingACustomerDeletedMeanwhileIsRefused)
{
    // The card is read before the delete, so it still holds SIL2's fields when it is saved again
    // with SIL2 as its old code.
    TCariKart yeni = Yeni("SIL2");
    const int id = Kaydet(yeni).ID;
    ASSERT_GT(id, 0);
    std::optional<TCariKart> kart = ReadCariKart(id);
    ASSERT_TRUE(kart);
    QString hata;
    ASSERT_TRUE(DeleteCari(id, formID, "SIL2", hata)) << hata.toStdString();
    kart->CariAdi = "Hakan Eren";
    const TCariKaydi kayit = SaveCariKart(*kart, varsayilan, formID, "SIL2", true, 1);
    EXPECT_EQ(kayit.ID, 0);
    // Uyari is false: this is a database-side refusal, worded with the same "Cari Kaydedilemedi"
    // prefix as the duplicate-code one.
    EXPECT_EQ(kayit.Hata, "Cari Kaydedilemedi.!\r\nHata : Cari Kaydı Silinmiş.!");
    EXPECT_FALSE(kayit.Uyari);
    EXPECT_EQ(QueryRows(Db(), "SELECT COUNT(*) FROM TBL_CARI_MAIN WHERE CARIKODU = 'SIL2'"), QStringList({"0"}));
    // Only the insert and the delete are logged: the refused change leaves neither a row nor a "U"
    // entry.
    EXPECT_EQ(QueryRows(Db(), "SELECT ISLEMTIPI FROM TBL_LOG ORDER BY ID"), QStringList({"I", "D"}));
}

TEST_F(HizliCari, NavigationMovesByIdAndCountsTheCustomers)
{
    // The count and the highest id are read from the database, so the expectations do not depend
    // on how many demo customers exist.
    const int count = QueryRows(Db(), "SELECT COUNT(*) FROM TBL_CARI_MAIN").value(0).toInt();
    const int last = QueryRows(Db(), "SELECT MAX(ID) FROM TBL_CARI_MAIN").value(0).toInt();
    // FindCariKaydi takes a current id and a direction letter: F first, L last, P previous, N
    // next, C the given id. From 3, P gives 2 and N gives 4. From 1, P gives 0, meaning no record,
    // and C on an id that does not exist also gives 0. RecordCount carries the total number of
    // customers.
    EXPECT_EQ(FindCariKaydi(0, u'F').ID, 1);
    EXPECT_EQ(FindCariKaydi(0, u'L').ID, last);
    EXPECT_EQ(FindCariKaydi(3, u'P').ID, 2);
    EXPECT_EQ(FindCariKaydi(3, u'N').ID, 4);
    EXPECT_EQ(FindCariKaydi(1, u'P').ID, 0);
    EXPECT_EQ(FindCariKaydi(9999, u'C').ID, 0);
    EXPECT_EQ(FindCariKaydi(3, u'C').RecordCount, count);
    EXPECT_EQ(FindCariIDByKodu("C0003"), 3);
    EXPECT_EQ(FindCariIDByKodu("C0003' OR '1'='1"), 0) << "the code is a value, never SQL";
}

TEST_F(HizliCari, DeleteRemovesTheCustomerWithItsAuditRow)
{
    // The delete logs "D" with the old code and a NULL new code, which IFNULL shows as empty.
    // Afterwards ReadCariKart finds nothing for the id.
    TCariKart kart = Yeni("SIL1");
    const int id = Kaydet(kart).ID;
    ASSERT_GT(id, 0);
    QString hata;
    EXPECT_TRUE(DeleteCari(id, formID, "SIL1", hata)) << hata.toStdString();
    EXPECT_EQ(ReadCariKart(id), std::nullopt);
    EXPECT_EQ(QueryRows(Db(), "SELECT ISLEMTIPI, ONCEKIKOD, IFNULL(YENIKOD, '') FROM TBL_LOG ORDER BY ID"),
              QStringList({"I|SIL1|SIL1", "D|SIL1|"}));
}

// IkiKasaKod adds nothing to HizliCari; it gives the two-process test its own suite name.
class IkiKasaKod : public HizliCari { };

TEST_F(IkiKasaKod, TwoTillsDrawingFromOneSeriesNeverGetTheSameCode)
{
    // Both tills draw from one series that starts at 1. Each till gets the arguments "kod", the
    // form id, user 1 and a count of 25. go() releases both processes together so their draws
    // overlap.
    Seri(1, 4);
    ProgramsStartedTogether tills;
    tills.start("table_till", TableTillArgs(*app, {"kod", QString::number(formID), "1", "25"}));
    tills.start("table_till", TableTillArgs(*app, {"kod", QString::number(formID), "1", "25"}));
    tills.go();
    ASSERT_TRUE(tills.waitForAll(60000));
    QSet<QByteArray> codes;
    for (const auto& till : tills.programs()) {
        // Each till prints one drawn code per line on standard output, or "lost" for a draw it did
        // not get; blank lines are skipped.
        EXPECT_EQ(till->exitCode(), 0) << till->readAllStandardError().toStdString();
        for (const QByteArray& code : till->readAllStandardOutput().split('\n')) {
            EXPECT_NE(code.trimmed(), "lost") << "the save's transaction keeps the other till out";
            if (!code.trimmed().isEmpty())
                codes.insert(code.trimmed());
        }
    }
    // 2 × 25 draws yield 50 distinct codes, and the series ends at 51. No number was handed out
    // twice or left unused.
    EXPECT_EQ(codes.size(), 50);
    EXPECT_EQ(Seri(), "51");
}

TEST_F(HizliCari, AStaleNumberIsNotHandedOutTwice)
{
    Seri(9, 4);
    // The procedure is called directly to claim number 9 of the series the way a save would.
    db::TDbCall claim(Db(), "SP_OTOMATIK_KOD_INSERT_UPDATE;1");
    claim.set("@FORMID", formID).set("@USERIDS", 1).set("@SERI", "K").set("@BELGEKODU", "9").set("@UZUNLUK", 4);
    // The first claim of 9 succeeds (returns 1) and moves the series to 10.
    EXPECT_EQ(claim.firstValue().toInt(), 1);
    // reset() clears the call's parameters so the second claim binds them afresh.
    claim.reset();
    claim.set("@FORMID", formID).set("@USERIDS", 1).set("@SERI", "K").set("@BELGEKODU", "9").set("@UZUNLUK", 4);
    // The same stale number 9, claimed again, returns 0, and the series stays at 10.
    EXPECT_EQ(claim.firstValue().toInt(), 0) << "number 9 was taken";
    EXPECT_EQ(Seri(), "10");
}

}  // namespace
