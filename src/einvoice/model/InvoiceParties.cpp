/*
 * Writes the party sections of an e-document: seller, customer, public buyer, internet-sale
 * delivery and payment means, in that order through WriteInvoiceParties. Seller data comes from
 * the till's settings, and customer data from the corrected customer. An 11-character identity
 * number decides whether a party gets a Person block with first and family names. The customer's
 * and buyer's district and city are taken from the seller's settings. Empty name parts are written
 * as ".".
 */
#include "einvoice/model/InvoiceParties.h"

namespace {

struct PersonName {
    QString First;
    QString Family;
};

// Callers split only when the separator is present, so at is never -1. "A B C" split at the blank
// gives "A" and "B C".
PersonName SplitAt(const QString& Name, QChar Separator)
{
    const qsizetype at = Name.indexOf(Separator);
    return {Name.left(at).trimmed(), Name.mid(at + 1).trimmed()};
}

// The seller's name: split at the first "-", else at the first blank; one word has no family name.
PersonName SellerName(const QString& Name)
{
    // A dash wins over blanks: "A B - C" gives first name "A B" and family name "C".
    if (Name.contains(u'-'))
        return SplitAt(Name, u'-');
    if (Name.contains(u' '))
        return SplitAt(Name, u' ');
    return {Name.trimmed(), QString()};
}

// The customer's name: split at the first blank; one word is both names.
PersonName CustomerName(const QString& Name)
{
    if (Name.contains(u' '))
        return SplitAt(Name, u' ');
    // A one-word customer name is written as both the first and the family name.
    return {Name, Name};
}

void WritePerson(ubl::UblNode& Party, const PersonName& Name)
{
    ubl::UblNode& person = Party.Get(QStringLiteral("Person"));
    // An empty part, e.g. the family name of seller "A-", is written as ".".
    person.Set(QStringLiteral("FirstName"), Name.First.isEmpty() ? QStringLiteral(".") : Name.First);
    person.Set(QStringLiteral("FamilyName"), Name.Family.isEmpty() ? QStringLiteral(".") : Name.Family);
}

void WriteIdentification(ubl::UblNode& Party, const QString& Number, const QString& Scheme)
{
    Party.List(QStringLiteral("PartyIdentification"))
        .Add()
        .Set(QStringLiteral("ID"), Number)
        .SetAttribute(QStringLiteral("schemeID"), Scheme);
}

void WriteCountry(ubl::UblNode& Address, const QString& Name)
{
    Address.Get(QStringLiteral("Country")).Set(QStringLiteral("Name"), Name);
}

void WriteSupplier(ubl::UblNode& Invoice, const EDocumentSettings& S)
{
    ubl::UblNode& party = Invoice.Get(QStringLiteral("AccountingSupplierParty")).Get(QStringLiteral("Party"));
    party.Set(QStringLiteral("WebsiteURI"), S.WebAdresi);
    WriteIdentification(party, S.VergiNo, SchemeOf(S.VergiNo));
    if (!S.MersisNo.isEmpty())
        WriteIdentification(party, S.MersisNo, QStringLiteral("MERSISNO"));
    // An 11-character tax number marks the seller as a person: PartyName is left out, and a Person
    // block is written at the end.
    const bool person = S.VergiNo.size() == 11;
    if (!person)
        party.Get(QStringLiteral("PartyName")).Set(QStringLiteral("Name"), S.FirmaAdi);
    ubl::UblNode& address = party.Get(QStringLiteral("PostalAddress"));
    address.Set(QStringLiteral("StreetName"), S.CaddeMah);
    address.Set(QStringLiteral("BuildingNumber"), S.BinaNo);
    address.Set(QStringLiteral("CitySubdivisionName"), S.Ilce);
    address.Set(QStringLiteral("CityName"), S.Il);
    WriteCountry(address, QStringLiteral("Türkiye"));
    party.Get(QStringLiteral("PartyTaxScheme"))
        .Get(QStringLiteral("TaxScheme"))
        .Set(QStringLiteral("Name"), S.VergiDairesi);
    ubl::UblNode& contact = party.Get(QStringLiteral("Contact"));
    contact.Set(QStringLiteral("Telephone"), S.Telefon);
    contact.Set(QStringLiteral("Telefax"), S.Fax);
    contact.Set(QStringLiteral("ElectronicMail"), S.EPosta);
    if (person)
        WritePerson(party, SellerName(S.FirmaAdi));
}

// An e-invoice customer gets the receipt's e-invoice alias. An e-archive customer gets the e-mail
// address only for integrators 2, 3, 5 and 6, and an empty value otherwise.
QString CustomerMail(const InvoiceInput& Input)
{
    if (!Input.IsEArsiv())
        return Input.Fis.EfaturaAlias();
    const int e = Input.Entegrator();
    return e == 2 || e == 3 || e == 5 || e == 6 ? Input.Customer.EPostaAdresi : QString();
}

void WriteCustomer(ubl::UblNode& Invoice, const InvoiceInput& Input)
{
    const EDocumentCustomer& customer = Input.Customer;
    const EDocumentSettings& s = Input.Settings();
    ubl::UblNode& party = Invoice.Get(QStringLiteral("AccountingCustomerParty")).Get(QStringLiteral("Party"));
    // WebsiteURI holds the customer's e-mail address.
    party.Set(QStringLiteral("WebsiteURI"), customer.EPostaAdresi);
    WriteIdentification(party, customer.VKN, SchemeOf(customer.VKN));
    party.Get(QStringLiteral("PartyName")).Set(QStringLiteral("Name"), customer.MusteriAdi);
    ubl::UblNode& address = party.Get(QStringLiteral("PostalAddress"));
    address.Set(QStringLiteral("StreetName"), customer.MusteriAdresi);
    address.Set(QStringLiteral("BuildingNumber"), QString());
    // District and city come from the seller's settings, not from the customer.
    address.Set(QStringLiteral("CitySubdivisionName"), s.Ilce);
    address.Set(QStringLiteral("CityName"), s.Il);
    WriteCountry(address, QStringLiteral("Türkiye"));
    party.Get(QStringLiteral("PartyTaxScheme"))
        .Get(QStringLiteral("TaxScheme"))
        .Set(QStringLiteral("Name"), customer.VergiDairesi);
    ubl::UblNode& contact = party.Get(QStringLiteral("Contact"));
    contact.Set(QStringLiteral("Telephone"), QString());
    contact.Set(QStringLiteral("ElectronicMail"), CustomerMail(Input));
    // For integrator 1, the unnamed consumer's number gets the fixed name "Nihai Tüketici". That
    // number has 11 characters, so other integrators split the customer's name instead.
    if (Input.Entegrator() == 1 && customer.VKN == NihaiTuketiciVKN)
        WritePerson(party, {QStringLiteral("Nihai"), QStringLiteral("Tüketici")});
    else if (customer.VKN.size() == 11)
        WritePerson(party, CustomerName(customer.MusteriAdi));
}

void WriteBuyer(ubl::UblNode& Invoice, const InvoiceInput& Input)
{
    // The check ignores case; only "KAMU" or "2" gets a BuyerCustomerParty.
    const QString type = Input.Fis.EFaturaType().toUpper();
    if (type != QStringLiteral("KAMU") && type != QStringLiteral("2"))
        return;
    const EDocumentCustomer& customer = Input.Customer;
    ubl::UblNode& party = Invoice.Get(QStringLiteral("BuyerCustomerParty")).Get(QStringLiteral("Party"));
    WriteIdentification(party, customer.VKN, SchemeOf(customer.VKN));
    party.Get(QStringLiteral("PartyName")).Set(QStringLiteral("Name"), customer.MusteriAdi);
    ubl::UblNode& address = party.Get(QStringLiteral("PostalAddress"));
    address.Set(QStringLiteral("BuildingName"), QString());
    address.Set(QStringLiteral("CitySubdivisionName"), Input.Settings().Ilce);
    address.Set(QStringLiteral("CityName"), Input.Settings().Il);
    WriteCountry(address, QStringLiteral("Türkiye"));
}

void WriteDelivery(ubl::UblNode& Invoice, const InvoiceInput& Input)
{
    // Only internet sales get a Delivery section.
    if (!Input.Till.InternetSale)
        return;
    const EDocumentCustomer& customer = Input.Customer;
    ubl::UblNode& delivery = Invoice.List(QStringLiteral("Delivery")).Add();
    ubl::UblNode& carrier = delivery.Get(QStringLiteral("CarrierParty"));
    // The carrier is identified by the customer's number, but named after the cargo firm from the
    // settings.
    WriteIdentification(carrier, customer.VKN, SchemeOf(customer.VKN));
    carrier.Get(QStringLiteral("PartyName")).Set(QStringLiteral("Name"), Input.Settings().KargoFirmasi);
    ubl::UblNode& address = carrier.Get(QStringLiteral("PostalAddress"));
    // All address fields and the country are written empty.
    for (const char* name :
         {"Room", "StreetName", "BuildingName", "CitySubdivisionName", "CityName", "PostalZone", "Region"})
        address.Set(QString::fromLatin1(name), QString());
    WriteCountry(address, QString());
    if (customer.VKN.size() == 11)
        WritePerson(carrier, CustomerName(customer.MusteriAdi));
    delivery.Get(QStringLiteral("Despatch")).Set(QStringLiteral("ActualDespatchDate"), Input.Date());
}

void WritePaymentMeans(ubl::UblNode& Invoice, const InvoiceInput& Input)
{
    const QString& iban = Input.Settings().IbanNo;
    ubl::UblNode& means = Invoice.List(QStringLiteral("PaymentMeans")).Add();
    // Code "1" is used with an IBAN and "10" without one; without an IBAN, the section ends after
    // the due date.
    means.Set(QStringLiteral("PaymentMeansCode"), iban.isEmpty() ? QStringLiteral("10") : QStringLiteral("1"));
    means.Set(QStringLiteral("PaymentDueDate"), Input.Date());
    if (iban.isEmpty())
        return;
    ubl::UblNode& account = means.Get(QStringLiteral("PayeeFinancialAccount"));
    account.Set(QStringLiteral("ID"), iban);
    account.Set(QStringLiteral("CurrencyCode"), QStringLiteral("TRY"));
    account.Set(QStringLiteral("PaymentNote"), QStringLiteral("Tahsilat"));
}

}  // namespace

// Seller first, then customer, buyer, delivery and payment means; the buyer and delivery steps may
// write nothing.
void WriteInvoiceParties(ubl::UblNode& Invoice, const InvoiceInput& Input)
{
    WriteSupplier(Invoice, Input.Settings());
    WriteCustomer(Invoice, Input);
    WriteBuyer(Invoice, Input);
    WriteDelivery(Invoice, Input);
    WritePaymentMeans(Invoice, Input);
}
