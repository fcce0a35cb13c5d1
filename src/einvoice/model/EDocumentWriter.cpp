#include "einvoice/model/EDocumentWriter.h"

#include "einvoice/model/InvoiceHeader.h"
#include "einvoice/model/InvoiceParties.h"
#include "einvoice/model/InvoiceTotals.h"
#include "einvoice/model/ServerRounding.h"

#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"

namespace {

const QString NihaiTuketiciVKN = QStringLiteral("11111111111");
constexpr int EBelgeNoLength = 16;

bool IniSet(const char* Section, const char* Key) { return ReadIniValue(Section, Key).trimmed() == u"1"; }

// Asks the database whether the address is well formed; errors pass to the caller.
bool IsValidEmail(const QString& Address)
{
    db::TQuery query(dmdPrj->connDB);
    query.setSQL(QStringLiteral("SELECT dbo.CHECKEMAILFORMAT(@EPOSTA) AS ISVALID"));
    query.addParam(QStringLiteral("@EPOSTA"), Address);
    query.open();
    return !query.isEmpty() && query.fieldByName(QStringLiteral("ISVALID")).asBoolean();
}

// VERGIDAIRESI of the first customer card whose column holds Value; "" when none.
QString VergiDairesiBy(const QString& Column, const QString& Value)
{
    db::TQuery query(dmdPrj->connDB);
    query.setSQL(QStringLiteral("SELECT VERGIDAIRESI FROM TBL_CARI_MAIN WITH (NOLOCK) WHERE %1 = @DEGER").arg(Column));
    query.addParam(QStringLiteral("@DEGER"), Value);
    query.open();
    return query.isEmpty() ? QString() : query.fieldByName(QStringLiteral("VERGIDAIRESI")).asString();
}

void ReadVergiDairesi(TFis& Fis)
{
    Fis.SetMusteriAdresi(QString());
    Fis.SetVergiDairesi(QString());
    if (!Fis.MusteriKodu().isEmpty())
        Fis.SetVergiDairesi(VergiDairesiBy(QStringLiteral("CARIKODU"), Fis.MusteriKodu()));
    if (!Fis.VKN().isEmpty() && Fis.VKN() != NihaiTuketiciVKN && Fis.VergiDairesi().isEmpty())
        Fis.SetVergiDairesi(VergiDairesiBy(QStringLiteral("VERGINO"), Fis.VKN()));
}

bool SaveSwitchedOff(const TFis& Fis, const EDocumentSettings& Settings)
{
    return Fis.IsEFatura() ? Settings.EFaturaXmlOlusmasin : Settings.EArsivXmlOlusmasin;
}

}  // namespace

EDocumentWriter::EDocumentWriter(EDocumentFile File)
    : m_file(std::move(File))
{
}

EDocumentResult EDocumentWriter::CreateEFaturaXML(TFis& Fis, const QDateTime& Tarih, const EDocumentSettings& Settings,
                                                  IEDocumentForm& Form)
{
    EDocumentResult result;
    result.Kind = EBelgeKindOf(Fis);
    if (Fis.BelgeTipi() == -1 || Fis.BelgeTipi() == -2) {
        result.Ok = true;
        return result;
    }
    if (Fis.MusteriAdi().size() < 3) {
        Fis.SetVKN(NihaiTuketiciVKN);
        Fis.SetMusteriAdi(QStringLiteral("Nihai Tüketici"));
        Fis.SetIsEFatura(false);
    }
    if (Fis.VKN() == NihaiTuketiciVKN && Fis.IsEFatura()) {
        Form.ShowErrorDialog(QStringLiteral("Lütfen Müşteriyi Tekrar Seçiniz"));
        return result;
    }
    if (Fis.EFaturaKodu().size() < EBelgeNoLength) {
        result.Kind = EBelgeKindOf(Fis);
        Fis.SetEFaturaKodu(Form.GetEBelgeNo(Fis));
        if (Fis.EFaturaKodu().size() < EBelgeNoLength) {
            Form.ShowErrorDialog(QStringLiteral("EFatura Kodu Alınamadı. Uygulamayı Kapatıp Açınız.!"));
            return result;
        }
    }
    if (!Fis.EPostaAdresi().isEmpty() && !IsValidEmail(Fis.EPostaAdresi()))
        Fis.SetEPostaAdresi(QString());
    const TKDVList kdv = Fis.KDVList();
    ReadVergiDairesi(Fis);
    try {
        ServerRounding round(dmdPrj->connDB);
        const InvoiceInput input {Fis,
                                  Settings,
                                  Tarih,
                                  IniSet("EARCHIVE", "ISINTERNETSALE") || IniSet("SETTINGS", "ISINTERNETSALE"),
                                  ReadIniValue("SETTINGS", "KASANO"),
                                  AktifKasiyer.KasiyerAdi,
                                  kdv,
                                  round};
        ubl::UblDocument document;
        ubl::UblNode& invoice = ubl::GetInvoice(document);
        WriteInvoiceHeader(document, input);
        WriteInvoiceParties(invoice, input);
        WriteInvoiceTotals(invoice, input);
        if (invoice.ChildrenNamed(QStringLiteral("cac:InvoiceLine")).empty()) {
            Form.ShowErrorDialog(QStringLiteral("BELGEYE AİT KALEMLER BULUNAMADI.!"));
            return result;
        }
        const EDocumentFileResult file = m_file.Write(document, Fis.EFaturaKodu(), !SaveSwitchedOff(Fis, Settings));
        if (!file.Ok) {
            Form.ShowErrorAlert(file.Error, nullptr);
            return result;
        }
        result.Path = file.Path;
        result.Ok = true;
    } catch (const std::exception& error) {
        Form.ShowErrorAlert(QString(), &error);
    }
    return result;
}
