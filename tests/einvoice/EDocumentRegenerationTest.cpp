// Rebuilding the e-documents of stored receipts: receipts stored by the store step come back as
// the same documents, the documents without a number or amount are skipped, the progress and
// closing lines, the hand-over to the integrator's folder, and a run that fails half-way.
#include "EDocumentSupport.h"
#include "EInvoiceScreenRecorder.h"

#include "einvoice/model/EDocumentRegeneration.h"

#include "sales/model/payment/ReceiptStore.h"

#include "core/data/untDbHelpers.h"
#include "platform/AppDir.h"
#include "platform/TimeService.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

QByteArray FileBytes(const QString& Path)
{
    QFile file(Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QStringList Files(const QString& Folder) { return QDir(Folder).entryList(QDir::Files, QDir::Name); }

class EDocumentRegenerationTest : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        TimeService::SetTimeScale(0.0);
        settings = Seller();
        settings.ArsivSeri = "ZEA";
    }
    void TearDown() override
    {
        TimeService::SetTimeScale(1.0);
        DbTest::TearDown();
    }

    // A new receipt as the sales screen rings it up.
    TFis& NewFis(const char* belgeKodu)
    {
        fis = std::make_unique<TFis>(&view);
        fis->SetBelgeKodu(QString::fromUtf8(belgeKodu));
        fis->SetKasiyerKodu("7");
        fis->SetKasiyerAdi(kasiyerAdi);
        return *fis;
    }
    // Paid exactly in cash and stored through the store step with the real writer.
    int Store()
    {
        fis->AddRow(new TOdemeRow(0, fis->AraToplam(), Currency(), {}, {}, {}, Currency(), Currency()));
        TReceiptStoreInput input;
        input.EBelge = settings;
        input.KasiyerKodu = "7";
        input.KasiyerAdi = kasiyerAdi;
        EDocumentWriter writer;
        ReceiptStore store(*fis, input, [&](const TFis& Fis, const QDateTime& Tarih, const EDocumentTill& Till) {
            return writer.CreateEFaturaXML(Fis, Tarih, Till, form);
        });
        const TReceiptStoreResult result = store.SaveFis();
        EXPECT_TRUE(result.Stored()) << result.Hata.toStdString() << result.Mesaj.toStdString();
        return result.FisID;
    }
    int StoreOneLine(const char* belgeKodu)
    {
        NewFis(belgeKodu).AddRow(Satis("LAHMACUN", "2", "45", 10));
        return Store();
    }
    EDocumentRegenerationResult Rebuild(int FisID = 0)
    {
        EDocumentWriter writer;
        EDocumentRegeneration regeneration(dmdPrj->connDB, writer, settings, screen);
        return regeneration.EArsivDosyaOlustur(FisID, Today(), Today());
    }
    static QDate Today() { return GetServerDate().date(); }
    void Sql(const QString& Text) { dmdPrj->connDB.execute(Text); }
    QString Xml() const { return AppFile("XML"); }
    void EmptyXml() const
    {
        for (const QString& name : Files(Xml()))
            QFile::remove(Xml() + u'/' + name);
    }

    EDocumentSettings settings;
    QString kasiyerAdi = QStringLiteral("Ali Kasa");
    RecordingListView view;
    std::unique_ptr<TFis> fis;
    RecordingForm form;
    EInvoiceScreenRecorder screen;
};

}  // namespace

// What the customer was given is what the rebuild writes: line discount, option, half portion,
// a voided bill line and a receipt discount, stored by the store step and rebuilt from the rows.
TEST_F(EDocumentRegenerationTest, RebuildsTheDocumentsTheStoreWrote)
{
    TFis& first = NewFis("000101");
    TSatisRow* cay = Satis("ÇAY", "3", "4", 10, 1);
    first.AddRow(cay);
    ASSERT_TRUE(first.addLineDiscount(cay, new TIndirimRow(cay, "02", false, 0, M("-2"))));
    TSatisRow* tost = Satis("TOST", "2", "15", 10, 2);
    first.AddRow(tost);
    auto* kasar = new TOzellikRow(tost, 41, "KAŞARLI", 2.5, 5.0, false);
    tost->AddOzellik(kasar);
    first.AddRow(kasar);
    TSatisRow* ayran = Satis("AYRAN", "1", "7.5", 10, 3);
    ayran->SetID(55);
    first.AddRow(ayran);
    ayran->SetIsIptal(true);
    first.applySubtotal();
    first.AddRow(new TIndirimRow(nullptr, "06", true, 0, M("-3")));
    Store();

    TFis& second = NewFis("000102");
    TSatisRow* pilav = Satis("PİLAV", "1", "20", 10, 4);
    second.AddRow(pilav);
    pilav->SetPorsiyon(M("0.5"));
    Store();

    const QStringList written = Files(Xml());
    ASSERT_EQ(written.size(), 2);
    QList<QByteArray> originals;
    for (const QString& name : written)
        originals << FileBytes(Xml() + u'/' + name);
    EmptyXml();

    const EDocumentRegenerationResult result = Rebuild();

    EXPECT_EQ(result.Documents, 2);
    EXPECT_EQ(result.Written, 2);
    ASSERT_EQ(Files(Xml()), written);
    for (int i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(written[i].toStdString());
        const QString path = Xml() + u'/' + written[i];
        EXPECT_EQ(WithoutIssueTime(FileBytes(path)), WithoutIssueTime(originals[i]));
        EXPECT_EQ(UblFile(path).SchemaErrors(settings), "");
    }
    EXPECT_TRUE(screen.dialogs.isEmpty());
    EXPECT_TRUE(form.dialogs.isEmpty());
}

// The store writes a void as the line followed by its negated copy: the line goes out void,
// never as a live line of a negative amount; a part void lowers the quantity once.
TEST_F(EDocumentRegenerationTest, AVoidTakesItsQuantityOffTheLineOnce)
{
    NewFis("000201");
    TSatisRow* ayran = Satis("AYRAN", "3", "5", 10, 3);
    ayran->SetID(55);
    fis->AddRow(ayran);
    fis->AddRow(Satis("SU", "1", "2", 10, 4));
    ayran->SetIsIptal(true);
    const int id = Store();

    const auto full = RebuildStoredFis(dmdPrj->connDB, ReadStoredEDocuments(dmdPrj->connDB, id).at(0));
    ASSERT_EQ(full->SatisRows().size(), 1);
    EXPECT_EQ(full->ToplamTutar(), M("2"));

    Sql("UPDATE TBL_POS_FIS_DETAY SET MIKTAR = -1, PORSIYON = -1, TUTAR = -5 WHERE TIP = 'IPT'");
    const auto part = RebuildStoredFis(dmdPrj->connDB, ReadStoredEDocuments(dmdPrj->connDB, id).at(0));
    ASSERT_EQ(part->SatisRows().size(), 2);
    EXPECT_EQ(part->SatisRows().at(0)->Miktar(), M("2"));
    EXPECT_EQ(part->ToplamTutar(), M("12"));
}

// Twelve stored receipts: three never got a number, two were voided (amount 0).
TEST_F(EDocumentRegenerationTest, WritesOnlyTheDocumentsWithANumberAndAnAmount)
{
    QList<int> ids;
    for (int i = 1; i <= 12; ++i)
        ids << StoreOneLine(QStringLiteral("%1").arg(300 + i, 6, 10, QChar(u'0')).toUtf8().constData());
    Sql(QStringLiteral("UPDATE TBL_POS_FIS_MAIN SET EFATURAKODU = '' WHERE ID IN (%1, %2, %3)")
            .arg(ids[0])
            .arg(ids[5])
            .arg(ids[11]));
    Sql(QStringLiteral("UPDATE TBL_POS_FIS_MAIN SET TUTAR = 0 WHERE ID IN (%1, %2)").arg(ids[2]).arg(ids[7]));
    EmptyXml();

    const EDocumentRegenerationResult result = Rebuild();

    EXPECT_EQ(result.Documents, 12);
    EXPECT_EQ(result.Written, 7);
    EXPECT_EQ(Files(Xml()).size(), 7);
    ASSERT_EQ(screen.messages.size(), 13);
    EXPECT_TRUE(screen.messages[3].startsWith("4 / 12        000304|")) << screen.messages[3].toStdString();
    EXPECT_EQ(screen.messages[3].section(u'|', 1).size(), 20);
    EXPECT_EQ(screen.messages.last(), " E-ARSIV  DOSYALARI |     OLUŞTURULDU    ");
    EXPECT_EQ(screen.eventTurns, 1);
    EXPECT_EQ(screen.clears, 1);
}

TEST_F(EDocumentRegenerationTest, OneDocumentByItsId)
{
    StoreOneLine("000401");
    const int id = StoreOneLine("000402");
    EmptyXml();

    EXPECT_EQ(Rebuild(id).Written, 1);
    ASSERT_EQ(screen.messages.size(), 2);
    EXPECT_TRUE(screen.messages[0].startsWith("1 / 1         000402|"));
}

TEST_F(EDocumentRegenerationTest, AnEmptyRangeSaysSoAndWritesNothing)
{
    const EDocumentRegenerationResult result = Rebuild();

    EXPECT_EQ(result.Documents, 0);
    EXPECT_EQ(screen.messages, QStringList({"  BELİRTİLEN TARİH  |ARALIĞINDA KAYIT YOK"}));
    EXPECT_EQ(screen.clears, 1);
    EXPECT_TRUE(Files(Xml()).isEmpty());
}

TEST_F(EDocumentRegenerationTest, ADocumentWithoutRowsGetsTheDialogAndTheRunGoesOn)
{
    const int empty = StoreOneLine("000501");
    StoreOneLine("000502");
    Sql(QStringLiteral("DELETE FROM TBL_POS_FIS_DETAY WHERE FISID = %1").arg(empty));
    Sql(QStringLiteral("DELETE FROM TBL_POS_FIS_ODEME WHERE FISID = %1").arg(empty));
    EmptyXml();

    EXPECT_EQ(Rebuild().Written, 1);
    EXPECT_EQ(screen.dialogs,
              QStringList({"000501 Kodlu Belgeye Ait Kalemler Yüklenemediği İçin XML Oluşturulamadı.!"}));
}

// A database error ends the run; the screen still gets its empty receipt.
TEST_F(EDocumentRegenerationTest, ADatabaseErrorEndsTheRunWithAnEmptyReceipt)
{
    StoreOneLine("000601");
    Sql("ALTER TABLE TBL_POS_FIS_ODEME RENAME TO TBL_POS_FIS_ODEME_GONE");

    EXPECT_THROW(Rebuild(), std::exception);
    EXPECT_EQ(screen.clears, 1);
    EXPECT_FALSE(screen.messages.last().contains("OLUŞTURULDU"));
}

// Copied files move to "SEND"; a file whose name a folder takes in the pick-up folder stays.
TEST_F(EDocumentRegenerationTest, HandsTheFilesOverAndKeepsOneThatDidNotArrive)
{
    StoreOneLine("000701");
    StoreOneLine("000702");
    const QStringList names = Files(Xml());
    ASSERT_EQ(names.size(), 2);
    EmptyXml();
    QTemporaryDir share;
    QDir(share.path()).mkdir(names[1]);
    IniWrite(app->file("Zentoria.ini"), "EARCHIVE", "XMLPATH", share.path() + u'/');

    Rebuild();

    EXPECT_EQ(Files(share.path()), QStringList({names[0]}));
    EXPECT_EQ(Files(AppFile("SEND")), QStringList({names[0]}));
    EXPECT_EQ(Files(Xml()), QStringList({names[1]}));
}

// Rebuilt on another till: the document still names the till and cashier it was stored with.
TEST_F(EDocumentRegenerationTest, ARebuiltDocumentKeepsItsOwnTillAndCashier)
{
    StoreOneLine("000801");
    const QString name = Files(Xml()).value(0);
    EmptyXml();
    IniWrite(app->file("Zentoria.ini"), "SETTINGS", "KASANO", "9");

    Rebuild();

    const QStringList notes = UblFile(Xml() + u'/' + name).Values("/inv:Invoice/cbc:Note");
    EXPECT_TRUE(notes.contains("KASA NO : 001 / KASİYER : Ali Kasa")) << notes.join(" / ").toStdString();
}
