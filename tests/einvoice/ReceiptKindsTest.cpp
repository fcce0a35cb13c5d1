// One table of receipt kinds: each row builds a receipt, writes its document through the
// writer, checks it against the UBL-TR schemas and reads its values back by path. Every
// document's totals, subtotals and lines agree with each other to the kuruş.
#include "EDocumentSupport.h"

#include "core/data/untDataModule.h"

#include <functional>

namespace {

// Checks receipts built in many ways, each turned into a UBL-TR invoice and read back. Each
// ReceiptKind row picks an entegrator number, runs its build step on the EDocumentTest fixture to
// add lines, discounts, surcharges, payments, customers, ini values or database rows to t.fis, and
// lists XPath expectations. The parameterised test sets settings.Entegrator, runs the build, calls
// Run to write the document, then requires well-formed XML, no schema errors, each expected value
// list, and that ExpectTheAmountsAgree's sums match. Kinds feeds INSTANTIATE_TEST_SUITE_P, which
// names each case after its row.
struct Expect {
    const char* path;  // XPath; prefixes inv, cac, cbc
    const char* values;  // every selected value, joined by "|"; "" for none
};

// One table row: name also becomes the test name, entegrator is copied into settings.Entegrator,
// build fills the fixture, and expects holds path and value pairs. Because an empty list and a
// single empty value both join to "", "" cannot tell an absent node from an empty one.
struct ReceiptKind {
    const char* name;
    int entegrator;
    std::function<void(EDocumentTest&)> build;
    std::vector<Expect> expects;
};

// Found by argument-dependent lookup, so googletest prints a case by its name in failure messages
// instead of dumping its bytes.
void PrintTo(const ReceiptKind& kind, std::ostream* os) { *os << kind.name; }

// 150 at 10 % and 2 × 20 = 40 at 20 %, with a receipt discount of 19 split 15 and 4 by amount: 135
// / 1.1 = 122.73 with VAT 12.27, 36 / 1.2 = 30 with VAT 6, so 171 is paid and 171 − 18.27 =
// 152.73.
void AdanaAyran(EDocumentTest& t)
{
    t.Add(Line("Adana Dürüm", "1", "150", "10"));
    t.Add(Line("Ayran", "2", "20", "20"));
    t.fis->Rows().Add(new TIndirimRow(nullptr, "06", true, 10, M("-19")));
}

// The expectations read an 11-digit number as a TCKN with the name split into first and family
// name, and a 10-digit one as a VKN with no Person.
void Customer(EDocumentTest& t, const char* name, const char* vkn)
{
    t.fis->SetMusteriAdi(QString::fromUtf8(name));
    t.fis->SetVKN(QString::fromUtf8(vkn));
}

// 2 × 45 = 90 at 10 %: 90 / 1.1 = 81.82 and VAT 8.18. A path ending in //cbc:TaxAmount matches
// both the line's TaxTotal and its subtotal, so 8.18 shows twice.
void OneLine(EDocumentTest& t) { t.Add(Line("Lahmacun", "2", "45", "10")); }

void Email(EDocumentTest& t) { t.fis->SetEPostaAdresi("ayse@example.com"); }

const std::vector<ReceiptKind> Kinds = {
    {"ReceiptDiscountSpreadOverTwoRates",
     0,
     AdanaAyran,
     {{"/inv:Invoice/cbc:InvoiceTypeCode", "SATIS"},
      {"/inv:Invoice/cbc:ProfileID", "EARSIVFATURA"},
      {"/inv:Invoice/cbc:LineCountNumeric", "2"},
      {"/inv:Invoice/cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount", "122.73|30"},
      {"/inv:Invoice/cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxAmount", "12.27|6"},
      {"/inv:Invoice/cac:InvoiceLine/cac:TaxTotal/cbc:TaxAmount", "12.27|6"},
      {"/inv:Invoice/cac:InvoiceLine/cac:AllowanceCharge/cbc:Amount", "15|4"},
      {"/inv:Invoice/cac:InvoiceLine/cac:AllowanceCharge/cbc:BaseAmount", "150|40"},
      {"/inv:Invoice/cac:InvoiceLine/cbc:LineExtensionAmount", "150|40"},
      {"/inv:Invoice/cac:InvoiceLine/cac:Price/cbc:PriceAmount", "150|20"},
      {"/inv:Invoice/cac:InvoiceLine/cbc:Note", "#TUTAR:150.00|#FIYAT:150.00|#TUTAR:40.00|#FIYAT:20.00"},
      {"/inv:Invoice/cac:TaxTotal/cbc:TaxAmount", "18.27"},
      {"/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:CalculationSequenceNumeric", "1|2"},
      {"/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:Percent", "10|20"},
      {"/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount", "122.73|30"},
      {"/inv:Invoice/cac:LegalMonetaryTotal/*", "152.73|152.73|171|19|0|171"},
      {"/inv:Invoice/cac:AdditionalDocumentReference/cbc:ID", "EARSIVKAGIT"},
      {"/inv:Invoice/cbc:Note", "YAZI İLE : YÜZYETMİŞBİR TL |KASA NO : 001 / KASİYER : Ali Kasa|TAKIP NO : 000124"},
      {"/inv:Invoice/cac:Signature", ""},
      {"//@currencyID[. != 'TRY']", ""}}},
    {"LineWithItsOwnDiscount",
     0,
     [](EDocumentTest& t) {
         // 2 × 27.50 = 55, less the line's own 5, leaves 50. The document shows 50 as the line
         // amount and 25 as the unit price, and 50 / 1.2 = 41.67 with VAT 8.33.
         TSatisRow* line = t.Add(Line("Künefe", "2", "27.50", "20"));
         // The ASSERT only leaves the lambda; the failure is still recorded, and the test goes on
         // to Run.
         ASSERT_TRUE(t.fis->addLineDiscount(line, new TIndirimRow(line, "04", false, 0, M("-5"))));
     },
     {{"/inv:Invoice/cac:InvoiceLine/cbc:LineExtensionAmount", "50"},
      {"/inv:Invoice/cac:InvoiceLine/cac:AllowanceCharge/cbc:Amount", "5"},
      {"/inv:Invoice/cac:InvoiceLine/cac:AllowanceCharge/cbc:BaseAmount", "50"},
      {"/inv:Invoice/cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount", "41.67"},
      {"/inv:Invoice/cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxAmount", "8.33"},
      {"/inv:Invoice/cac:TaxTotal/cbc:TaxAmount", "8.33"},
      {"/inv:Invoice/cac:LegalMonetaryTotal/cbc:AllowanceTotalAmount", "5"},
      {"/inv:Invoice/cac:InvoiceLine/cac:Price/cbc:PriceAmount", "25"}}},
    {"TurkcellInternetSaleToAPerson",
     1,
     [](EDocumentTest& t) {
         // With this ini value and entegrator 1, the document carries both SendType and
         // IsInternetSale references and a carrier party built from the customer.
         t.Ini("EARCHIVE", "ISINTERNETSALE", "1");
         Customer(t, "Ayşe Yılmaz", "12345678901");
         // For this entegrator the email is expected under the party's WebsiteURI, and
         // Contact/ElectronicMail stays empty.
         Email(t);
         OneLine(t);
     },
     {{"/inv:Invoice/cac:AdditionalDocumentReference/cbc:ID", "SendType|IsInternetSale"},
      {"/inv:Invoice/cac:AdditionalDocumentReference/cbc:DocumentType", "ELEKTRONIK|true"},
      {"/inv:Invoice/cac:AdditionalDocumentReference/cbc:IssueDate", "2025-07-02|2025-07-02"},
      {"/inv:Invoice/cac:Signature", ""},
      {"//cac:AccountingCustomerParty/cac:Party/cbc:WebsiteURI", "ayse@example.com"},
      {"//cac:AccountingCustomerParty//cac:Contact/cbc:ElectronicMail", ""},
      {"//cac:AccountingCustomerParty//cac:PartyIdentification/cbc:ID", "12345678901"},
      {"//cac:AccountingCustomerParty//cac:PartyIdentification/cbc:ID/@schemeID", "TCKN"},
      {"//cac:AccountingCustomerParty//cac:Person/*", "Ayşe|Yılmaz"},
      {"//cac:Delivery/cac:CarrierParty/cac:PartyName/cbc:Name", "Yurtiçi Kargo"},
      {"//cac:Delivery/cac:CarrierParty/cac:PartyIdentification/cbc:ID", "12345678901"},
      {"//cac:Delivery/cac:CarrierParty/cac:PartyIdentification/cbc:ID/@schemeID", "TCKN"},
      {"//cac:Delivery/cac:CarrierParty/cac:Person/*", "Ayşe|Yılmaz"},
      {"//cac:Delivery/cac:Despatch/cbc:ActualDespatchDate", "2025-07-02"},
      {"/inv:Invoice/cbc:IssueDate", "2025-07-02"},
      {"/inv:Invoice/cbc:IssueTime", "14:05:09"}}},
    {"OnePercentLineRoundsToNoVat",
     0,
     [](EDocumentTest& t) { t.Add(Line("Simit", "1", "0.25", "1")); },
     {{"/inv:Invoice/cbc:InvoiceTypeCode", "ISTISNA"},
      {"/inv:Invoice/cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount", "0.25"},
      {"/inv:Invoice/cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxAmount", "0"},
      {"/inv:Invoice/cac:InvoiceLine//cac:TaxCategory/cbc:TaxExemptionReasonCode", "350"},
      {"/inv:Invoice/cac:InvoiceLine//cac:TaxCategory/cbc:TaxExemptionReason", "İstisna Diğer"},
      {"/inv:Invoice/cac:TaxTotal//cac:TaxCategory/cbc:TaxExemptionReasonCode", "350"},
      {"/inv:Invoice/cac:TaxTotal//cac:TaxScheme/*", "KDV|0015"}}},
    {"ReturnOfTheOnePercentLine",
     0,
     [](EDocumentTest& t) {
         // Belge tipi 2 turns the type code into IADE. Sold instead, the same 0.25 line at 1 % has
         // a base of 0.25 / 1.01 = 0.2475, rounded to 0.25, and no VAT, so it is written as
         // ISTISNA with exemption code 350.
         t.fis->SetBelgeTipi(2);
         t.Add(Line("Simit", "1", "0.25", "1"));
     },
     {{"/inv:Invoice/cbc:InvoiceTypeCode", "IADE"}}},
    {"ZeroRateLine",
     0,
     [](EDocumentTest& t) { t.Add(Line("Ekmek", "3", "10", "0")); },
     {{"/inv:Invoice/cbc:InvoiceTypeCode", "ISTISNA"},
      {"/inv:Invoice/cac:InvoiceLine//cbc:Percent", "0"},
      {"/inv:Invoice/cac:InvoiceLine//cac:TaxCategory/cbc:TaxExemptionReasonCode", "350"},
      {"/inv:Invoice/cac:InvoiceLine//cbc:TaxableAmount", "30"}}},
    {"OrdinaryCategoryHasOnlyTheScheme",
     0,
     OneLine,
     {{"//cac:TaxCategory/cbc:TaxExemptionReasonCode", ""},
      {"/inv:Invoice/cac:InvoiceLine//cac:TaxCategory/cac:TaxScheme/*", "KDV|0015"},
      {"/inv:Invoice/cac:InvoiceLine//cbc:TaxableAmount", "81.82"},
      {"/inv:Invoice/cac:InvoiceLine//cbc:TaxAmount", "8.18|8.18"}}},
    {"ReceiptSurcharge",
     0,
     [](EDocumentTest& t) {
         // 90 plus a receipt surcharge of 10 makes 100 at 10 %: base 90.91 and VAT 9.09, a charge
         // total of 10 and an allowance total of 0.
         OneLine(t);
         t.fis->Rows().Add(new TArttirimRow(1, true, 0, M("10")));
     },
     {{"/inv:Invoice/cac:LegalMonetaryTotal/*", "90.91|90.91|100|0|10|100"},
      {"/inv:Invoice/cac:TaxTotal/cbc:TaxAmount", "9.09"},
      {"/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount", "90.91"},
      {"/inv:Invoice/cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount", "90.91"}}},
    // 150 at 10 % and 40 at 20 % with a surcharge of 19: shares 15 and 4, so 165 / 1.1 = 150 and
    // 44 / 1.2 = 36.6667; VAT 15 + 7.33 = 22.33 and 209 − 22.33 = 186.67.
    {"SurchargeSpreadOverTwoRates",
     0,
     [](EDocumentTest& t) {
         t.Add(Line("Adana Dürüm", "1", "150", "10"));
         t.Add(Line("Ayran", "2", "20", "20"));
         // The lines keep their amounts of 150 and 40; the surcharge shows only in the VAT bases
         // and in the charge total of 19.
         t.fis->Rows().Add(new TArttirimRow(1, true, 10, M("19")));
     },
     {{"/inv:Invoice/cac:LegalMonetaryTotal/*", "186.67|186.67|209|0|19|209"},
      {"/inv:Invoice/cac:TaxTotal/cbc:TaxAmount", "22.33"},
      {"/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount", "150|36.67"},
      {"/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxAmount", "15|7.33"},
      {"/inv:Invoice/cac:InvoiceLine/cac:TaxTotal/cbc:TaxAmount", "15|7.33"},
      {"/inv:Invoice/cac:InvoiceLine/cbc:LineExtensionAmount", "150|40"}}},
    // 100 at 10 %, discount 10, surcharge 5: both are shares of the lines' 100, so the line is
    // taxed on 95: 86.3636 and 8.6364.
    {"DiscountAndSurchargeTogether",
     0,
     [](EDocumentTest& t) {
         t.Add(Line("Mantı", "1", "100", "10"));
         t.fis->Rows().Add(new TIndirimRow(nullptr, "06", true, 10, M("-10")));
         // The line's AllowanceCharge holds only the discount of 10, while the totals show
         // allowance 10 and charge 5. 95 − 8.64 = 86.36.
         t.fis->Rows().Add(new TArttirimRow(1, true, 5, M("5")));
     },
     {{"/inv:Invoice/cac:LegalMonetaryTotal/*", "86.36|86.36|95|10|5|95"},
      {"/inv:Invoice/cac:TaxTotal/cbc:TaxAmount", "8.64"},
      {"/inv:Invoice/cac:InvoiceLine/cac:AllowanceCharge/cbc:Amount", "10"},
      {"/inv:Invoice/cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount", "86.36"}}},
    // 2 × 50 at 10 % discounted by the cashier by 10, then given its item promotion of 5 % (5 of
    // the undiscounted 100), which stands in a row of its own; 20 at 20 % beside it. The line's
    // own discounts come off its amount and its VAT base as the receipt's VAT groups take them:
    // 85 / 1.1 = 77.27.
    {"ItemPromotionAfterTheCashiersLineDiscount",
     0,
     [](EDocumentTest& t) {
         // Seeds a stock item and a 5 % item promotion whose dates span the test day, so
         // UrunPromosyonKontrol finds it for the Pide line. The detail row takes MAX(ID) to attach
         // to the header just inserted.
         dmdPrj->connDB.execute("INSERT INTO TBL_STOK_MAIN (STOKKODU, STOKADI, PLUNO, TARTILI) "
                                "VALUES ('PIDE', 'Pide', 1, 'H')");
         dmdPrj->connDB.execute("INSERT INTO TBL_POS_PROMOSYON_MAIN (TUR, BELGEKODU, ILKTARIH, SONTARIH, CARITIPI, "
                                "ACIKLAMA) VALUES ('URUN', 'P', '2000-01-01 00:00:00.000', "
                                "'2099-12-31 00:00:00.000', '', 'PİDE KAMPANYASI')");
         dmdPrj->connDB.execute("INSERT INTO TBL_POS_PROMOSYON_DETAY (BELGEID, STOKKODU, ARATOPLAM, MIKTAR, "
                                "INDIRIMYUZDE, INDIRIMTUTAR) SELECT MAX(ID), 'PIDE', 0, 0, 5, 0 "
                                "FROM TBL_POS_PROMOSYON_MAIN");
         TSatisRow* pide = t.Add(Line("Pide", "2", "50", "10"));
         ASSERT_TRUE(t.fis->addLineDiscount(pide, new TIndirimRow(pide, "04", false, 0, M("-10"))));
         // The promotion's 5 and the cashier's 10 make the line's AllowanceCharge of 15, and 85 /
         // 2 gives the 42.5 price.
         ASSERT_TRUE(t.fis->UrunPromosyonKontrol(pide));
         t.Add(Line("Ayran", "1", "20", "20"));
         // 100 − 10 − 5 + 20 = 105, checked on the receipt before any document is written.
         ASSERT_EQ(t.fis->ToplamTutar(), M("105"));
     },
     {{"/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount", "77.27|16.67"},
      {"/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxAmount", "7.73|3.33"},
      {"/inv:Invoice/cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount", "77.27|16.67"},
      {"/inv:Invoice/cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxAmount", "7.73|3.33"},
      {"/inv:Invoice/cac:InvoiceLine/cac:TaxTotal/cbc:TaxAmount", "7.73|3.33"},
      {"/inv:Invoice/cac:InvoiceLine/cbc:LineExtensionAmount", "85|20"},
      {"/inv:Invoice/cac:InvoiceLine/cac:AllowanceCharge/cbc:Amount", "15|0"},
      {"/inv:Invoice/cac:InvoiceLine/cac:Price/cbc:PriceAmount", "42.5|20"},
      {"/inv:Invoice/cac:InvoiceLine/cbc:Note", "#TUTAR:85.00|#FIYAT:42.50|#TUTAR:20.00|#FIYAT:20.00"},
      {"/inv:Invoice/cac:LegalMonetaryTotal/*", "93.94|93.94|105|15|0|105"}}},
    // 40 at 10 % with an option of 5, 50 at 20 % with a line surcharge of 5: taxed on 45 and 55.
    {"OptionAndLineSurchargeAreTaxed",
     0,
     [](EDocumentTest& t) {
         TSatisRow* corba = t.Add(Line("Çorba", "1", "40", "10"));
         // The option raises the line to 45, taxed 45 / 1.1 = 40.91.
         corba->AddOzellik(new TOzellikRow(corba, 1, "EKSTRA", 5.0, 5.0, false));
         TSatisRow* kofte = t.Add(Line("Köfte", "1", "50", "20"));
         // 55 / 1.2 = 45.83. VAT 4.09 + 9.17 = 13.26 and 100 − 13.26 = 86.74. The charge total
         // stays 0 because the surcharge belongs to the line, not the receipt.
         ASSERT_TRUE(t.fis->addLineSurcharge(kofte, new TArttirimRow(0, false, 0, M("5"))));
     },
     {{"/inv:Invoice/cac:LegalMonetaryTotal/*", "86.74|86.74|100|0|0|100"},
      {"/inv:Invoice/cac:TaxTotal/cbc:TaxAmount", "13.26"},
      {"/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount", "40.91|45.83"},
      {"/inv:Invoice/cac:InvoiceLine/cbc:LineExtensionAmount", "45|55"}}},
    // 3 × 100 at 20, 10 and 1 % with a discount of 10: r = 0.0333, each line taxed on 96.67;
    // VAT 16.11 + 8.79 + 0.96 = 25.86. The groups' rounded bases make 264.15; the taxable total
    // is what the 290 leaves after the VAT.
    {"UnevenDiscountOverThreeRates",
     0,
     [](EDocumentTest& t) {
         t.Add(Line("Kebap", "1", "100", "20"));
         t.Add(Line("Pide", "1", "100", "10"));
         t.Add(Line("Ekmek", "1", "100", "1"));
         // 96.67 / 1.01 = 95.71, but the expected subtotal is 95.7: the kuruş that takes 264.15
         // down to 264.14 comes off the 1 % group.
         t.fis->Rows().Add(new TIndirimRow(nullptr, "06", true, 0, M("-10")));
     },
     {{"/inv:Invoice/cac:LegalMonetaryTotal/*", "264.14|264.14|290|10|0|290"},
      {"/inv:Invoice/cac:TaxTotal/cbc:TaxAmount", "25.86"},
      {"/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount", "80.56|87.88|95.7"}}},
    // Three lines of 1.05 at 10 %: each line's VAT 0.0955 rounds to 0.10, the group's 0.2864 to
    // 0.29, so one line carries a kuruş less VAT and a kuruş more base.
    {"ThreeLinesWhoseVatEachRoundsUp",
     0,
     [](EDocumentTest& t) {
         // 1.05 / 1.1 = 0.9545 gives a base of 0.95 per line, 2.85 in all, but 3.15 − 0.29 = 2.86.
         // The first line takes the extra kuruş: base 0.96 and VAT 0.09.
         for (int i = 0; i < 3; ++i)
             t.Add(Line("Su", "1", "1.05", "10"));
     },
     {{"/inv:Invoice/cac:LegalMonetaryTotal/*", "2.86|2.86|3.15|0|0|3.15"},
      {"/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxAmount", "0.29"},
      {"/inv:Invoice/cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxAmount", "0.09|0.1|0.1"},
      {"/inv:Invoice/cac:InvoiceLine/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount", "0.96|0.95|0.95"}}},
    // 33.33, 33.33 and 33.34 at 10, 20 and 1 % with a discount of 11.11 and a surcharge of 3.33:
    // each line is taxed on about 30.74, whose bases and VAT rounded each lose two kuruş of the
    // 92.22; the largest bases take them back, and the largest share of the discount the kuruş
    // its three rounded shares miss.
    {"DiscountAndSurchargeOverThreeRatesLeaveKurus",
     0,
     [](EDocumentTest& t) {
         t.Add(Line("Kebap", "1", "33.33", "10"));
         t.Add(Line("Kola", "1", "33.33", "20"));
         t.Add(Line("Ekmek", "1", "33.34", "1"));
         t.fis->Rows().Add(new TArttirimRow(1, true, 0, M("3.33")));
         // 11.11 / 3 = 3.7033 gives 3.70 per line, 11.10 in all; the missing kuruş goes to the
         // 33.34 line, whose share becomes 3.71.
         t.fis->Rows().Add(new TIndirimRow(nullptr, "06", true, 0, M("-11.11")));
     },
     {{"/inv:Invoice/cac:LegalMonetaryTotal/*", "84.01|84.01|92.22|11.11|3.33|92.22"},
      {"/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount", "27.95|25.61|30.45"},
      {"/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxAmount", "2.79|5.12|0.3"},
      {"/inv:Invoice/cac:InvoiceLine/cac:AllowanceCharge/cbc:Amount", "3.7|3.7|3.71"}}},
    // Half a portion, 1.235 kg and three cans with a discount of 7.77 over them: each line's share
    // is 7.77 × its amount / the lines' 629.29, which rounded to the kuruş come to 7.76 and the
    // VAT groups' bases to a kuruş more than the 595.08 the 621.52 paid leaves after the VAT;
    // the shares are brought to the 7.77 and the bases to the 595.08, the largest first.
    {"PortionAndWeightWithAReceiptDiscount",
     0,
     [](EDocumentTest& t) {
         // The half portion makes a 120 price into a 60 line amount, while the quantity stays 1
         // with unit code NIU.
         t.Add(Line("Döner", "1", "120", "10", "PORSIYON"))->SetPorsiyon(M("0.5"));
         // 1.235 × 380 = 469.3, written in KGM. Its share, 7.77 × 469.3 / 629.29 = 5.79, is the
         // largest, so it becomes 5.8 to bring the shares to 7.77.
         t.Add(Line("Peynir", "1.235", "380", "1", "KG"));
         t.Add(Line("Kola", "3", "33.33", "20"));
         t.fis->Rows().Add(new TIndirimRow(nullptr, "06", true, 0, M("-7.77")));
     },
     {{"/inv:Invoice/cac:InvoiceLine/cbc:InvoicedQuantity", "1|1.235|3"},
      {"/inv:Invoice/cac:InvoiceLine/cbc:InvoicedQuantity/@unitCode", "NIU|KGM|NIU"},
      {"/inv:Invoice/cac:InvoiceLine/cbc:LineExtensionAmount", "60|469.3|99.99"},
      {"/inv:Invoice/cac:LegalMonetaryTotal/*", "595.08|595.08|621.52|7.77|0|621.52"},
      {"/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal/cbc:TaxableAmount", "53.87|458.91|82.3"},
      {"/inv:Invoice/cac:InvoiceLine/cac:AllowanceCharge/cbc:Amount", "0.74|5.8|1.23"}}},
    {"ComplimentaryAndQuantityZeroLines",
     0,
     [](EDocumentTest& t) {
         // A complimentary line is written with amount 0 and price 0.
         t.Add(Line("Çay", "2", "15", "10"))->SetIsIkram(true);
         // A quantity-zero line keeps its price of 10 but has amount 0, and only its #TUTAR note,
         // not #FIYAT. It still counts toward the three lines.
         t.Add(Line("Su", "0", "10", "10"));
         OneLine(t);
     },
     {{"/inv:Invoice/cbc:LineCountNumeric", "3"},
      {"/inv:Invoice/cac:InvoiceLine/cbc:LineExtensionAmount", "0|0|90"},
      {"/inv:Invoice/cac:InvoiceLine/cac:Price/cbc:PriceAmount", "0|10|45"},
      {"/inv:Invoice/cac:InvoiceLine/cbc:InvoicedQuantity", "2|0|2"},
      {"/inv:Invoice/cac:InvoiceLine/cbc:Note", "#TUTAR:0.00|#FIYAT:0.00|#TUTAR:0.00|#TUTAR:90.00|#FIYAT:45.00"}}},
    {"KiloAndGram",
     0,
     [](EDocumentTest& t) {
         // 0.125 × 480 = 60, written in KGM; the "Gram" unit on the next line becomes GRM.
         t.Add(Line("Kaşar", "0.125", "480", "10", "KG"));
         t.Add(Line("Safran", "3", "12", "10", "Gram"));
     },
     {{"/inv:Invoice/cac:InvoiceLine/cbc:InvoicedQuantity", "0.125|3"},
      {"/inv:Invoice/cac:InvoiceLine/cbc:InvoicedQuantity/@unitCode", "KGM|GRM"},
      {"/inv:Invoice/cac:InvoiceLine/cac:Price/cbc:PriceAmount", "480|12"}}},
    {"PaymentInEuroStaysTRY",
     3,
     [](EDocumentTest& t) {
         AdanaAyran(t);
         // The payment note names the payment by this ini value and states its 171 in TL with a
         // comma decimal. The EUR payment row leaves every currencyID and the payment currency at
         // TRY.
         t.ProgramIni("KREDI", "ADI1", "EURO");
         t.fis->Rows().Add(new TOdemeRow(1, M("171"), Currency(), "", "", "EUR", M("35"), M("4.8857")));
     },
     {{"/inv:Invoice/cbc:Note",
       "YAZI İLE : YÜZYETMİŞBİR TL |KASA NO : 001 / KASİYER : Ali Kasa|TAKIP NO : "
       "000124|EURO : 171,00 TL"},
      {"//@currencyID[. != 'TRY']", ""},
      {"/inv:Invoice/cbc:PaymentCurrencyCode", "TRY"},
      {"/inv:Invoice/cac:LegalMonetaryTotal/cbc:PayableAmount", "171"}}},
    {"CashPaymentNoteOfIsis",
     0,
     [](EDocumentTest& t) {
         t.Add(Line("Tepsi", "1", "1234.5", "10"));
         // The receipt notes write the cash amount as "1.234,50 TL", while the line notes are
         // expected as "1.234.50".
         t.fis->Rows().Add(new TOdemeRow(0, M("1234.5"), Currency(), "", "", "TL", Currency(1), Currency()));
         // The description becomes the last note, "NOT : " followed by the text.
         t.fis->SetAciklama("Kapıda");
     },
     {{"/inv:Invoice/cbc:Note[position() > 3]", "#ODEME|NAKİT|1.234,50 TL|NOT : Kapıda"},
      {"/inv:Invoice/cbc:Note/@languageID", "tr-TR|tr-TR|tr-TR|tr-TR|tr-TR"},
      {"/inv:Invoice/cac:InvoiceLine/cbc:Note", "#TUTAR:1.234.50|#FIYAT:1.234.50"}}},
    {"UnnamedConsumer",
     0,
     OneLine,
     {{"//cac:AccountingCustomerParty//cac:PartyIdentification/cbc:ID", "11111111111"},
      {"//cac:AccountingCustomerParty//cac:PartyIdentification/cbc:ID/@schemeID", "TCKN"},
      {"//cac:AccountingCustomerParty//cac:PartyName/cbc:Name", "Nihai Tüketici"},
      {"//cac:AccountingCustomerParty//cac:Person/*", "Nihai|Tüketici"},
      {"//cac:AccountingCustomerParty//cac:PostalAddress/*", "||Kadıköy|İstanbul|Türkiye"}}},
    {"CompanyCustomerWithTaxOffice",
     0,
     [](EDocumentTest& t) {
         // The stored customer's VERGINO matches the VKN given below, and its tax office is
         // expected in the document rather than the text typed in at SetVergiDairesi.
         dmdPrj->connDB.execute("INSERT INTO TBL_CARI_MAIN (CARIKODU, CARIADI, VERGIDAIRESI, VERGINO) "
                                "VALUES ('C9', 'Deniz', 'Üsküdar', '9876543210')");
         Customer(t, "Deniz Gıda A.Ş.", "9876543210");
         t.fis->SetVergiDairesi("typed by hand");
         OneLine(t);
     },
     {{"//cac:AccountingCustomerParty//cac:PartyIdentification/cbc:ID/@schemeID", "VKN"},
      {"//cac:AccountingCustomerParty//cac:Person", ""},
      {"//cac:AccountingCustomerParty//cac:PartyTaxScheme/cac:TaxScheme/cbc:Name", "Üsküdar"},
      {"/inv:Invoice/cac:BuyerCustomerParty", ""}}},
    {"PublicSectorBuyer",
     0,
     [](EDocumentTest& t) {
         Customer(t, "Kadıköy Belediyesi", "4810000000");
         // With this e-invoice type the customer is also written as BuyerCustomerParty, with its
         // number, name and address.
         t.fis->SetEFaturaType("Kamu");
         OneLine(t);
     },
     {{"/inv:Invoice/cac:BuyerCustomerParty/cac:Party/cac:PartyIdentification/cbc:ID", "4810000000"},
      {"/inv:Invoice/cac:BuyerCustomerParty/cac:Party/cac:PartyName/cbc:Name", "Kadıköy Belediyesi"},
      {"/inv:Invoice/cac:BuyerCustomerParty/cac:Party/cac:PostalAddress/*", "|Kadıköy|İstanbul|Türkiye"}}},
    {"EInvoiceToARegisteredTaxpayer",
     3,
     [](EDocumentTest& t) {
         Customer(t, "Deniz Gıda A.Ş.", "9876543210");
         // An e-invoice with a registered alias gets profile TEMELFATURA and the alias in
         // Contact/ElectronicMail; with entegrator 3 no AdditionalDocumentReference is written.
         t.fis->SetIsEFatura(true);
         t.fis->SetEfaturaAlias("urn:mail:defaultpk@deniz.com.tr");
         OneLine(t);
     },
     {{"/inv:Invoice/cbc:ProfileID", "TEMELFATURA"},
      {"/inv:Invoice/cac:AdditionalDocumentReference", ""},
      {"//cac:AccountingCustomerParty//cac:Contact/cbc:ElectronicMail", "urn:mail:defaultpk@deniz.com.tr"},
      {"/inv:Invoice/cac:Signature/cbc:ID", "1234567890"}}},
    {"ForibaWithExtensionBlockAndSignature",
     2,
     [](EDocumentTest& t) {
         Customer(t, "Ayşe Yılmaz", "12345678901");
         // For entegrator 2 the email goes to Contact/ElectronicMail, and UBLExtensions is the
         // root's first child.
         Email(t);
         OneLine(t);
     },
     {{"name(/inv:Invoice/*[1])", "ext:UBLExtensions"},
      {"/inv:Invoice/ext:UBLExtensions/ext:UBLExtension/ext:ExtensionContent", "\n "},
      {"/inv:Invoice/cac:AdditionalDocumentReference/cbc:ID", "0100|ELEKTRONIK|99"},
      {"/inv:Invoice/cac:AdditionalDocumentReference/cbc:DocumentTypeCode", "OUTPUT_TYPE|EREPSENDT|TRANSPORT_TYPE"},
      {"//cac:AccountingCustomerParty//cac:Contact/cbc:ElectronicMail", "ayse@example.com"},
      {"/inv:Invoice/cac:Signature/cbc:ID/@schemeID", "VKN_TCKN"},
      {"/inv:Invoice/cac:Signature/cac:SignatoryParty/cac:PartyIdentification/cbc:ID/@schemeID", "VKN"},
      {"/inv:Invoice/cac:Signature/cac:DigitalSignatureAttachment/cac:ExternalReference/cbc:URI", "#Signature"}}},
    {"EdmWithoutReferences",
     3,
     OneLine,
     {{"/inv:Invoice/cac:AdditionalDocumentReference", ""},
      {"/inv:Invoice/cac:Signature/cac:SignatoryParty/cac:PartyName/cbc:Name", "Kelvora Gıda Ltd."}}},
    {"EFinansWithSchemaLocation",
     4,
     OneLine,
     {{"/inv:Invoice/@xsi:schemaLocation",
       "urn:oasis:names:specification:ubl:schema:xsd:Invoice-2 UBL-Invoice-2.1.xsd"},
      {"/inv:Invoice/cbc:Note[1]", "Gönderim Şekli: ELEKTRONIK"},
      {"/inv:Invoice/cac:AdditionalDocumentReference", ""},
      {"/inv:Invoice/cac:Signature", ""}}},
    {"VeribanWithSignature",
     5,
     OneLine,
     {{"/inv:Invoice/cac:AdditionalDocumentReference", ""},
      {"/inv:Invoice/cac:Signature/cac:SignatoryParty/cac:PostalAddress/*", "Moda Cad.|12|Kadıköy|İstanbul|Türkiye"}}},
    {"HizliWithWildcardAndReferences",
     6,
     OneLine,
     {{"name(/inv:Invoice/*[1])", "ext:UBLExtensions"},
      {"name(/inv:Invoice/ext:UBLExtensions/ext:UBLExtension/ext:ExtensionContent/*)", "auto-generated-wildcard"},
      {"/inv:Invoice/cac:AdditionalDocumentReference/cbc:DocumentTypeCode", "GONDERIM_SEKLI|REFERENCE_NO"},
      {"/inv:Invoice/cac:AdditionalDocumentReference/cbc:DocumentType", "KAGIT|001"},
      {"/inv:Invoice/cac:AdditionalDocumentReference[2]/cbc:ID", "6F1C2D3E-4A5B-4C6D-8E9F-0A1B2C3D4E5F"}}},
    {"NamesThatLookLikeMarkup",
     0,
     [](EDocumentTest& t) {
         // The name is split at its first space, giving "Delivery" and "& <Çiğdem>", and every
         // value must read back exactly as typed.
         Customer(t, "Delivery & <Çiğdem>", "12345678901");
         // The sixth argument is expected as the item's SellersItemIdentification ID.
         t.Add(Line("Person Menü <TaxTotal> & İçecek", "1", "100", "10", "ADET", "A&B<1>"));
         t.fis->SetAciklama("Signature \"Party\" & Country");
     },
     {{"//cac:AccountingCustomerParty//cac:PartyName/cbc:Name", "Delivery & <Çiğdem>"},
      {"//cac:AccountingCustomerParty//cac:Person/*", "Delivery|& <Çiğdem>"},
      {"/inv:Invoice/cac:InvoiceLine/cac:Item/cbc:Name", "Person Menü <TaxTotal> & İçecek"},
      {"/inv:Invoice/cac:InvoiceLine/cac:Item/cac:SellersItemIdentification/cbc:ID", "A&B<1>"},
      {"/inv:Invoice/cbc:Note[last()]", "NOT : Signature \"Party\" & Country"}}},
};

// Joins the document fixture with googletest's parameter interface, so each Kinds row runs on a
// fresh fixture.
class ReceiptKinds : public EDocumentTest, public ::testing::WithParamInterface<ReceiptKind> { };

// Parses and adds every value the path selects. A path that selects nothing leaves the
// default-constructed Currency, so two absent totals compare equal.
Currency Sum(const UblFile& File, const QString& XPath)
{
    Currency sum;
    for (const QString& value : File.Values(XPath))
        sum += Currency::fromString(value);
    return sum;
}

// The document's amounts as the standard adds them up: the total VAT is its subtotals', the
// taxable total theirs, the VAT and the taxable total make the total paid, the lines of each
// rate make that rate's subtotal, and the lines' allowances the allowance total.
void ExpectTheAmountsAgree(const UblFile& File)
{
    const QString monetary = QStringLiteral("/inv:Invoice/cac:LegalMonetaryTotal/cbc:");
    const QString subtotal = QStringLiteral("/inv:Invoice/cac:TaxTotal/cac:TaxSubtotal");
    const QString lines = QStringLiteral("/inv:Invoice/cac:InvoiceLine/");
    const Currency vat = Sum(File, QStringLiteral("/inv:Invoice/cac:TaxTotal/cbc:TaxAmount"));
    const Currency inclusive = Sum(File, monetary + "TaxInclusiveAmount");
    // E.g. 152.73 + 18.27 = 171 for the two-rate discount receipt.
    EXPECT_EQ(Sum(File, monetary + "TaxExclusiveAmount") + vat, inclusive) << "the totals add up";
    EXPECT_EQ(Sum(File, monetary + "PayableAmount"), inclusive);
    EXPECT_EQ(Sum(File, subtotal + "/cbc:TaxAmount"), vat);
    EXPECT_EQ(Sum(File, subtotal + "/cbc:TaxableAmount"), Sum(File, monetary + "TaxExclusiveAmount"));
    // The lines' own VAT must add up to the receipt's, e.g. 12.27 + 6 = 18.27; the uneven rounding
    // kinds depend on this.
    EXPECT_EQ(Sum(File, lines + "cac:TaxTotal/cbc:TaxAmount"), vat);
    // The lines' allowances must add up to the allowance total, e.g. 15 + 4 = 19.
    EXPECT_EQ(Sum(File, lines + "cac:AllowanceCharge/cbc:Amount"), Sum(File, monetary + "AllowanceTotalAmount"));
    for (const QString& percent : File.Values(subtotal + "/cbc:Percent")) {
        // A written percent such as "10" becomes the predicate [cbc:Percent = '10'], which picks
        // that rate's subtotals at both line and receipt level.
        const QString rate = "[cbc:Percent = '" + percent + "']";
        for (const char* part : {"/cbc:TaxableAmount", "/cbc:TaxAmount"}) {
            EXPECT_EQ(Sum(File, lines + "cac:TaxTotal/cac:TaxSubtotal" + rate + part),
                      Sum(File, subtotal + rate + part))
                << "the lines at " << qPrintable(percent) << " %" << part;
        }
    }
}

}  // namespace

TEST_P(ReceiptKinds, WritesASchemaValidDocumentWithTheseValues)
{
    const ReceiptKind& kind = GetParam();
    // The entegrator is set before build and Run, so both see it.
    settings.Entegrator = kind.entegrator;
    kind.build(*this);
    const EDocumentResult result = Run();
    // On failure, prints the dialogs and alerts the fixture's form collected during Run.
    ASSERT_TRUE(result.Ok) << qPrintable(form.dialogs.join(" / ") + form.alerts.join(" / "));
    // Run must report the same path the fixture expects the document at.
    EXPECT_EQ(result.Path, DocumentPath());
    const UblFile file(DocumentPath());
    ASSERT_TRUE(file.IsValidXml());
    // An empty string means the schemas the settings choose found no error.
    EXPECT_EQ(file.SchemaErrors(settings), QString());
    for (const Expect& expect : kind.expects)
        EXPECT_EQ(file.Values(QString::fromUtf8(expect.path)).join(u'|'), QString::fromUtf8(expect.values))
            << expect.path;
    ExpectTheAmountsAgree(file);
}

// Each case is named after its row. googletest accepts only letters, digits and underscores in
// these names and needs them unique, which the CamelCase names in Kinds meet.
INSTANTIATE_TEST_SUITE_P(EDocument, ReceiptKinds, ::testing::ValuesIn(Kinds),
                         [](const ::testing::TestParamInfo<ReceiptKind>& info) {
                             return std::string(info.param.name);
                         });
