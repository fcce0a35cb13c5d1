/*
 * Writes the opening part of a UBL 2.1 invoice for one receipt: namespace declarations, fixed
 * header fields, notes, currency codes, line count, e-archive references and, for some
 * integrators, the signature block. WriteInvoiceHeader runs these steps in a fixed order, and the
 * integrator number from the settings drives most choices. It selects the namespace set and order,
 * whether an extension placeholder is written, which references are added and the form of the
 * payment notes. Values come from the InvoiceInput, the program ini (credit names) and, for
 * integrator 6, a freshly generated UUID.
 */
#include "einvoice/model/InvoiceHeader.h"

#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"

#include <QUuid>

namespace {

// A prefix and its URI, declared together on the document.
struct Namespace {
    const char* Prefix;
    const char* Uri;
};

constexpr Namespace Ds {"ds", "http://www.w3.org/2000/09/xmldsig#"};
constexpr Namespace Xsi {"xsi", "http://www.w3.org/2001/XMLSchema-instance"};
constexpr Namespace Qdt {"qdt", "urn:oasis:names:specification:ubl:schema:xsd:QualifiedDatatypes-2"};
constexpr Namespace Ext {"ext", "urn:oasis:names:specification:ubl:schema:xsd:CommonExtensionComponents-2"};
constexpr Namespace Udt {"udt", "urn:un:unece:uncefact:data:specification:UnqualifiedDataTypesSchemaModule:2"};
constexpr Namespace Xades {"xades", "http://uri.etsi.org/01903/v1.3.2#"};
constexpr Namespace Ubltr {"ubltr",
                           "urn:oasis:names:specification:ubl:schema:xsd:TurkishCustomizationExtensionComponents"};
constexpr Namespace Cac {"cac", "urn:oasis:names:specification:ubl:schema:xsd:CommonAggregateComponents-2"};
constexpr Namespace Cbc {"cbc", "urn:oasis:names:specification:ubl:schema:xsd:CommonBasicComponents-2"};
constexpr Namespace Ccts {"ccts", "urn:un:unece:uncefact:documentation:2"};

// Integrators 2 and 6 share one order of ten declarations, and 4 gets the same ten sorted by
// prefix. Every other number gets only cbc, cac, xades, ds and ext.
std::vector<Namespace> DeclarationsOf(int Entegrator)
{
    switch (Entegrator) {
    case 2:
    case 6: return {Ds, Xsi, Qdt, Ext, Udt, Xades, Ubltr, Cac, Cbc, Ccts};
    case 4: return {Cac, Cbc, Ccts, Ds, Ext, Qdt, Ubltr, Udt, Xades, Xsi};
    default: return {Cbc, Cac, Xades, Ds, Ext};
    }
}

void WriteNamespaces(ubl::UblDocument& Document, int Entegrator)
{
    for (const Namespace& ns : DeclarationsOf(Entegrator))
        Document.DeclareNamespace(QString::fromLatin1(ns.Prefix), QString::fromLatin1(ns.Uri));
    // Only integrator 4 gets a schema location; its declaration list includes xsi, which the
    // attribute's prefix needs.
    if (Entegrator == 4) {
        Document.Invoice().SetAttribute(
            QStringLiteral("xsi:schemaLocation"),
            QStringLiteral("urn:oasis:names:specification:ubl:schema:xsd:Invoice-2 UBL-Invoice-2.1.xsd"));
    }
}

// A document type of 2 or more is always a return (IADE), even when the receipt is exempt. Below
// 2, the exemption flag picks ISTISNA or SATIS.
QString InvoiceTypeCode(const TFis& Fis)
{
    if (Fis.BelgeTipi() >= 2)
        return QStringLiteral("IADE");
    return Fis.Istisna() ? QStringLiteral("ISTISNA") : QStringLiteral("SATIS");
}

// The amount is taken as an absolute value, so a negative payment reads as positive. KrediNo 0
// means cash; otherwise the name is read from ini key "ADI" plus the number, e.g. KrediNo 3 gives
// ADI3. Integrator 0 gets the "#ODEME|name|amount" form, and all others get "name : amount".
QString PaymentNote(int Entegrator, const TOdemeRow& Odeme)
{
    const QString amount = Odeme.Tutar().abs().display(2) + QStringLiteral(" TL");
    const bool cash = Odeme.KrediNo() == 0;
    const QString name = cash ? QString() : ReadProgramIniValue("KREDI", "ADI" + QString::number(Odeme.KrediNo()));
    if (Entegrator == 0)
        return cash ? QStringLiteral("#ODEME|NAKİT|") + amount : QStringLiteral("#ODEME|") + name + u'|' + amount;
    return cash ? QStringLiteral("NAKİT : ") + amount : name + QStringLiteral(" : ") + amount;
}

// Note order: promotions (heading, then each description) only when there are any. Then the
// e-delivery line for integrator 4 e-archive, the amount in words, till and cashier, the tracking
// number, payments unless hidden, and the receipt's own note last.
QStringList Notes(const InvoiceInput& Input)
{
    const TFis& fis = Input.Fis;
    QStringList notes;
    if (!fis.PromosyonList().isEmpty()) {
        notes << QStringLiteral("PROMOSYONLAR");
        for (int i = 0; i < fis.PromosyonList().Count(); ++i)
            notes << fis.PromosyonList()[i]->Aciklama();
    }
    if (Input.Entegrator() == 4 && Input.IsEArsiv())
        notes << QStringLiteral("Gönderim Şekli: ELEKTRONIK");
    notes << QStringLiteral("YAZI İLE : ") + TutarYaziyla(fis.ToplamTutar().toString());
    notes << QStringLiteral("KASA NO : ") + PadLeftZero(Input.Till.KasaNo, 3) + QStringLiteral(" / KASİYER : ")
            + Input.Till.KasiyerAdi;
    notes << QStringLiteral("TAKIP NO : ") + fis.BelgeKodu();
    if (!Input.Settings().OdemeBilgileriGorunmesin) {
        for (const TOdemeRow* odeme : fis.OdemeRows())
            notes << PaymentNote(Input.Entegrator(), *odeme);
    }
    if (!fis.Aciklama().isEmpty())
        notes << QStringLiteral("NOT : ") + fis.Aciklama();
    return notes;
}

// Empty TypeCode or Type fields are left out of the written reference.
struct Reference {
    QString ID;
    QString TypeCode;
    QString Type;
};

// Integrator 0 gets one fixed ID; 1 carries its flags in DocumentType, and 2 carries them as codes
// in DocumentTypeCode. Integrators 3, 4, 5 and any other number get no references.
std::vector<Reference> ReferencesOf(const InvoiceInput& Input)
{
    const QString delivery = Input.DeliveryKind();
    switch (Input.Entegrator()) {
    case 0: return {{QStringLiteral("EARSIVKAGIT"), {}, {}}};
    case 1:
        return {{QStringLiteral("SendType"), {}, delivery},
                {QStringLiteral("IsInternetSale"),
                 {},
                 Input.Till.InternetSale ? QStringLiteral("true") : QStringLiteral("false")}};
    case 2:
        return {{QStringLiteral("0100"), QStringLiteral("OUTPUT_TYPE"), {}},
                {delivery, QStringLiteral("EREPSENDT"), {}},
                {QStringLiteral("99"), QStringLiteral("TRANSPORT_TYPE"), {}}};
    case 6:
        return {
            {QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper(), QStringLiteral("GONDERIM_SEKLI"), delivery},
            {Input.Fis.UUID(), QStringLiteral("REFERENCE_NO"), PadLeftZero(Input.Till.KasaNo, 3)}};
    default: return {};
    }
}

void WriteReferences(ubl::UblNode& Invoice, const InvoiceInput& Input)
{
    // E-invoice customers get no additional references; only e-archive documents do.
    if (!Input.IsEArsiv())
        return;
    ubl::UblList list = Invoice.List(QStringLiteral("AdditionalDocumentReference"));
    for (const Reference& reference : ReferencesOf(Input)) {
        ubl::UblNode& node = list.Add();
        node.Set(QStringLiteral("ID"), reference.ID);
        // Every reference carries the run's date as its issue date.
        node.Set(QStringLiteral("IssueDate"), Input.Date());
        if (!reference.TypeCode.isEmpty())
            node.Set(QStringLiteral("DocumentTypeCode"), reference.TypeCode);
        if (!reference.Type.isEmpty())
            node.Set(QStringLiteral("DocumentType"), reference.Type);
    }
}

}  // namespace

// Integrators 2, 3, 5 and 6 get the signature block; 0, 1, 4 and any other number do not.
bool HasSignatureBlock(int Entegrator)
{
    return Entegrator == 2 || Entegrator == 3 || Entegrator == 5 || Entegrator == 6;
}

// The tax number appears twice: as the signature ID with the fixed scheme VKN_TCKN, and in the
// party identification with SchemeOf. An 11-character number is therefore written as TCKN there.
// The external reference is the fixed fragment "#Signature".
void WriteSignature(ubl::UblNode& Invoice, const EDocumentSettings& Settings)
{
    ubl::UblNode& signature = Invoice.List(QStringLiteral("Signature")).Add();
    signature.Set(QStringLiteral("ID"), Settings.VergiNo)
        .SetAttribute(QStringLiteral("schemeID"), QStringLiteral("VKN_TCKN"));
    ubl::UblNode& party = signature.Get(QStringLiteral("SignatoryParty"));
    party.Set(QStringLiteral("WebsiteURI"), Settings.WebAdresi);
    party.List(QStringLiteral("PartyIdentification"))
        .Add()
        .Set(QStringLiteral("ID"), Settings.VergiNo)
        .SetAttribute(QStringLiteral("schemeID"), SchemeOf(Settings.VergiNo));
    party.Get(QStringLiteral("PartyName")).Set(QStringLiteral("Name"), Settings.FirmaAdi);
    ubl::UblNode& address = party.Get(QStringLiteral("PostalAddress"));
    address.Set(QStringLiteral("StreetName"), Settings.CaddeMah);
    address.Set(QStringLiteral("BuildingNumber"), Settings.BinaNo);
    address.Set(QStringLiteral("CitySubdivisionName"), Settings.Ilce);
    address.Set(QStringLiteral("CityName"), Settings.Il);
    address.Get(QStringLiteral("Country")).Set(QStringLiteral("Name"), QStringLiteral("Türkiye"));
    signature.Get(QStringLiteral("DigitalSignatureAttachment"))
        .Get(QStringLiteral("ExternalReference"))
        .Set(QStringLiteral("URI"), QStringLiteral("#Signature"));
}

void WriteInvoiceHeader(ubl::UblDocument& Document, const InvoiceInput& Input)
{
    const int entegrator = Input.Entegrator();
    const TFis& fis = Input.Fis;
    // Namespaces are declared before any element of the invoice is set.
    WriteNamespaces(Document, entegrator);
    ubl::UblNode& invoice = Document.Invoice();
    // Only 2 and 6 get an empty UBLExtensions element; 2 then gets an empty-content extension
    // block and 6 a wildcard one.
    if (entegrator == 2 || entegrator == 6) {
        invoice.Set(QStringLiteral("ext:UBLExtensions"), QString());
        Document.SetExtension(entegrator == 2 ? ubl::ExtensionBlock::EmptyContent : ubl::ExtensionBlock::Wildcard);
    }
    invoice.Set(QStringLiteral("UBLVersionID"), QStringLiteral("2.1"));
    invoice.Set(QStringLiteral("CustomizationID"), QStringLiteral("TR1.2"));
    invoice.Set(QStringLiteral("ProfileID"),
                Input.IsEArsiv() ? QStringLiteral("EARSIVFATURA") : QStringLiteral("TEMELFATURA"));
    // The document number comes from the customer's e-invoice code, not from the receipt.
    invoice.Set(QStringLiteral("ID"), Input.Customer.EFaturaKodu);
    invoice.Set(QStringLiteral("CopyIndicator"), QStringLiteral("false"));
    invoice.Set(QStringLiteral("UUID"), fis.UUID());
    invoice.Set(QStringLiteral("IssueDate"), Input.Date());
    invoice.Set(QStringLiteral("IssueTime"), Input.Time());
    invoice.Set(QStringLiteral("InvoiceTypeCode"), InvoiceTypeCode(fis));
    ubl::UblList notes = invoice.List(QStringLiteral("Note"));
    // Each note is its own Note element with languageID tr-TR.
    for (const QString& note : Notes(Input))
        notes.Add(note).SetAttribute(QStringLiteral("languageID"), QStringLiteral("tr-TR"));
    // All five currency codes are TRY.
    for (const char* code : {"DocumentCurrencyCode", "TaxCurrencyCode", "PricingCurrencyCode", "PaymentCurrencyCode",
                             "PaymentAlternativeCurrencyCode"})
        invoice.Set(QString::fromLatin1(code), QStringLiteral("TRY"));
    // The line count is the number of sale rows of the receipt.
    invoice.Set(QStringLiteral("LineCountNumeric"), QString::number(fis.SatisRows().size()));
    WriteReferences(invoice, Input);
    // The signature block is written last and uses the seller settings only.
    if (HasSignatureBlock(entegrator))
        WriteSignature(invoice, Input.Settings());
}
