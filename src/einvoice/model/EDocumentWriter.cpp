#include "einvoice/model/EDocumentWriter.h"

#include "einvoice/model/InvoiceHeader.h"
#include "einvoice/model/InvoiceParties.h"
#include "einvoice/model/InvoiceTotals.h"

#include <algorithm>

namespace {

constexpr int EBelgeNoLength = 16;

// Asks the database whether the address is well formed; errors pass to the caller.
bool IsValidEmail(db::TDbConnection& Connection, const QString& Address)
{
    db::TQuery query(Connection);
    query.setSQL(QStringLiteral("SELECT dbo.CHECKEMAILFORMAT(@EPOSTA) AS ISVALID"));
    query.addParam(QStringLiteral("@EPOSTA"), Address);
    query.open();
    return !query.isEmpty() && query.fieldByName(QStringLiteral("ISVALID")).asBoolean();
}

// VERGIDAIRESI of the first customer card whose column holds Value; "" when none.
QString VergiDairesiBy(db::TDbConnection& Connection, const QString& Column, const QString& Value)
{
    db::TQuery query(Connection);
    query.setSQL(QStringLiteral("SELECT VERGIDAIRESI FROM TBL_CARI_MAIN WITH (NOLOCK) WHERE %1 = @DEGER").arg(Column));
    query.addParam(QStringLiteral("@DEGER"), Value);
    query.open();
    return query.isEmpty() ? QString() : query.fieldByName(QStringLiteral("VERGIDAIRESI")).asString();
}

void ReadVergiDairesi(db::TDbConnection& Connection, const TFis& Fis, EDocumentCustomer& Customer)
{
    Customer.MusteriAdresi.clear();
    Customer.VergiDairesi.clear();
    if (!Fis.MusteriKodu().isEmpty())
        Customer.VergiDairesi = VergiDairesiBy(Connection, QStringLiteral("CARIKODU"), Fis.MusteriKodu());
    if (!Customer.VKN.isEmpty() && Customer.VKN != NihaiTuketiciVKN && Customer.VergiDairesi.isEmpty())
        Customer.VergiDairesi = VergiDairesiBy(Connection, QStringLiteral("VERGINO"), Customer.VKN);
}

// A tax number of 10 digits or an identity number of 11: what the revenue administration takes
// as a buyer's identification.
bool IsVknOrTckn(const QString& Number)
{
    if (Number.size() != 10 && Number.size() != 11)
        return false;
    return std::all_of(Number.begin(), Number.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool SaveSwitchedOff(const EDocumentCustomer& Customer, const EDocumentSettings& Settings)
{
    return Customer.IsEFatura ? Settings.EFaturaXmlOlusmasin : Settings.EArsivXmlOlusmasin;
}

}  // namespace

EDocumentWriter::EDocumentWriter(EDocumentFile File)
    : m_file(std::move(File))
{
}

EDocumentResult EDocumentWriter::CreateEFaturaXML(const TFis& Fis, const QDateTime& Tarih, const EDocumentTill& Till,
                                                  IEDocumentForm& Form)
{
    EDocumentResult result;
    result.Kind = EBelgeKindOf(Fis);
    if (Fis.BelgeTipi() == -1 || Fis.BelgeTipi() == -2) {
        result.Ok = true;
        return result;
    }
    EDocumentCustomer& customer = result.Customer.emplace(EDocumentCustomer::Of(Fis));
    // Names and numbers typed, pasted or imported bring blanks and line breaks with them, which
    // would count as letters of the name and digits of the number.
    customer.MusteriAdi = customer.MusteriAdi.simplified();
    customer.VKN = customer.VKN.trimmed();
    // A number the revenue administration takes for no one's would have the document refused:
    // the receipt goes to the unnamed consumer, as the sale takes such a number on a receipt,
    // and an e-invoice is refused below.
    if (!customer.VKN.isEmpty() && !IsVknOrTckn(customer.VKN))
        customer.VKN = NihaiTuketiciVKN;
    if (customer.MusteriAdi.size() < 3) {
        customer.VKN = NihaiTuketiciVKN;
        customer.MusteriAdi = QStringLiteral("Nihai Tüketici");
        customer.IsEFatura = false;
    }
    if (customer.VKN == NihaiTuketiciVKN && customer.IsEFatura) {
        Form.ShowErrorDialog(QStringLiteral("Lütfen Müşteriyi Tekrar Seçiniz"));
        return result;
    }
    if (customer.EFaturaKodu.size() < EBelgeNoLength) {
        result.Kind = EBelgeKindOf(customer.IsEFatura, Fis.BelgeTipi());
        customer.EFaturaKodu = Form.GetEBelgeNo(result.Kind);
        if (customer.EFaturaKodu.size() < EBelgeNoLength) {
            Form.ShowErrorDialog(QStringLiteral("EFatura Kodu Alınamadı. Uygulamayı Kapatıp Açınız.!"));
            return result;
        }
    }
    if (!customer.EPostaAdresi.isEmpty() && !IsValidEmail(Till.Connection, customer.EPostaAdresi))
        customer.EPostaAdresi.clear();
    const TKDVList kdv = Fis.KDVList();
    ReadVergiDairesi(Till.Connection, Fis, customer);
    try {
        const InvoiceInput input {Fis, customer, Till, Tarih, kdv};
        ubl::UblDocument document;
        ubl::UblNode& invoice = ubl::GetInvoice(document);
        WriteInvoiceHeader(document, input);
        // The party section writes the unnamed consumer for a receipt without identity number.
        if (customer.VKN.isEmpty())
            customer.VKN = NihaiTuketiciVKN;
        WriteInvoiceParties(invoice, input);
        WriteInvoiceTotals(invoice, input);
        if (invoice.ChildrenNamed(QStringLiteral("cac:InvoiceLine")).empty()) {
            Form.ShowErrorDialog(QStringLiteral("BELGEYE AİT KALEMLER BULUNAMADI.!"));
            return result;
        }
        const EDocumentFileResult file
            = m_file.Write(document, customer.EFaturaKodu, !SaveSwitchedOff(customer, Till.Settings));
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
