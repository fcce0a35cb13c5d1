// The sales form's entry to the e-document writer: the current receipt, the settings panel's
// values as they stand, the till and the cashier, the form's own number, dialog and alert, and
// the writer's customer corrections taken over onto the receipt.
#include "SalesFormSupport.h"

#include "sales/model/receipt/untFis.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"

#include <QLineEdit>

namespace {

// Fake writer that records what the form hands over and answers with a success built from the
// number it drew. It keeps only a pointer to the receipt, so that pointer is valid only while the
// form's receipt lives.
class RecordingWriter : public IEDocumentWriter {
public:
    EDocumentResult CreateEFaturaXML(const TFis& Fis, const QDateTime& Tarih, const EDocumentTill& Till,
                                     IEDocumentForm& Form) override
    {
        receipt = &Fis;
        tarih = Tarih;
        settings = Till.Settings;
        // Packs till number, cashier name and a connection marker into one string. The marker is
        // 'B' only when the till's connection is the data module's connDB object itself, compared
        // by address, so a copy would give '?'. Example: "3|Kemal Aksoy|B".
        till = Till.KasaNo + u'|' + Till.KasiyerAdi + u'|' + (&Till.Connection == &dmdPrj->connDB ? u'B' : u'?');
        // The number is drawn through the form's own GetEBelgeNo for the receipt's kind, so the
        // test sees the form's numbering and not the writer's.
        number = Form.GetEBelgeNo(EBelgeKindOf(Fis));
        EDocumentResult result;
        result.Ok = true;
        result.Path = "XML/" + number + ".xml";
        // The customer starts from the receipt and gets the drawn number as its code, so the test
        // can check that the form copies that code back onto the receipt.
        result.Customer = EDocumentCustomer::Of(Fis);
        result.Customer->EFaturaKodu = number;
        return result;
    }

    const TFis* receipt = nullptr;
    QDateTime tarih;
    EDocumentSettings settings;
    QString till;
    QString number;
};

class EDocumentEntryTest : public SalesFormTest {
protected:
    // Copies the fixture's services and swaps in the given writer, which may be null. Each call
    // replaces the fixture's form.
    TfrmMain& makeFormWith(IEDocumentWriter* writer)
    {
        TSalesFormServices seams = services.services();
        seams.EDocumentWriter = writer;
        form = std::make_unique<TfrmMain>(seams);
        return *form;
    }
};

}  // namespace

TEST_F(EDocumentEntryTest, HandsTheReceiptAndTheSavedSettingsToTheWriter)
{
    RecordingWriter writer;
    TfrmMain& f = makeFormWith(&writer);
    SettingsText(f, "edtVergiNo")->setText("1234567890");
    SettingsText(f, "edtFirmaAdi")->setText("Kelvora Gıda");
    SettingsText(f, "edtEArsivSeri")->setText("ZEN");
    SettingsCombo(f, "cbxEntegrator")->setCurrentIndex(4);
    SettingsCheck(f, "chkEArsiv")->setChecked(true);
    const QString year = QString::number(GetServerDate().date().year());
    // The stored e-archive counter for the server's year is 41. Drawing adds one without storing
    // it, so the expected number ends in 42, padded to nine digits.
    WriteIniValue("EARCHIVE", "ARSIV_" + year, "41");
    WriteIniValue("SETTINGS", "KASANO", "3");

    const QDateTime tarih(QDate(2025, 7, 2), QTime(14, 5, 9));
    const EDocumentResult result = f.CreateEFaturaXML(tarih);
    EXPECT_TRUE(result.Ok);
    EXPECT_EQ(writer.receipt, ScreenFis());
    EXPECT_EQ(writer.tarih, tarih);
    EXPECT_EQ(writer.settings.VergiNo, "1234567890");
    EXPECT_EQ(writer.settings.FirmaAdi, "Kelvora Gıda");
    EXPECT_EQ(writer.settings.Entegrator, 4);
    EXPECT_TRUE(writer.settings.EArsivXmlOlusmasin);
    EXPECT_FALSE(writer.settings.EFaturaXmlOlusmasin);
    EXPECT_EQ(writer.till, "3|Kemal Aksoy|B");
    EXPECT_EQ(writer.number, "ZEN" + year + "000000042");
    EXPECT_EQ(result.Path, "XML/ZEN" + year + "000000042.xml");
    EXPECT_EQ(ScreenFis()->EFaturaKodu(), writer.number);
}

// With no writer the form reports failure rather than writing anything.
TEST_F(EDocumentEntryTest, WithoutAWriterNothingIsWritten)
{
    EXPECT_FALSE(makeFormWith(nullptr).CreateEFaturaXML(QDateTime::currentDateTime()).Ok);
}
