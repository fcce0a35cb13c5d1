// Storing a finished receipt or cash movement in one transaction: the rows it writes, the
// e-document number it draws and raises, what a failing step leaves behind, and that a process
// killed in the middle of the store leaves all of the receipt or none of it.
#include "OtherTillModule.h"
#include "ReceiptTestSupport.h"

#include "fixtures/QueryRows.h"
#include "sales/model/edocs/EBelgeNo.h"
#include "sales/model/parked/AskiFile.h"
#include "sales/model/parked/AskiSlots.h"
#include "sales/model/parked/Bekletme.h"
#include "sales/model/payment/ReceiptStore.h"
#include "sales/model/tablebill/AdisyonData.h"

#include "core/data/untAdisyon.h"
#include "core/data/untDbHelpers.h"
#include "core/data/untDoviz.h"
#include "core/data/untIniSettings.h"
#include "fixtures/CaseNames.h"
#include "platform/AppDir.h"
#include "platform/IniFile.h"
#include "platform/db/DbCall.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

// Every row of the statement, its fields joined by "|".
QStringList Rows(const QString& sql) { return QueryRows(dmdPrj->connDB, sql); }

int Count(const QString& table) { return Rows("SELECT COUNT(*) FROM " + table).value(0).toInt(); }

QString AskiPath(int slot) { return AppFile("ASKI/" + AskiFileName(slot)); }

// The e-document writer as the store sees it: records the number and the till each call was
// given, writes a file or refuses, and hands back the customer corrections it was told to.
struct FakeWriter {
    bool ok = true;
    std::optional<EDocumentCustomer> customer;
    QStringList numbers;
    QList<QDateTime> dates;
    QStringList tills;
    QString path;

    ReceiptStore::TEDocumentWriter writer()
    {
        return [this](const TFis& Fis, const QDateTime& Tarih, const EDocumentTill& Till) {
            numbers << Fis.EFaturaKodu();
            dates << Tarih;
            tills << Till.KasaNo + u'|' + Till.KasiyerAdi + u'|' + (Till.InternetSale ? u'1' : u'0') + u'|'
                    + Till.Settings.ArsivSeri + u'|' + (&Till.Connection == &dmdPrj->connDB ? u'B' : u'?');
            EDocumentResult result;
            result.Ok = ok;
            result.Kind = EBelgeKindOf(Fis);
            result.Customer = customer;
            if (ok) {
                path = AppFile(Fis.EFaturaKodu() + ".xml");
                QFile file(path);
                file.open(QIODevice::WriteOnly);
                file.write("<Invoice/>");
                result.Path = path;
            }
            return result;
        };
    }
};

}  // namespace

class ReceiptStoreTest : public ReceiptTest {
protected:
    TReceiptStoreResult save()
    {
        ReceiptStore store(*fis, input, writer.writer());
        return store.SaveFis();
    }
    // Everything the screen showed, as the list view holds it.
    void showLines()
    {
        input.Lines.clear();
        for (const auto& item : view.items)
            input.Lines.push_back({item.caption, item.row});
    }
    // A sold line of 10,00 paid in cash: a receipt that gets an e-archive number.
    void ringPaidReceipt()
    {
        fis->AddRow(Satis("KOLA", "2", "5", 10));
        fis->AddRow(new TOdemeRow(0, M("10"), Currency(), {}, {}, {}, Currency(), Currency()));
    }
    void useEArchive(const QString& seri)
    {
        input.EBelge.VergiNo = "1234567890";
        input.EBelge.ArsivSeri = seri;
    }
    // The database refuses every write of the table from now on.
    void refuseWrites(const QString& table, const QString& event)
    {
        dmdPrj->connDB.execute(QStringLiteral("CREATE TRIGGER TR_REFUSE_%1 BEFORE %2 ON %1 BEGIN "
                                              "SELECT RAISE(ABORT, 'refused by the test'); END")
                                   .arg(table, event));
    }
    QString arsivKey() const { return EBelgeCounterKey(EBelgeKind::Arsiv, GetServerDate().date().year()); }

    TReceiptStoreInput input;
    FakeWriter writer;
};

// A line discounted and then voided is stored twice, the void with its amount negated and its
// discount as it was. What the stored document counts for takes the discount off the sale and
// puts it back with the void, so the pair counts for nothing, as on the receipt: in the document's
// VAT table (shared by the X and Z reports), its printed lines and the sales counts.
TEST_F(ReceiptStoreTest, ADiscountedLineVoidedCountsForNothingInTheStoredDocumentsFigures)
{
    fis->AddRow(Satis("KOLA", "2", "5", 10, 7));
    TSatisRow* voided = Satis("AYRAN", "1", "30", 20, 8);
    ASSERT_TRUE(fis->AddRow(voided));
    ASSERT_TRUE(fis->addLineDiscount(voided, new TIndirimRow(voided, "04", false, 10, M("-3"))));
    voided->SetIsIptal(true);
    fis->AddRow(Satis("AYRAN", "1", "30", 20, 8));
    fis->applySubtotal();
    fis->AddRow(new TOdemeRow(0, M("40"), Currency(), {}, {}, {}, Currency(), Currency()));
    showLines();

    const TReceiptStoreResult result = save();

    ASSERT_GT(result.FisID, 0) << result.Hata.toStdString() << result.Mesaj.toStdString();
    ASSERT_EQ(Rows("SELECT TIP, TUTAR, INDTUTAR FROM TBL_POS_FIS_DETAY WHERE FISID = " + QString::number(result.FisID)
                   + " ORDER BY SATIRNO"),
              QStringList({"SAT|10|0", "SAT|30|-3", "IPT|-30|-3", "SAT|30|0"}));
    const auto procedureRows = [](const char* name, const auto& Set, const QStringList& Fields) {
        db::TDbCall call(dmdPrj->connDB, QString::fromLatin1(name));
        db::TStoredProc& rows = Set(call).open();
        QStringList read;
        for (; !rows.eof(); rows.next()) {
            QStringList values;
            for (const QString& field : Fields)
                values << rows.fieldByName(field).asString();
            read << values.join(u'|');
        }
        return read;
    };
    const auto ofDocument = [&result](db::TDbCall& call) -> db::TDbCall& { return call.set("@ID", result.FisID); };
    EXPECT_EQ(procedureRows("PR_POS_FIS_KDV;1", ofDocument, {"KDV", "TUTAR"}), QStringList({"10|10", "20|30"}));
    EXPECT_EQ(procedureRows("PR_POS_FIS_DETAY;1", ofDocument, {"TIP", "NETTUTAR"}),
              QStringList({"SAT|10", "SAT|27", "IPT|-27", "SAT|30"}));
    const auto ofToday = [](db::TDbCall& call) -> db::TDbCall& {
        const QDate today = GetServerDate().date();
        return call.set("@ILKTARIH", QDateTime(today, QTime(0, 0))).set("@SONTARIH", QDateTime(today, QTime(23, 59, 59)));
    };
    EXPECT_EQ(procedureRows("SP_ADISYON_SATIS_ADET_REPORT", ofToday, {"STOKADI", "MIKTAR", "TUTAR"}),
              QStringList({"AYRAN|1|30", "KOLA|2|10"}));
}

TEST_F(ReceiptStoreTest, StoresEachRowAtItsPlaceWithTheVoidWrittenTwice)
{
    TSatisRow* kola = Satis("KOLA", "2", "5", 10, 7);
    fis->AddRow(kola);
    auto* buzsuz = new TOzellikRow(kola, 41, "BUZSUZ", 0, 0, false);
    kola->AddOzellik(buzsuz);
    fis->AddRow(buzsuz);
    // A voided bill line stays in the receipt; only stored bill lines survive a void.
    TSatisRow* ayran = Satis("AYRAN", "1", "3", 10, 8);
    ayran->SetID(55);
    fis->AddRow(ayran);
    ayran->SetIsIptal(true);
    fis->applySubtotal();
    fis->AddRow(new TOdemeRow(0, M("10"), Currency(), {}, {}, {}, Currency(), Currency()));
    showLines();

    const TReceiptStoreResult result = save();

    ASSERT_GT(result.FisID, 0) << result.Hata.toStdString() << result.Mesaj.toStdString();
    const QString id = QString::number(result.FisID);
    EXPECT_EQ(Rows("SELECT TIP, TUTAR, ODENDI, KASANO FROM TBL_POS_FIS_MAIN"), QStringList({"0|10|True|1"}));
    EXPECT_EQ(Rows("SELECT SATIRNO, TIP, PLUNO, MIKTAR, PORSIYON, FIYAT, TUTAR FROM TBL_POS_FIS_DETAY WHERE FISID = "
                   + id + " ORDER BY SATIRNO"),
              QStringList({"0|SAT|7|2|1|5|10", "2|SAT|8|1|1|3|3", "3|IPT|8|-1|-1|3|-3"}));
    EXPECT_EQ(Rows("SELECT D.SATIRNO, O.OZELLIKID, O.FIYAT, O.ACIKLAMA FROM TBL_POS_FIS_DETAY_OZELLIK O "
                   "JOIN TBL_POS_FIS_DETAY D ON D.ID = O.POSFISDETAYID"),
              QStringList({"0|41|0|BUZSUZ"}));
    EXPECT_EQ(Rows("SELECT KREDINO, KREDITIPI, TUTAR FROM TBL_POS_FIS_ODEME WHERE FISID = " + id),
              QStringList({"0|NAKİT|-10"}));
    EXPECT_EQ(Rows("SELECT TIP FROM TBL_POS_FIS_LOG ORDER BY SIRANO").join(','), "SAT,SAT,ARA,ODM");
    EXPECT_FALSE(dmdPrj->connDB.inTransaction());
}

TEST_F(ReceiptStoreTest, AComplimentaryLineAfterADiscountedOneStoresNoDiscountAndNoAmount)
{
    TSatisRow* indirimli = Satis("KOLA", "1", "10", 10, 1);
    fis->AddRow(indirimli);
    auto* indirim = new TIndirimRow(indirimli, "04", false, 10, -M("1"));
    indirim->SetKasiyerKodu("7");
    indirim->SetKasiyerAdi("MÜDÜR");
    ASSERT_TRUE(fis->addLineDiscount(indirimli, indirim));
    TSatisRow* ikram = Satis("AYRAN", "1", "3", 10, 2);
    ikram->SetIsIkram(true);
    fis->AddRow(ikram);

    const TReceiptStoreResult result = save();

    ASSERT_GT(result.FisID, 0) << result.Mesaj.toStdString();
    EXPECT_EQ(
        Rows("SELECT PLUNO, FIYAT, TUTAR, INDYUZDE, INDTUTAR, IFNULL(INDIRIMKASIYERADI, '') FROM TBL_POS_FIS_DETAY "
             "ORDER BY SATIRNO"),
        QStringList({"1|10|10|10|-1|MÜDÜR", "2|0|0|0|0|"}));
}

TEST_F(ReceiptStoreTest, WritesTheTimingLogOfEachCopyOnlyWhenTheTillAsksForIt)
{
    TSatisRow* line = Satis("KOLA", "1", "10", 10, 1);
    line->SetBARKODILKSAATI("10:00:00.100");
    line->SetID(9);
    fis->AddRow(line);
    line->SetIsIptal(true);
    fis->AddRow(Satis("AYRAN", "1", "3", 10, 2));

    ASSERT_GT(save().FisID, 0);
    EXPECT_EQ(Count("TBL_POS_FIS_DETAY_LOG"), 0);

    WriteIniValue("SETTINGS", "DETAYLOG", "1");
    ASSERT_GT(save().FisID, 0);
    EXPECT_EQ(Rows("SELECT PLUNO, BARKODILKOKUTMASAATI FROM TBL_POS_FIS_DETAY_LOG"),
              QStringList({"1|10:00:00.100", "1|10:00:00.100"}));
}

TEST_F(ReceiptStoreTest, ReadsTheDevicesDateInTheOneFixedFormatAndElseTakesTheServersTime)
{
    const QString today = GetServerDate().date().toString("yyyy-MM-dd");
    struct Case {
        const char* okcTarih;
        QString stored;  // the stored date, to the second or to the day
    };
    for (const Case& c :
         {Case {"02.01.2025 10:11:12", "2025-01-02 10:11:12"}, Case {"2.1.2025 9:05", "2025-01-02 09:05:00"},
          Case {"2025-01-02 10:11:12", today}, Case {"01/02/2025", today}, Case {"", today}}) {
        dmdPrj->connDB.execute("DELETE FROM TBL_POS_FIS_MAIN");
        fis = std::make_unique<TFis>(&view);
        ringPaidReceipt();
        fis->SetOkcTarih(c.okcTarih);
        ASSERT_GT(save().FisID, 0) << c.okcTarih;
        EXPECT_EQ(Rows("SELECT substr(TARIH, 1, " + QString::number(c.stored.size()) + ") FROM TBL_POS_FIS_MAIN"),
                  QStringList({c.stored}))
            << c.okcTarih;
    }
}

TEST_F(ReceiptStoreTest, AnEmptyReceiptStoresNothing)
{
    EXPECT_EQ(save().FisID, -1);
    EXPECT_EQ(Count("TBL_POS_FIS_MAIN"), 0);
    EXPECT_TRUE(writer.numbers.isEmpty());
}

struct KasaHareketiCase {
    const char* name;
    int kasaGiris, kasaCikis, tahsilat, odeme;
    bool kasaFis;  // the database's ZENTORIAKASAFIS
    const char* header;  // TIP|TUTAR|INDYUZDE|ACIKLAMA
    int kasaHareket;  // back-office till receipts made
    bool settles;  // the open-account receipt is paid afterwards
};

using CaseNames::PrintTo;  // prints a case by its name

class ReceiptStoreKasaTest : public ReceiptStoreTest, public ::testing::WithParamInterface<KasaHareketiCase> { };

TEST_P(ReceiptStoreKasaTest, StoresTheMovementWithoutLines)
{
    const KasaHareketiCase& c = GetParam();
    dmdPrj->connDB.execute("INSERT INTO TBL_SETTINGS (NAME, VALUE) VALUES ('ZENTORIAKASAFIS', '"
                           + QString(c.kasaFis ? "1" : "0") + "')");
    dmdPrj->connDB.execute("INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, TARIH, TIP, TUTAR, ODENDI) "
                           "VALUES (41, 1, '2025-01-02 10:00:00.000', 0, 30, 0)");
    input.IsKasaGiris = c.kasaGiris;
    input.IsKasaCikis = c.kasaCikis;
    input.IsTahsilat = c.tahsilat;
    input.IsOdeme = c.odeme;
    input.AKrediNo = 2;
    input.AKrediAdi = "KREDİ KARTI";
    input.Barkod = "25,5";
    input.KasaGirisCikisAciklama = "BOZUK PARA";
    input.SecilenFisIDs = "41";

    const TReceiptStoreResult result = save();

    ASSERT_GT(result.FisID, 0) << result.Mesaj.toStdString();
    EXPECT_EQ(Rows("SELECT TIP, TUTAR, INDYUZDE, ACIKLAMA FROM TBL_POS_FIS_MAIN WHERE ID <> 41"),
              QStringList({c.header}));
    EXPECT_EQ(Count("TBL_KASA_HAREKET"), c.kasaHareket);
    EXPECT_EQ(Rows("SELECT ODENDI FROM TBL_POS_FIS_MAIN WHERE ID = 41"), QStringList({c.settles ? "True" : "False"}));
    EXPECT_EQ(Count("TBL_POS_FIS_DETAY") + Count("TBL_POS_FIS_LOG") + Count("TBL_POS_FIS_DOVIZ"), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, ReceiptStoreKasaTest,
    ::testing::Values(KasaHareketiCase {"KasaGiris", 2, 0, 0, 0, true, "4|25,5|2|BOZUK PARA", 0, false},
                      KasaHareketiCase {"KasaCikis", 0, 2, 0, 0, true, "5|25,5|2|BOZUK PARA", 0, false},
                      KasaHareketiCase {"Tahsilat", 0, 0, 2, 0, true, "6|25,5|2|KREDİ KARTI", 1, true},
                      KasaHareketiCase {"TahsilatWithoutKasaFis", 0, 0, 2, 0, false, "6|25,5|2|KREDİ KARTI", 0, true},
                      KasaHareketiCase {"Odeme", 0, 0, 0, 2, true, "7|25,5|2|KREDİ KARTI", 1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReceiptStoreTest, DrawsTheEArchiveNumberAndRaisesItsCounterBeforeTheFile)
{
    // The number's layout and its counter, for a year given.
    EXPECT_EQ(GetEBelgeNo(EBelgeKind::Arsiv, "ABC", 2025), "ABC2025000000001");
    ASSERT_TRUE(IncEBelgeNo(EBelgeKind::Arsiv, 2025));
    EXPECT_EQ(ReadIniValue("EARCHIVE", "ARSIV_2025"), "1");

    const QString year = QString::number(GetServerDate().date().year());
    useEArchive("ABC");
    ringPaidReceipt();
    const TReceiptStoreResult result = save();

    ASSERT_GT(result.FisID, 0) << result.Mesaj.toStdString();
    EXPECT_EQ(writer.numbers, QStringList({"ABC" + year + "000000001"}));
    EXPECT_EQ(ReadIniValue("EARCHIVE", arsivKey()), "1");
    EXPECT_EQ(Rows("SELECT EFATURAKODU, LENGTH(UUID) FROM TBL_POS_FIS_MAIN"),
              QStringList({"ABC" + year + "000000001|36"}));
    EXPECT_TRUE(QFile::exists(writer.path));
}

// The number is used up before the writer sees it: a refused document leaves a gap, and the
// next receipt never gets a number a file may already carry.
TEST_F(ReceiptStoreTest, ARefusedDocumentLeavesItsNumberUsedAndTheNextReceiptDrawsTheNext)
{
    useEArchive("ABC");
    ringPaidReceipt();
    writer.ok = false;

    const TReceiptStoreResult failed = save();

    EXPECT_EQ(failed.FisID, 0);
    EXPECT_TRUE(failed.Hata.isEmpty());  // the writer told the cashier itself
    EXPECT_EQ(ReadIniValue("EARCHIVE", arsivKey()), "1");
    EXPECT_EQ(Count("TBL_POS_FIS_MAIN"), 0);
    EXPECT_FALSE(dmdPrj->connDB.inTransaction());

    writer.ok = true;
    ASSERT_GT(save().FisID, 0);
    ASSERT_EQ(writer.numbers.size(), 2);
    EXPECT_TRUE(writer.numbers[0].endsWith("000000001"));
    EXPECT_TRUE(writer.numbers[1].endsWith("000000002"));
    EXPECT_EQ(ReadIniValue("EARCHIVE", arsivKey()), "2");
}

// A counter that cannot be written stops the store before anything carries the number.
TEST_F(ReceiptStoreTest, ACounterThatCannotBeWrittenStoresNothingAndWritesNoFile)
{
    useEArchive("ABC");
    ringPaidReceipt();
    // A folder in the settings file's place: it can be neither read nor replaced.
    const QString ini = AppFile(ZentoriaIni);
    ASSERT_TRUE(QFile::rename(ini, ini + ".kept"));
    ASSERT_TRUE(QDir().mkdir(ini));

    const TReceiptStoreResult failed = save();

    ASSERT_TRUE(QDir().rmdir(ini));
    ASSERT_TRUE(QFile::rename(ini + ".kept", ini));
    EXPECT_EQ(failed.FisID, 0);
    EXPECT_EQ(failed.Hata, "E-BELGE SAYACI YAZILAMADI : ");
    EXPECT_TRUE(writer.numbers.isEmpty());
    EXPECT_EQ(Count("TBL_POS_FIS_MAIN"), 0);
    EXPECT_FALSE(dmdPrj->connDB.inTransaction());
}

// The writer reads no globals: the store hands it the branch connection, the settings panel's
// values, the till's number, the cashier and the internet-sale switch of the settings file.
TEST_F(ReceiptStoreTest, GivesTheWriterTheTillItReadOnce)
{
    IniWrite(AppFile("Zentoria.ini"), "SETTINGS", "KASANO", "7");
    IniWrite(AppFile("Zentoria.ini"), "EARCHIVE", "ISINTERNETSALE", "1");
    input.KasiyerAdi = "Ayşe Kasa";
    useEArchive("ABC");
    ringPaidReceipt();
    ASSERT_GT(save().FisID, 0);
    EXPECT_EQ(writer.tills, QStringList({"7|Ayşe Kasa|1|ABC|B"}));
}

// The writer leaves the receipt alone; the store takes its corrections over, also when the
// writer refused the document (the cashier is on the corrected receipt when trying again).
TEST_F(ReceiptStoreTest, TakesTheWritersCustomerCorrectionsOverOntoTheReceipt)
{
    useEArchive("ABC");
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "written" : "refused");
        fis = std::make_unique<TFis>(&view);
        ringPaidReceipt();
        fis->SetMusteriAdi("Al");
        fis->SetEPostaAdresi("not an address");
        fis->SetMusteriAdresi("Moda Cad. 1");
        writer.ok = ok;
        writer.customer
            = EDocumentCustomer {"11111111111", "Nihai Tüketici", false, "XYZ2025000000042", "", "", "Kadıköy"};
        EXPECT_EQ(save().FisID > 0, ok);
        EXPECT_EQ(fis->VKN(), "11111111111");
        EXPECT_EQ(fis->MusteriAdi(), "Nihai Tüketici");
        EXPECT_FALSE(fis->IsEFatura());
        EXPECT_EQ(fis->EFaturaKodu(), "XYZ2025000000042");
        EXPECT_TRUE(fis->EPostaAdresi().isEmpty());
        EXPECT_TRUE(fis->MusteriAdresi().isEmpty());
        EXPECT_EQ(fis->VergiDairesi(), "Kadıköy");
    }
}

TEST_F(ReceiptStoreTest, AFailedCommitDeletesTheFileAndLeavesItsNumberUsed)
{
    // A foreign key checked only at the commit makes the commit itself fail.
    dmdPrj->connDB.execute("CREATE TABLE TBL_TEST_PARENT (ID INTEGER PRIMARY KEY)");
    dmdPrj->connDB.execute("CREATE TABLE TBL_TEST_CHILD (PARENTID INTEGER REFERENCES TBL_TEST_PARENT (ID) "
                           "DEFERRABLE INITIALLY DEFERRED)");
    dmdPrj->connDB.execute("CREATE TRIGGER TR_TEST_COMMIT AFTER INSERT ON TBL_POS_FIS_MAIN BEGIN "
                           "INSERT INTO TBL_TEST_CHILD (PARENTID) VALUES (999); END");
    useEArchive("ABC");
    ringPaidReceipt();

    const TReceiptStoreResult failed = save();

    EXPECT_EQ(failed.FisID, 0);
    EXPECT_EQ(failed.Hata, "HATA : ");
    EXPECT_FALSE(dmdPrj->connDB.inTransaction());
    EXPECT_EQ(Count("TBL_POS_FIS_MAIN"), 0);
    ASSERT_EQ(writer.numbers.size(), 1);
    EXPECT_FALSE(QFile::exists(writer.path));
    EXPECT_EQ(ReadIniValue("EARCHIVE", arsivKey()), "1");

    dmdPrj->connDB.execute("DROP TRIGGER TR_TEST_COMMIT");
    ASSERT_GT(save().FisID, 0);
    ASSERT_EQ(writer.numbers.size(), 2);
    EXPECT_NE(writer.numbers[1], writer.numbers[0]);
    EXPECT_TRUE(writer.numbers[1].endsWith("000000002"));
}

struct EBelgeRuleCase {
    const char* name;
    int belgeTipi;
    bool yazarKasa, eFaturaOff, eArsivOff;
    bool writes;
};

class ReceiptStoreEBelgeRuleTest : public ReceiptStoreTest, public ::testing::WithParamInterface<EBelgeRuleCase> { };

TEST_P(ReceiptStoreEBelgeRuleTest, WritesTheFileOnlyWhereTheRuleHolds)
{
    const EBelgeRuleCase& c = GetParam();
    useEArchive("ABC");
    input.EBelge.FaturaSeri = "FAT";
    input.YazarKasaVar = c.yazarKasa;
    input.EBelge.EFaturaXmlOlusmasin = c.eFaturaOff;
    input.EBelge.EArsivXmlOlusmasin = c.eArsivOff;
    ringPaidReceipt();
    fis->SetBelgeTipi(c.belgeTipi);

    ASSERT_GT(save().FisID, 0);
    EXPECT_EQ(writer.numbers.size(), c.writes ? 1 : 0);
    EXPECT_EQ(Rows("SELECT LENGTH(IFNULL(EFATURAKODU, ''))"
                   " FROM TBL_POS_FIS_MAIN"),
              QStringList({c.writes ? "16" : "0"}));
}

INSTANTIATE_TEST_SUITE_P(Rule, ReceiptStoreEBelgeRuleTest,
                         ::testing::Values(EBelgeRuleCase {"Receipt", 0, false, false, false, true},
                                           EBelgeRuleCase {"ReceiptOnADevice", 0, true, false, false, false},
                                           EBelgeRuleCase {"InvoiceOnADevice", 1, true, false, false, true},
                                           EBelgeRuleCase {"ReceiptWithEArchiveOff", 0, false, false, true, false},
                                           EBelgeRuleCase {"InvoiceWithEInvoiceOff", 1, false, true, false, false},
                                           EBelgeRuleCase {"Return", 2, false, false, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A document is dated and numbered by one moment, the one its receipt is stored with: an invoice
// the fiscal device registered a breath before New Year carries the old year in its number, its
// document and its stored receipt alike, and so does one dated by the server's clock.
TEST_F(ReceiptStoreTest, TheNumbersYearIsTheYearOfTheDocumentsDate)
{
    useEArchive("ABC");
    input.EBelge.FaturaSeri = "FAT";
    input.YazarKasaVar = true;
    ringPaidReceipt();
    fis->SetBelgeTipi(1);
    fis->SetOkcTarih("31.12.2030 23:59:58");

    ASSERT_GT(save().FisID, 0);
    ASSERT_EQ(writer.dates.size(), 1);
    EXPECT_EQ(writer.dates[0], QDateTime(QDate(2030, 12, 31), QTime(23, 59, 58)));
    EXPECT_EQ(writer.numbers, QStringList({"ABC2030000000001"}));
    EXPECT_EQ(ReadIniValue("EARCHIVE", "ARSIV_2030"), "1");
    EXPECT_EQ(Rows("SELECT substr(TARIH, 1, 19), EFATURAKODU FROM TBL_POS_FIS_MAIN"),
              QStringList({"2030-12-31 23:59:58|ABC2030000000001"}));

    dmdPrj->connDB.execute("DELETE FROM TBL_POS_FIS_MAIN");
    fis = std::make_unique<TFis>(&view);
    input.YazarKasaVar = false;
    ringPaidReceipt();
    ASSERT_GT(save().FisID, 0);
    ASSERT_EQ(writer.dates.size(), 2);
    EXPECT_EQ(writer.numbers[1].mid(3, 4), QString::number(writer.dates[1].date().year()));
    EXPECT_EQ(Rows("SELECT substr(TARIH, 1, 19) FROM TBL_POS_FIS_MAIN"),
              QStringList({writer.dates[1].toString("yyyy-MM-dd HH:mm:ss")}));
}

TEST_F(ReceiptStoreTest, RefusesANumberLongerThanSixteenNamingItsSeriesAndCounter)
{
    useEArchive("ABCD");
    ringPaidReceipt();

    const TReceiptStoreResult result = save();

    EXPECT_EQ(result.FisID, 0);
    EXPECT_FALSE(result.Hata.isEmpty());
    EXPECT_TRUE(result.Mesaj.contains("\"ABCD\"")) << result.Mesaj.toStdString();
    EXPECT_TRUE(result.Mesaj.contains(arsivKey())) << result.Mesaj.toStdString();
    EXPECT_TRUE(writer.numbers.isEmpty());
    EXPECT_EQ(Count("TBL_POS_FIS_MAIN"), 0);
}

// A table opened by hand in section 'BOLUM' and its open bill 5.
class ReceiptStoreAdisyonTest : public ReceiptStoreTest {
protected:
    void SetUp() override
    {
        ReceiptStoreTest::SetUp();
        dmdPrj->connDB.execute("INSERT INTO TBL_ADISYON_BOLUM (ID, BOLUMADI) VALUES (1, 'BOLUM')");
        dmdPrj->connDB.execute("INSERT INTO TBL_ADISYON_MASA (ID, BOLUMID, MASANO, MASAADI, BUTTONNAME) "
                               "VALUES (3, 1, 3, 'M3', 'btnMasa3')");
        dmdPrj->connDB.execute("INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, MASAID, MASANO) "
                               "VALUES (5, '000005', 9, 3, 3)");
        TMasa masa;
        masa.SetID(3);
        adisyon = std::make_unique<TAdisyon>(masa, "5", "000005", "", "", "", "", "", "", 10.0, 2, QDateTime(),
                                             QDateTime(), 0, false, Currency());
        input.Adisyon = adisyon.get();
        input.ManuelMasa = true;
    }
    std::unique_ptr<TAdisyon> adisyon;
};

TEST_F(ReceiptStoreAdisyonTest, ClosesTheBillAsCancelledAndRemovesTheHandOpenedTable)
{
    ringPaidReceipt();
    fis->SetBelgeTipi(3);

    const TReceiptStoreResult result = save();

    ASSERT_GT(result.FisID, 0) << result.Mesaj.toStdString();
    EXPECT_EQ(Rows("SELECT ADISYONDURUMU, FISID = " + QString::number(result.FisID)
                   + ", BELGETIPI, KAPANISTARIHI IS NOT NULL, BELGEKODU FROM TBL_ADISYON_MAIN"),
              QStringList({"3|1|3|1|000005"}));
    EXPECT_EQ(Count("TBL_ADISYON_MASA"), 0);
}

TEST_F(ReceiptStoreAdisyonTest, KeepsATableThatHasAnotherOpenBill)
{
    dmdPrj->connDB.execute("INSERT INTO TBL_ADISYON_MAIN (ID, BELGETIPI, MASAID, MASANO) VALUES (6, 9, 3, 3)");
    ringPaidReceipt();

    ASSERT_GT(save().FisID, 0);
    EXPECT_EQ(Rows("SELECT ID, ADISYONDURUMU FROM TBL_ADISYON_MAIN ORDER BY ID"), QStringList({"5|2", "6|0"}));
    EXPECT_EQ(Count("TBL_ADISYON_MASA"), 1);
}

// A bill another till's receipt closed, or that was voided, after this till read the table
// list: the receipt is not stored, the bill keeps its first receipt, and no file stays.
struct ClosedBillCase {
    const char* name;
    const char* state;  // the bill's columns set before the store
    const char* mesaj;
};

class ReceiptStoreClosedBillTest : public ReceiptStoreAdisyonTest,
                                   public ::testing::WithParamInterface<ClosedBillCase> { };

TEST_P(ReceiptStoreClosedBillTest, RefusesToPayIt)
{
    const ClosedBillCase& c = GetParam();
    dmdPrj->connDB.execute("INSERT INTO TBL_POS_FIS_MAIN (ID, TIP, TUTAR) VALUES (77, 0, 10)");
    dmdPrj->connDB.execute(QStringLiteral("UPDATE TBL_ADISYON_MAIN SET %1 WHERE ID = 5").arg(c.state));
    const QStringList before = Rows("SELECT FISID, ISIPTAL, ADISYONDURUMU FROM TBL_ADISYON_MAIN WHERE ID = 5");
    useEArchive("ABC");
    ringPaidReceipt();

    const TReceiptStoreResult result = save();

    EXPECT_EQ(result.FisID, 0);
    EXPECT_EQ(result.Hata, "ADISYON UPDATE HATA");
    EXPECT_EQ(result.Mesaj, c.mesaj);
    EXPECT_EQ(Rows("SELECT FISID, ISIPTAL, ADISYONDURUMU FROM TBL_ADISYON_MAIN WHERE ID = 5"), before);
    EXPECT_EQ(Rows("SELECT ID FROM TBL_POS_FIS_MAIN"), QStringList({"77"}));
    EXPECT_EQ(Count("TBL_POS_FIS_DETAY"), 0);
    EXPECT_EQ(Count("TBL_ADISYON_MASA"), 1);
    EXPECT_TRUE(writer.numbers.isEmpty());  // the file comes after the close
    EXPECT_FALSE(dmdPrj->connDB.inTransaction());
}

INSTANTIATE_TEST_SUITE_P(State, ReceiptStoreClosedBillTest,
                         ::testing::Values(ClosedBillCase {"PaidByAnotherReceipt", "FISID = 77, ADISYONDURUMU = 2",
                                                           "Bu Adisyon Kapatılmış.! Masayı Listeden Yeniden Seçiniz."},
                                           ClosedBillCase {
                                               "Voided", "ISIPTAL = 1",
                                               "Bu Adisyon İptal Edilmiş.! Masayı Listeden Yeniden Seçiniz."}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailingStepCase {
    const char* name;
    const char* table;
    const char* event;
    const char* hata;
};

class ReceiptStoreFailureTest : public ReceiptStoreAdisyonTest,
                                public ::testing::WithParamInterface<FailingStepCase> { };

TEST_P(ReceiptStoreFailureTest, RollsBackEverythingBeforeTheFileAndReportsTheStep)
{
    const FailingStepCase& c = GetParam();
    dmdPrj->connDB.execute("INSERT INTO TBL_SETTINGS (NAME, VALUE) VALUES ('ZENTORIAPOSFATURA', '1')");
    dmdPrj->connDB.execute("INSERT INTO TBL_CARI_MAIN (ID, CARIKODU, CARIADI) VALUES (1, 'C1', 'MÜŞTERİ')");
    useEArchive("ABC");
    ringPaidReceipt();
    showLines();
    fis->SetMusteriKodu("C1");
    input.AktifBekletmeKodu = "PARK1";
    dmdPrj->connDB.execute("INSERT INTO TBL_ADISYON_BEKLETME (ISLEMKODU, BARKOD) VALUES ('PARK1', '1')");
    ASSERT_TRUE(WriteAskiFile(AskiPath(1), AskiFileContent(*fis)));
    refuseWrites(c.table, c.event);

    const TReceiptStoreResult result = save();

    EXPECT_EQ(result.FisID, 0);
    EXPECT_EQ(result.Hata, QString::fromUtf8(c.hata));
    EXPECT_TRUE(result.Mesaj.contains("refused by the test")) << result.Mesaj.toStdString();
    EXPECT_FALSE(dmdPrj->connDB.inTransaction());
    EXPECT_EQ(Count("TBL_POS_FIS_MAIN") + Count("TBL_POS_FIS_DETAY") + Count("TBL_POS_FIS_ODEME"), 0);
    EXPECT_EQ(Rows("SELECT ADISYONDURUMU, FISID FROM TBL_ADISYON_MAIN"), QStringList({"0|"}));
    EXPECT_EQ(Count("TBL_ADISYON_BEKLETME"), 1);
    EXPECT_TRUE(writer.numbers.isEmpty());
    EXPECT_EQ(ReadIniValue("EARCHIVE", arsivKey()), "1");  // used up before the first row: a gap, never a repeat
    EXPECT_TRUE(QFile::exists(AskiPath(1)));
    EXPECT_FALSE(IsAskiFisStored(fis->AskiKimligi())) << "its slot file rings it again";
}

INSTANTIATE_TEST_SUITE_P(
    Steps, ReceiptStoreFailureTest,
    ::testing::Values(FailingStepCase {"Header", "TBL_POS_FIS_MAIN", "INSERT", "HATA : "},
                      FailingStepCase {"Line", "TBL_POS_FIS_DETAY", "INSERT", "HATA : "},
                      FailingStepCase {"Payment", "TBL_POS_FIS_ODEME", "INSERT", "HATA : "},
                      FailingStepCase {"ScreenLine", "TBL_POS_FIS_LOG", "INSERT", "HATA : "},
                      FailingStepCase {"BillClose", "TBL_ADISYON_MAIN", "UPDATE", "ADISYON UPDATE HATA"},
                      FailingStepCase {"Invoice", "TBL_FATURA_MAIN", "INSERT", "FATURA KAYDINDA HATA"},
                      FailingStepCase {"ParkedCopy", "TBL_ADISYON_BEKLETME", "DELETE", "HATA : "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ReceiptStoreTest, StoresPromotionsSlipAndTheRatesAboveOneAndDeletesTheParkedCopyAndHoldSlot)
{
    ringPaidReceipt();
    showLines();
    fis->PromosyonList().AddPromosyon("05", Currency(10), M("-1"), "HAFTA SONU", nullptr);
    fis->SlipData() << "KART ****1234"
                    << "ONAY 778899";
    TDovizList dovizler;
    dovizler.Add(std::make_unique<TDoviz>(1, "TL", "TÜRK LİRASI", "", Currency(1)));
    dovizler.Add(std::make_unique<TDoviz>(2, "USD", "DOLAR", "2025-01-02 09:00:00.000", M("34,5")));
    input.Dovizler = &dovizler;
    // A code with a quote is a value like any other.
    input.AktifBekletmeKodu = "P'1";
    dmdPrj->connDB.execute("INSERT INTO TBL_ADISYON_BEKLETME (ISLEMKODU, BARKOD) VALUES ('P''1', '1'), ('P2', '2')");
    input.AskiIndex = 4;
    ASSERT_TRUE(WriteAskiFile(AskiPath(4), AskiFileContent(*fis)));
    // The copy on the shared folder goes too.
    const QString share = app->path() + "/share";
    WriteIniValue("SETTINGS", "PATHHAREKET", share);
    ASSERT_TRUE(WriteAskiFile(share + "/" + AskiFileName(4), AskiFileContent(*fis)));
    ASSERT_TRUE(WriteAskiFile(AskiPath(1), AskiFileContent(*fis)));

    const TReceiptStoreResult result = save();

    ASSERT_GT(result.FisID, 0) << result.Mesaj.toStdString();
    EXPECT_EQ(Rows("SELECT PROMOSYONTIPI, ACIKLAMA, INDYUZDE, INDTUTAR FROM TBL_POS_FIS_PROMOSYON"),
              QStringList({"05|HAFTA SONU|10|-1"}));
    EXPECT_EQ(Rows("SELECT DATA FROM TBL_POS_FIS_SLIP ORDER BY SIRANO"), QStringList({"KART ****1234", "ONAY 778899"}));
    EXPECT_EQ(Rows("SELECT DOVIZKODU, DOVIZKURU FROM TBL_POS_FIS_DOVIZ"), QStringList({"USD|34,5"}));
    EXPECT_EQ(Rows("SELECT ISLEMKODU FROM TBL_ADISYON_BEKLETME"), QStringList({"P2"}));
    EXPECT_FALSE(QFile::exists(AskiPath(4)));
    EXPECT_FALSE(QFile::exists(share + "/" + AskiFileName(4)));
    EXPECT_TRUE(QFile::exists(AskiPath(1)));
    // A slot file this receipt left behind is known by the identity stored with it.
    EXPECT_EQ(Rows("SELECT ASKIKIMLIGI FROM TBL_POS_FIS_MAIN"), QStringList({fis->AskiKimligi()}));
    EXPECT_TRUE(IsAskiFisStored(fis->AskiKimligi()));
    EXPECT_FALSE(IsAskiFisStored(TFis().AskiKimligi()));
    EXPECT_FALSE(IsAskiFisStored(QString()));
}

namespace {

// The receipt the kill test stores: four lines, one with an option, and a cash payment.
void RingKillReceipt(TFis& Fis)
{
    for (int i = 1; i <= 4; ++i)
        Fis.AddRow(Satis("URUN", "1", "2,5", 10, i));
    auto* line = static_cast<TSatisRow*>(Fis.Rows()[0]);
    auto* option = new TOzellikRow(line, 9, "EKSTRA", 0.5, 0.5, false);
    line->AddOzellik(option);
    Fis.AddRow(option);
    Fis.AddRow(new TOdemeRow(0, M("10,5"), Currency(), {}, {}, {}, Currency(), Currency()));
}

constexpr int KillInTheWriter = -1;

}  // namespace

// The child of the kill test: stores the receipt in the database of the parent's application
// folder and is killed (SIGKILL: no clean-up runs, as at a power cut) before its Nth procedure
// call reaches the database, or in the e-document writer, the last step before the commit.
TEST(ReceiptStoreKillChild, DISABLED_StoresUntilKilled)
{
    const int killAt = qEnvironmentVariableIntValue("ZENTORIA_KILL_AT");
    TdmdPrj module;
    OpenChildDataModule(module);
    RecordingListView view;
    TFis fis(&view);
    RingKillReceipt(fis);
    ASSERT_TRUE(WriteAskiFile(AskiPath(1), AskiFileContent(fis)));
    TReceiptStoreInput input;
    for (const auto& item : view.items)
        input.Lines.push_back({item.caption, item.row});
    input.EBelge.VergiNo = "1234567890";
    input.EBelge.ArsivSeri = "KIL";
    int calls = 0;
    db::SetCallListener([&](const QString&, const db::TParameters&) {
        if (++calls == killAt)
            std::raise(SIGKILL);
    });
    ReceiptStore store(fis, input, [killAt](const TFis& Fis, const QDateTime&, const EDocumentTill&) {
        if (killAt == KillInTheWriter)
            std::raise(SIGKILL);
        EDocumentResult result;
        result.Ok = true;
        result.Kind = EBelgeKindOf(Fis);
        return result;
    });
    const TReceiptStoreResult result = store.SaveFis();
    db::SetCallListener({});
    dmdPrj = nullptr;
    EXPECT_GT(result.FisID, 0) << result.Mesaj.toStdString();
}

class ReceiptStoreKillTest : public ReceiptStoreTest {
protected:
    // Runs the child; true when it was killed, false when it stored to the end.
    bool runChild(int killAt)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("ZENTORIA_KILL_AT", QString::number(killAt));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(
            QCoreApplication::applicationFilePath(),
            {"--gtest_filter=ReceiptStoreKillChild.DISABLED_StoresUntilKilled", "--gtest_also_run_disabled_tests"});
        EXPECT_TRUE(child.waitForFinished(60000)) << "kill point " << killAt;
        const bool killed = child.exitStatus() == QProcess::CrashExit;
        if (!killed) {
            EXPECT_EQ(child.exitCode(), 0) << child.readAll().toStdString();
        }
        return killed;
    }
    // All of the receipt or none of it; with none the hold-slot file still holds its lines.
    void expectAllOrNothing(int killAt, const QByteArray& askiLines)
    {
        const int headers = Count("TBL_POS_FIS_MAIN");
        const QString parts = QString("%1 lines, %2 options, %3 payments, %4 screen lines")
                                  .arg(Count("TBL_POS_FIS_DETAY"))
                                  .arg(Count("TBL_POS_FIS_DETAY_OZELLIK"))
                                  .arg(Count("TBL_POS_FIS_ODEME"))
                                  .arg(Count("TBL_POS_FIS_LOG"));
        // The child's receipt has an identity of its own: the lines are compared after it.
        const qsizetype kimlik = AskiKimlikLine(QString()).size();
        const QByteArray left = app->readFile("ASKI/ASKI.001");
        if (headers == 0) {
            EXPECT_EQ(parts, "0 lines, 0 options, 0 payments, 0 screen lines") << "kill point " << killAt;
            EXPECT_EQ(left.mid(kimlik), askiLines.mid(kimlik)) << "kill point " << killAt;
        } else {
            EXPECT_EQ(headers, 1) << "kill point " << killAt;
            EXPECT_EQ(parts, QString("4 lines, 1 options, 1 payments, %1 screen lines").arg(view.items.size()))
                << "kill point " << killAt;
        }
        dmdPrj->connDB.execute("DELETE FROM TBL_POS_FIS_MAIN");
        QFile::remove(AskiPath(1));
    }
};

TEST_F(ReceiptStoreKillTest, AKilledStoreLeavesAllOfTheReceiptOrNoneOfIt)
{
    RingKillReceipt(*fis);
    const QByteArray askiLines = AskiFileContent(*fis);
    ASSERT_FALSE(askiLines.isEmpty());
    QDir().mkpath(AppFile("ASKI"));

    EXPECT_TRUE(runChild(KillInTheWriter));
    expectAllOrNothing(KillInTheWriter, askiLines);
    int killAt = 1;
    for (; killAt < 100 && runChild(killAt); ++killAt)
        expectAllOrNothing(killAt, askiLines);
    EXPECT_GT(killAt, 10);  // the store made every call of its receipt before it ended
    EXPECT_EQ(Count("TBL_POS_FIS_MAIN"), 1);
    expectAllOrNothing(killAt, askiLines);
}

namespace {

// A till of the race on one bill (every line a tea at 10), as the sales screen does it: takes the table, refuses a bill
// that is no longer open, then pays it with a receipt of every line it read, or rings one more
// line on it; releases the table. The answer: "paid", "ordered", "busy" (the other till holds
// the table) or "refused <why>".
QString RaceTurn(const QString& AdisyonID, const QString& Role, const QString& Kasiyer)
{
    if (AdisyonKilitle(1, "A", Kasiyer, "Kasiyer " + Kasiyer))
        return QStringLiteral("busy");
    QString answer;
    if (const std::optional<QString> kapali = AdisyonKapaliMesaji(AdisyonID)) {
        answer = "refused " + *kapali;
    } else {
        RecordingListView view;
        TFis fis(&view);
        TMasa masa;
        masa.SetID(1);
        const TAdisyon adisyon(masa, AdisyonID, "A" + AdisyonID, "", "", "", "", "", "", 0.0, 1, QDateTime(),
                               QDateTime(), 0, false, Currency());
        if (Role == QLatin1String("pay")) {
            Currency toplam;
            const size_t lines = ReadAdisyonSatirlari(AdisyonID).size();
            for (size_t i = 0; i < lines; ++i) {
                fis.AddRow(Satis("CAY", "1", "10", 10));
                toplam += M("10");
            }
            fis.AddRow(new TOdemeRow(0, toplam, Currency(), {}, {}, {}, Currency(), Currency()));
            TReceiptStoreInput input;
            input.Adisyon = &adisyon;
            ReceiptStore store(fis, input, {});
            const TReceiptStoreResult result = store.SaveFis();
            answer = result.Stored() ? QStringLiteral("paid") : "refused " + result.Mesaj;
        } else {
            fis.AddRow(Satis("CAY", "1", "10", 10));
            const TAdisyonKayitSonucu sonuc = SaveAdisyonToDb(fis, adisyon, {false, 1, Kasiyer, "Kasiyer", QString()});
            answer = sonuc.AdisyonID > 0 ? QStringLiteral("ordered") : "refused " + sonuc.Hata;
        }
    }
    AdisyonKilidiniKaldir(1);
    return answer;
}

// A race till's loop, in a child process on the parent's database: "ready", then for every line
// "<word> <word>" on stdin the answer of Turn on stdout, until the parent closes stdin.
void TakeTurns(const std::function<QString(const QString&, const QString&)>& Turn)
{
    TdmdPrj module;
    OpenChildDataModule(module);
    std::printf("ready\n");
    std::fflush(stdout);
    char line[64];
    while (std::fgets(line, sizeof line, stdin)) {
        const QStringList words = QString::fromLatin1(line).trimmed().split(u' ');
        if (words.size() != 2)
            break;
        std::printf("%s\n", qPrintable(Turn(words[0], words[1])));
        std::fflush(stdout);
    }
    dmdPrj = nullptr;
}

}  // namespace

// A till of the two-till race: for every line "<bill id> <pay|order>" on stdin one turn, its
// answer on stdout.
TEST(TableBillRaceChild, DISABLED_TakesTurns)
{
    const QString kasiyer = qEnvironmentVariable("ZENTORIA_RACE_CASHIER");
    TakeTurns([&](const QString& First, const QString& Second) { return RaceTurn(First, Second, kasiyer); });
}

// The next line a child till answers; empty when it says nothing for 30 s.
QString RaceAnswer(QProcess& Till)
{
    while (!Till.canReadLine() && Till.waitForReadyRead(30000)) { }
    return QString::fromUtf8(Till.readLine()).trimmed();
}

// Two tills as child processes of this program, each running the child test's DISABLED_TakesTurns
// as the cashier given (none for an empty one); each has said it is ready.
void StartRaceTills(std::vector<std::unique_ptr<QProcess>>& Tills, const QString& ChildTest,
                    const QStringList& Cashiers)
{
    for (const QString& kasiyer : Cashiers) {
        auto till = std::make_unique<QProcess>();
        if (!kasiyer.isEmpty()) {
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert("ZENTORIA_RACE_CASHIER", kasiyer);
            till->setProcessEnvironment(env);
        }
        till->start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=" + ChildTest + ".DISABLED_TakesTurns", "--gtest_also_run_disabled_tests"});
        ASSERT_TRUE(till->waitForStarted());
        Tills.push_back(std::move(till));
    }
    for (auto& till : Tills) {
        QString first;
        do
            first = RaceAnswer(*till);
        while (!first.isEmpty() && first != "ready");
        ASSERT_EQ(first, "ready");
    }
}

// One round: each till is handed its line, the first one first; their answers in that order.
QStringList HandRound(QProcess& First, QProcess& Other, const QByteArray& FirstLine, const QByteArray& OtherLine)
{
    First.write(FirstLine);
    Other.write(OtherLine);
    First.waitForBytesWritten(30000);
    Other.waitForBytesWritten(30000);
    return {RaceAnswer(First), RaceAnswer(Other)};
}

void EndRaceTills(std::vector<std::unique_ptr<QProcess>>& Tills)
{
    for (auto& till : Tills) {
        till->closeWriteChannel();
        EXPECT_TRUE(till->waitForFinished(30000));
    }
}

// Two tills on one table bill, both choosing it from a list read before the other acted: one
// pays; the other is refused, or rang its line before the payment took every line.
TEST_F(ReceiptStoreTest, TwoTillsOnOneBillNeverPayItTwiceNorLeaveLinesNoReceiptHolds)
{
    // A longer run for measuring: ZENTORIA_RACE_ROUNDS (the suite keeps to 40).
    const int Rounds = qEnvironmentVariableIntValue("ZENTORIA_RACE_ROUNDS") > 0
        ? qEnvironmentVariableIntValue("ZENTORIA_RACE_ROUNDS")
        : 40;
    dmdPrj->connDB.execute("INSERT INTO TBL_ADISYON_BOLUM (ID, BOLUMADI) VALUES (1, 'SALON')");
    dmdPrj->connDB.execute("INSERT INTO TBL_ADISYON_MASA (ID, BOLUMID, MASANO, MASAADI, BUTTONNAME) "
                           "VALUES (1, 1, 1, 'M1', 'btnMasa1')");
    std::vector<std::unique_ptr<QProcess>> tills;
    ASSERT_NO_FATAL_FAILURE(StartRaceTills(tills, "TableBillRaceChild", {"7", "8"}));
    QMap<QString, int> answers;
    int paidTwice = 0;
    for (int round = 1; round <= Rounds; ++round) {
        const int id = 1000 + round;
        dmdPrj->connDB.execute(QStringLiteral("INSERT INTO TBL_ADISYON_MAIN (ID, BELGEKODU, BELGETIPI, MASAID, MASANO) "
                                              "VALUES (%1, 'A%1', 9, 1, 1)")
                                   .arg(id));
        dmdPrj->connDB.execute(
            QStringLiteral("INSERT INTO TBL_ADISYON_DETAY (ADISYONID, SATIRNO, PLUNO, BARKOD, STOKADI, "
                           "MIKTAR, FIYAT, TUTAR) VALUES (%1, 1, 1, '1', 'CAY', 1, 10, 10)")
                .arg(id));
        // Who hears first and whether the other one pays too or rings a line changes by round.
        QProcess& first = *tills[size_t(round % 2)];
        QProcess& other = *tills[size_t(1 - round % 2)];
        const QStringList got = HandRound(first, other, QStringLiteral("%1 pay\n").arg(id).toLatin1(),
                                         QStringLiteral("%1 %2\n").arg(id).arg(round % 4 < 2 ? "pay" : "order").toLatin1());
        paidTwice += got.count("paid") == 2;
        for (const QString& a : got) {
            ASSERT_FALSE(a.isEmpty()) << "round " << round;
            ++answers[a.section(u' ', 0, 0) == "refused" ? a : a.section(u' ', 0, 0)];
        }
    }
    EndRaceTills(tills);
    const int linesNoReceiptHolds
        = Rows("SELECT IFNULL(SUM((SELECT COUNT(*) FROM TBL_ADISYON_DETAY D WHERE D.ADISYONID = A.ID) "
               "- (SELECT COUNT(*) FROM TBL_POS_FIS_DETAY F WHERE F.FISID = A.FISID)), 0) "
               "FROM TBL_ADISYON_MAIN A WHERE A.FISID IS NOT NULL")
              .value(0)
              .toInt();
    std::printf("[ race figures ] %d rounds: %d paid twice, %d lines no receipt holds\n", Rounds, paidTwice,
                linesNoReceiptHolds);
    for (auto it = answers.cbegin(); it != answers.cend(); ++it)
        std::printf("[ race answers ] %d x %s\n", it.value(), qPrintable(it.key()));
    EXPECT_EQ(paidTwice, 0);
    EXPECT_EQ(linesNoReceiptHolds, 0);
    EXPECT_EQ(Count("TBL_POS_FIS_MAIN"), answers.value("paid"));
    EXPECT_EQ(Rows("SELECT COUNT(*) FROM TBL_ADISYON_MAIN WHERE FISID IS NULL").value(0).toInt(),
              Rounds - answers.value("paid"));
    for (auto it = answers.cbegin(); it != answers.cend(); ++it) {
        if (it.key().startsWith("refused")) {
            EXPECT_TRUE(it.key().contains("Bu Adisyon Kapatılmış.!")) << it.key().toStdString();
        }
    }
}

namespace {

// One turn of a till that sells what it recalled: a receipt of one line paid in cash, recalled
// from the parked code or loaded from the online order the line names ("park P7", "order 5007").
QString SoldOnceTurn(const QString& Kind, const QString& Key)
{
    RecordingListView view;
    TFis fis(&view);
    fis.AddRow(Satis("CAY", "1", "10", 10));
    fis.AddRow(new TOdemeRow(0, M("10"), Currency(), {}, {}, {}, Currency(), Currency()));
    TReceiptStoreInput input;
    if (Kind == QLatin1String("park"))
        input.AktifBekletmeKodu = Key;
    else
        input.PlatformSiparisID = Key;
    ReceiptStore store(fis, input, {});
    const TReceiptStoreResult result = store.SaveFis();
    return result.Stored() ? QStringLiteral("sold") : "refused " + result.Mesaj;
}

}  // namespace

// A till of the sold-once race: for every line "<park|order> <key>" on stdin one sale, its answer
// on stdout.
TEST(SoldOnceRaceChild, DISABLED_TakesTurns) { TakeTurns(SoldOnceTurn); }

// Two tills recalled the same parked receipt (a code without a card number stays parked until
// its receipt is stored), or loaded the same online order, before either sold it, and both take
// the payment at the same moment: one stores the sale, the other is refused, and nothing is sold
// twice.
struct SoldOnceCase {
    const char* name;
    const char* kind;
    const char* refusal;  // what the till that comes second is told
};

class ReceiptStoreSoldOnceTest : public ReceiptStoreTest, public ::testing::WithParamInterface<SoldOnceCase> { };

TEST_P(ReceiptStoreSoldOnceTest, TwoTillsSellingOneRecallAtOnceSellItOnce)
{
    const SoldOnceCase& c = GetParam();
    constexpr int Rounds = 20;
    std::vector<std::unique_ptr<QProcess>> tills;
    ASSERT_NO_FATAL_FAILURE(StartRaceTills(tills, "SoldOnceRaceChild", {"", ""}));
    int soldTwice = 0;
    QStringList refusals;
    for (int round = 1; round <= Rounds; ++round) {
        const QString key
            = c.kind == QLatin1String("park") ? QStringLiteral("P%1").arg(round) : QString::number(5000 + round);
        if (c.kind == QLatin1String("park"))
            dmdPrj->connDB.execute(QStringLiteral("INSERT INTO TBL_ADISYON_BEKLETME (ISLEMKODU, BARKOD, MIKTAR) "
                                                  "VALUES ('%1', '1', 1)")
                                       .arg(key));
        else
            dmdPrj->connDB.execute(
                QStringLiteral("INSERT INTO TBL_SIPARIS_PLATFORM_MAIN (ID, PLATFORM) VALUES (%1, 'YEMEKSEPETI')")
                    .arg(key));
        // Who hears first changes by round.
        QProcess& first = *tills[size_t(round % 2)];
        QProcess& other = *tills[size_t(1 - round % 2)];
        const QByteArray turn = QStringLiteral("%1 %2\n").arg(QString::fromLatin1(c.kind), key).toLatin1();
        const QStringList got = HandRound(first, other, turn, turn);
        ASSERT_EQ(got.count("sold") + got.filter(QRegularExpression("^refused ")).size(), 2)
            << "round " << round << ": " << got.join(" / ").toStdString();
        soldTwice += got.count("sold") == 2;
        EXPECT_EQ(got.count("sold"), 1) << "round " << round << ": " << got.join(" / ").toStdString();
        refusals << got.filter(QRegularExpression("^refused "));
    }
    EndRaceTills(tills);
    EXPECT_EQ(soldTwice, 0);
    EXPECT_EQ(Count("TBL_POS_FIS_MAIN"), Rounds);
    EXPECT_EQ(Count("TBL_ADISYON_BEKLETME"), 0);
    if (c.kind == QLatin1String("order")) {
        EXPECT_EQ(Rows("SELECT COUNT(*) FROM TBL_SIPARIS_PLATFORM_MAIN M WHERE M.POSFISID IN "
                       "(SELECT ID FROM TBL_POS_FIS_MAIN)"),
                  QStringList {QString::number(Rounds)});
    }
    for (const QString& refusal : refusals)
        EXPECT_TRUE(refusal.startsWith("refused " + QString::fromUtf8(c.refusal))) << refusal.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Recall, ReceiptStoreSoldOnceTest,
                         ::testing::Values(SoldOnceCase {"ParkedReceipt", "park", "Bu bekletme başka bir kasada"},
                                           SoldOnceCase {"OnlineOrder", "order", "SİPARİŞ DAHA ÖNCE SATILMIŞ : "}),
                         [](const auto& info) { return std::string(info.param.name); });

// Storing the recalled receipt is not the only way its parked rows go: parking it again or
// saving it as a table bill removes them too. Each of the three, finding the rows gone because
// another till took that receipt, refuses and writes nothing of its own.
TEST_F(ReceiptStoreTest, WhatARecalledParkedReceiptBecomesIsRefusedOnceAnotherTillTookItsRows)
{
    const auto parkedElsewhereAndTaken = [] {
        dmdPrj->connDB.execute("INSERT INTO TBL_ADISYON_BEKLETME (ISLEMKODU, BARKOD, MIKTAR) VALUES ('ESKI', '1', 1)");
        return OtherTillModule(dmdPrj->connDB.connectionString()).Run([] { return DeleteBekletme("ESKI"); });
    };
    {
        SCOPED_TRACE("stored as a receipt");
        ASSERT_TRUE(parkedElsewhereAndTaken());
        ringPaidReceipt();
        input.AktifBekletmeKodu = "ESKI";
        const TReceiptStoreResult result = save();
        EXPECT_EQ(result.FisID, 0);
        EXPECT_EQ(result.Mesaj, "Bu bekletme başka bir kasada kapatıldı.");
        EXPECT_EQ(Count("TBL_POS_FIS_MAIN"), 0);
    }
    {
        SCOPED_TRACE("parked again");
        ASSERT_TRUE(parkedElsewhereAndTaken());
        const TBekletmeSave save = SaveBekletmeLines({{"1", Currency(1), Currency(1)}}, QString(), "ESKI");
        EXPECT_EQ(save.Outcome, TBekletmeSave::Failed);
        EXPECT_EQ(save.Hata, "Bu bekletme başka bir kasada kapatıldı.");
        EXPECT_EQ(Count("TBL_ADISYON_BEKLETME"), 0);
    }
    {
        SCOPED_TRACE("saved as a table bill");
        ASSERT_TRUE(parkedElsewhereAndTaken());
        dmdPrj->connDB.execute("INSERT INTO TBL_ADISYON_BOLUM (ID, BOLUMADI) VALUES (1, 'SALON')");
        dmdPrj->connDB.execute("INSERT INTO TBL_ADISYON_MASA (ID, BOLUMID, MASANO, MASAADI, BUTTONNAME) "
                               "VALUES (1, 1, 1, 'M1', 'btnMasa1')");
        TMasa masa;
        masa.SetID(1);
        const TAdisyon adisyon(masa, "", "", "", "", "", "", "", "", 0.0, 1, QDateTime(), QDateTime(), 0, false,
                               Currency());
        TFis bill;
        bill.AddRow(Satis("CAY", "1", "10", 10));
        const TAdisyonKayitSonucu sonuc = SaveAdisyonToDb(bill, adisyon, {false, 1, "7", "Kasiyer", "ESKI"});
        EXPECT_EQ(sonuc.AdisyonID, 0);
        EXPECT_EQ(sonuc.HataAdimi, TAdisyonKayitAdimi::Bekletme);
        EXPECT_EQ(sonuc.Hata, "Bu bekletme başka bir kasada kapatıldı.");
        EXPECT_EQ(Count("TBL_ADISYON_MAIN"), 0);
        EXPECT_EQ(Count("TBL_ADISYON_DETAY"), 0);
    }
}

// Two tills of one branch, each with its counters in its own settings file, store e-archive
// receipts in turn with the same series, as two tills set up alike do: neither draws a number
// the other has stored, and each counter moves on past the other's numbers.
TEST_F(ReceiptStoreTest, TwoTillsWithOneSeriesNeverDrawANumberTheOtherStored)
{
    useEArchive("ABC");
    const QString onek = "ABC" + QString::number(GetServerDate().date().year());
    const QString connection = dmdPrj->connDB.connectionString();
    const QTemporaryDir otherFolder;
    IniWrite(otherFolder.filePath("Zentoria.ini"), "SETTINGS", "CONNSTR", connection);
    IniWrite(otherFolder.filePath("Zentoria.ini"), "SETTINGS", "KASANO", "2");
    const auto storeOnOtherTill = [&] {
        const QByteArray ownHome = qgetenv("ZENTORIA_HOME");
        qputenv("ZENTORIA_HOME", otherFolder.path().toLocal8Bit());
        const auto backHome = qScopeGuard([&] { qputenv("ZENTORIA_HOME", ownHome); });
        return OtherTillModule(connection).Run([&] {
            RecordingListView otherView;
            TFis otherFis(&otherView);
            otherFis.AddRow(Satis("KOLA", "1", "10", 10));
            otherFis.AddRow(new TOdemeRow(0, M("10"), Currency(), {}, {}, {}, Currency(), Currency()));
            FakeWriter otherWriter;
            const TReceiptStoreResult result = ReceiptStore(otherFis, input, otherWriter.writer()).SaveFis();
            EXPECT_GT(result.FisID, 0) << result.Mesaj.toStdString();
            return otherWriter.numbers.value(0) + " " + ReadIniValue("EARCHIVE", arsivKey());
        });
    };
    const auto storeHere = [&] {
        fis = std::make_unique<TFis>(&view);
        ringPaidReceipt();
        const TReceiptStoreResult result = save();
        EXPECT_GT(result.FisID, 0) << result.Mesaj.toStdString();
        return writer.numbers.last() + " " + ReadIniValue("EARCHIVE", arsivKey());
    };

    EXPECT_EQ(storeHere(), onek + "000000001 1");
    EXPECT_EQ(storeOnOtherTill(), onek + "000000002 2");
    EXPECT_EQ(storeOnOtherTill(), onek + "000000003 3");
    EXPECT_EQ(storeHere(), onek + "000000004 4");
    EXPECT_EQ(Rows("SELECT COUNT(DISTINCT EFATURAKODU), COUNT(*) FROM TBL_POS_FIS_MAIN"), QStringList {"4|4"});
}

// The highest stored number of a series and year counts, not that of another series or year or
// a number of another length, and a lowercase series stored by hand is the same series.
TEST_F(ReceiptStoreTest, TheStoredNumberReadIsThatOfTheSeriesAndYear)
{
    const struct {
        const char* name;
        const char* codes;  // the e-document numbers stored, comma-separated
        qint64 last;
    } cases[] = {
        {"None", "", 0},
        {"Highest", "ABC2026000000007,ABC2026000000012,ABC2026000000009", 12},
        {"OtherSeries", "ABD2026000000050,ABB2026000000060,ABC2026000000003", 3},
        {"OtherYear", "ABC2025000000070,ABC2027000000001", 0},
        {"OtherLength", "ABC20260000000990,ABC202600000099,ABC2026000000004", 4},
        {"Lowercase", "abc2026000000021", 21},
    };
    const auto exec = [](const QString& Sql) {
        db::TQuery query(dmdPrj->connDB);
        query.setSQL(Sql);
        query.execSQL();
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        exec("DELETE FROM TBL_POS_FIS_MAIN");
        int id = 0;
        for (const QString& code : QString::fromLatin1(c.codes).split(u',', Qt::SkipEmptyParts))
            exec(QStringLiteral("INSERT INTO TBL_POS_FIS_MAIN (ID, KASANO, TARIH, TIP, EFATURAKODU) "
                                "VALUES (%1, 1, GETDATE(), 0, '%2')")
                     .arg(++id)
                     .arg(code));
        EXPECT_EQ(SonKayitliEBelgeNo("ABC", 2026), c.last);
    }
}
