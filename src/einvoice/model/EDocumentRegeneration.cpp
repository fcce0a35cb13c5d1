#include "einvoice/model/EDocumentRegeneration.h"

#include "einvoice/model/XmlHandOver.h"

#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"

namespace {

constexpr int ServeEventsEvery = 10;
constexpr int ClosingMessageMs = 2000;

// The writer as the rebuild reaches it: the screen's dialog and alert, and no new number, as a
// rebuilt document keeps the one its customer was given.
class RebuildForm : public IEDocumentForm {
public:
    explicit RebuildForm(IEInvoiceScreen& Screen)
        : m_screen(Screen)
    {
    }
    void ShowErrorDialog(const QString& Text) override { m_screen.ShowErrorDialog(Text); }
    void ShowErrorAlert(const QString& Text, const std::exception* Error) override
    {
        m_screen.ShowErrorAlert(Text, Error);
    }
    QString GetEBelgeNo(EBelgeKind) override { return QString(); }

private:
    IEInvoiceScreen& m_screen;
};

// "4 / 12" and the document code on line 1, the document's date on line 2.
void ShowProgress(IEInvoiceScreen& Screen, int N, int Total, const StoredEDocumentHeader& Header)
{
    const QString counter = QString::number(N) + QStringLiteral(" / ") + QString::number(Total);
    const QString tarih = FormatDateTimeTr(Header.Tarih).replace(u' ', QStringLiteral("  "));
    Screen.ShowMyMessage(PadRightSpace(counter, 13) + PadLeftSpace(Header.BelgeKodu, 7), PadLeftSpace(tarih, 20));
}

}  // namespace

EDocumentRegeneration::EDocumentRegeneration(db::TDbConnection& Connection, IEDocumentWriter& Writer,
                                             const EDocumentSettings& Settings, IEInvoiceScreen& Screen)
    : m_connection(Connection)
    , m_writer(Writer)
    , m_settings(Settings)
    , m_screen(Screen)
{
}

bool EDocumentRegeneration::Rebuild(const StoredEDocumentHeader& Header)
{
    const std::unique_ptr<TFis> fis = RebuildStoredFis(m_connection, Header);
    if (fis->Rows().isEmpty()) {
        m_screen.ShowErrorDialog(
            Header.BelgeKodu + QStringLiteral(" Kodlu Belgeye Ait Kalemler Yüklenemediği İçin XML Oluşturulamadı.!"));
        return false;
    }
    EDocumentTill till = EDocumentTill::Read(m_connection, m_settings, Header.Fis.KasiyerAdi);
    till.KasaNo = Header.KasaNo;
    RebuildForm form(m_screen);
    return m_writer.CreateEFaturaXML(*fis, Header.Tarih, till, form).Ok;
}

EDocumentRegenerationResult EDocumentRegeneration::EArsivDosyaOlustur(int FisID, QDate IlkTarih, QDate SonTarih)
{
    EDocumentRegenerationResult result;
    try {
        const std::vector<StoredEDocumentHeader> headers = FisID > 0
            ? ReadStoredEDocuments(m_connection, FisID)
            : ReadStoredEDocuments(m_connection, IlkTarih, SonTarih);
        result.Documents = int(headers.size());
        int n = 1;
        for (const StoredEDocumentHeader& header : headers) {
            ShowProgress(m_screen, n, result.Documents, header);
            if (++n % ServeEventsEvery == 0)
                m_screen.ServeEvents();
            if (header.HasEDocument() && Rebuild(header))
                ++result.Written;
        }
        HandOverXmlFiles(ReadIniValue("EARCHIVE", "XMLPATH"));
    } catch (...) {
        m_screen.Clear();
        throw;
    }
    m_screen.Clear();
    if (result.Documents == 0)
        m_screen.ShowMyMessage(QStringLiteral("  BELİRTİLEN TARİH  "), QStringLiteral("ARALIĞINDA KAYIT YOK"));
    else
        m_screen.ShowMyMessage(QStringLiteral(" E-ARSIV  DOSYALARI "), QStringLiteral("     OLUŞTURULDU    "));
    TimeService::Delay(ClosingMessageMs);
    return result;
}
