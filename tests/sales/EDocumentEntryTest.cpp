// The sales form's entry to the e-document writer: the current receipt, the settings panel's
// values as they stand, and the form's own number, dialog and alert.
#include "SalesFormSupport.h"

#include "sales/forms/SettingsPanel.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"

#include <QLineEdit>

namespace {

class RecordingWriter : public IEDocumentWriter {
public:
    EDocumentResult CreateEFaturaXML(TFis& Fis, const QDateTime& Tarih, const EDocumentSettings& Settings,
                                     IEDocumentForm& Form) override
    {
        receipt = &Fis;
        tarih = Tarih;
        settings = Settings;
        number = Form.GetEBelgeNo(Fis);
        EDocumentResult result;
        result.Ok = true;
        result.Path = "XML/" + number + ".xml";
        return result;
    }

    TFis* receipt = nullptr;
    QDateTime tarih;
    EDocumentSettings settings;
    QString number;
};

class EDocumentEntryTest : public SalesFormTest {
protected:
    TfrmMain& makeFormWith(IEDocumentWriter* writer)
    {
        TSalesFormServices seams = services.services();
        seams.EDocumentWriter = writer;
        form = std::make_unique<TfrmMain>(seams);
        return *form;
    }
    QLineEdit* Edit(const char* name)
    {
        return qobject_cast<QLineEdit*>(form->findChild<SettingsPanel*>("pnlSettings")->control(name));
    }
};

}  // namespace

TEST_F(EDocumentEntryTest, HandsTheReceiptAndThePanelsValuesToTheWriter)
{
    RecordingWriter writer;
    TfrmMain& f = makeFormWith(&writer);
    Edit("edtVkn")->setText("1234567890");
    Edit("edtFirmaAdi")->setText("Kelvora Gıda");
    Edit("edtArsivSeri")->setText("ZEN");
    SettingsCombo(f, "cbxEntegrator")->setCurrentIndex(4);
    SettingsCheck(f, "chkEArsiv")->setChecked(true);
    const QString year = QString::number(GetServerDate().date().year());
    WriteIniValue("EARCHIVE", "ARSIV_" + year, "41");

    const QDateTime tarih(QDate(2025, 7, 2), QTime(14, 5, 9));
    const EDocumentResult result = f.CreateEFaturaXML(tarih);
    EXPECT_TRUE(result.Ok);
    EXPECT_EQ(writer.receipt, Fis.get());
    EXPECT_EQ(writer.tarih, tarih);
    EXPECT_EQ(writer.settings.VergiNo, "1234567890");
    EXPECT_EQ(writer.settings.FirmaAdi, "Kelvora Gıda");
    EXPECT_EQ(writer.settings.Entegrator, 4);
    EXPECT_TRUE(writer.settings.EArsivXmlOlusmasin);
    EXPECT_FALSE(writer.settings.EFaturaXmlOlusmasin);
    EXPECT_EQ(writer.number, "ZEN" + year + "000000042");
    EXPECT_EQ(result.Path, "XML/ZEN" + year + "000000042.xml");
}

TEST_F(EDocumentEntryTest, WithoutAWriterNothingIsWritten)
{
    EXPECT_FALSE(makeFormWith(nullptr).CreateEFaturaXML(QDateTime::currentDateTime()).Ok);
}
