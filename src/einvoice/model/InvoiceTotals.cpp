#include "einvoice/model/InvoiceTotals.h"

#include "einvoice/model/UnitCodes.h"

namespace {

const QString CurrencyID = QStringLiteral("currencyID");
const QString TRY = QStringLiteral("TRY");

void SetMoney(ubl::UblNode& Parent, const QString& Child, Currency Value, const InvoiceInput& Input)
{
    Parent.Set(Child, Input.Money(Value)).SetAttribute(CurrencyID, TRY);
}

// An item promotion given after the cashier had discounted the line stands in a row of its own,
// as the line's own discount row keeps the cashier's discount: the line's total does not hold
// it, while the receipt's total and its VAT groups take it off. Otherwise the line's own row
// carries the promotion and this is 0.
Currency SeparatePromotion(const TFis& Fis, const TSatisRow& Line)
{
    Currency sum;
    if (!Fis.Rows().Contains(Line.IndirimRow()))
        return sum;
    for (const TRow* row : Fis.Rows()) {
        const auto* indirim = dynamic_cast<const TIndirimRow*>(row);
        if (indirim && indirim->PromosyonSatisRow() == &Line)
            sum += indirim->Tutar().abs();
    }
    return sum;
}

void WriteTaxCategory(ubl::UblNode& Subtotal, Currency Rate, Currency Vat, const InvoiceInput& Input)
{
    ubl::UblNode& category = Subtotal.Get(QStringLiteral("TaxCategory"));
    if (Rate.isZero() || Input.Round(Vat, 2).isZero()) {
        category.Set(QStringLiteral("TaxExemptionReasonCode"), QStringLiteral("350"));
        category.Set(QStringLiteral("TaxExemptionReason"), QStringLiteral("İstisna Diğer"));
    }
    ubl::UblNode& scheme = category.Get(QStringLiteral("TaxScheme"));
    scheme.Set(QStringLiteral("Name"), QStringLiteral("KDV"));
    scheme.Set(QStringLiteral("TaxTypeCode"), QStringLiteral("0015"));
}

void WriteSubtotal(ubl::UblNode& TaxTotal, int Sequence, Currency Base, Currency Vat, Currency Rate,
                   const InvoiceInput& Input)
{
    ubl::UblNode& subtotal = TaxTotal.List(QStringLiteral("TaxSubtotal")).Add();
    SetMoney(subtotal, QStringLiteral("TaxableAmount"), Base, Input);
    SetMoney(subtotal, QStringLiteral("TaxAmount"), Vat, Input);
    subtotal.Set(QStringLiteral("CalculationSequenceNumeric"), QString::number(Sequence));
    subtotal.Set(QStringLiteral("Percent"), Rate.toDotString());
    WriteTaxCategory(subtotal, Rate, Vat, Input);
}

// The document's VAT, the sum of the groups' VAT each rounded first, and its total.
struct DocumentSums {
    Currency Vat;
    Currency Total;
    // What the total leaves after its VAT: the groups take the whole receipt, so this is the sum
    // of their taxable bases but for the cents their separate rounding may leave, and the
    // taxable total and the VAT add up to the total to the cent.
    Currency Base() const { return Total - Vat; }
};

DocumentSums SumDocument(const InvoiceInput& Input)
{
    DocumentSums sums;
    for (int i = 0; i < Input.KDV.Count(); ++i)
        sums.Vat += Input.Round(Input.KDV[i]->KDVTutari(), 2);
    sums.Total = Input.Round(Input.Fis.ToplamTutar(), 2);
    return sums;
}

void WriteTaxTotal(ubl::UblNode& Invoice, const InvoiceInput& Input, const DocumentSums& Sums)
{
    ubl::UblNode& taxTotal = Invoice.List(QStringLiteral("TaxTotal")).Add();
    SetMoney(taxTotal, QStringLiteral("TaxAmount"), Sums.Vat, Input);
    for (int i = 0; i < Input.KDV.Count(); ++i) {
        const TKDV& group = *Input.KDV[i];
        WriteSubtotal(taxTotal, i + 1, group.TaxableAmount(), group.KDVTutari(), group.KDVOrani(), Input);
    }
}

void WriteMonetaryTotal(ubl::UblNode& Invoice, const InvoiceInput& Input, const DocumentSums& Sums)
{
    const TFis& fis = Input.Fis;
    Currency lineDiscounts;
    for (const TSatisRow* line : fis.SatisRows())
        lineDiscounts += line->IndirimRow()->Tutar() - SeparatePromotion(fis, *line);
    ubl::UblNode& monetary = Invoice.Get(QStringLiteral("LegalMonetaryTotal"));
    SetMoney(monetary, QStringLiteral("LineExtensionAmount"), Sums.Base(), Input);
    SetMoney(monetary, QStringLiteral("TaxExclusiveAmount"), Sums.Base(), Input);
    SetMoney(monetary, QStringLiteral("TaxInclusiveAmount"), Sums.Total, Input);
    SetMoney(monetary, QStringLiteral("AllowanceTotalAmount"), fis.IndirimTutar().abs() + lineDiscounts.abs(), Input);
    SetMoney(monetary, QStringLiteral("ChargeTotalAmount"), fis.ArttirimTutar(), Input);
    SetMoney(monetary, QStringLiteral("PayableAmount"), Sums.Total, Input);
}

// The line-note form: two decimals with grouping, every "," then read as ".".
QString LineNoteAmount(Currency Value) { return Value.display(2).replace(u',', u'.'); }

struct LineAmounts {
    Currency Total;  // T
    Currency Allowance;  // D
    Currency Base;  // B
    Currency Vat;  // V
};

LineAmounts AmountsOf(const TFis& Fis, const TSatisRow& Line, Currency Ratio)
{
    LineAmounts a;
    const Currency toplam = Line.ToplamTutar();
    const Currency promotion = SeparatePromotion(Fis, Line);
    a.Total = toplam - promotion;
    const Currency share = toplam * Ratio;
    a.Allowance = share + Line.IndirimRow()->Tutar().abs() + promotion;
    const Currency net = a.Total - share + Fis.ArttirimPayi(toplam);
    const Currency divisor = Currency(1) + Line.KDV() / Currency(100);
    a.Base = divisor > Currency() ? net / divisor : net;
    a.Vat = net - a.Base;
    return a;
}

void WriteLine(ubl::UblNode& Invoice, const InvoiceInput& Input, const TSatisRow& Line, int Number, Currency Ratio)
{
    const LineAmounts a = AmountsOf(Input.Fis, Line, Ratio);
    const Currency q = Line.Miktar();
    ubl::UblNode& node = Invoice.List(QStringLiteral("InvoiceLine")).Add();
    node.Set(QStringLiteral("ID"), QString::number(Number));
    if (Input.Entegrator() == 0) {
        ubl::UblList notes = node.List(QStringLiteral("Note"));
        notes.Add(QStringLiteral("#TUTAR:") + LineNoteAmount(a.Total));
        if (!q.isZero())
            notes.Add(QStringLiteral("#FIYAT:") + LineNoteAmount(a.Total / q));
    }
    node.Set(QStringLiteral("InvoicedQuantity"), Input.Quantity(q))
        .SetAttribute(QStringLiteral("unitCode"), UnitCodeOf(Line.Birim()));
    SetMoney(node, QStringLiteral("LineExtensionAmount"), a.Total, Input);
    ubl::UblNode& allowance = node.List(QStringLiteral("AllowanceCharge")).Add();
    allowance.Set(QStringLiteral("ChargeIndicator"), QStringLiteral("false"));
    allowance.Set(QStringLiteral("AllowanceChargeReason"), QStringLiteral("ISKONTO"));
    SetMoney(allowance, QStringLiteral("Amount"), a.Allowance, Input);
    SetMoney(allowance, QStringLiteral("BaseAmount"), a.Total, Input);
    ubl::UblNode& taxTotal = node.Get(QStringLiteral("TaxTotal"));
    SetMoney(taxTotal, QStringLiteral("TaxAmount"), a.Vat, Input);
    WriteSubtotal(taxTotal, 1, a.Base, a.Vat, Line.KDV(), Input);
    ubl::UblNode& item = node.Get(QStringLiteral("Item"));
    item.Set(QStringLiteral("Name"), Line.StokAdi());
    item.Get(QStringLiteral("SellersItemIdentification")).Set(QStringLiteral("ID"), Line.Barkod());
    SetMoney(node.Get(QStringLiteral("Price")), QStringLiteral("PriceAmount"), q.isZero() ? Line.Fiyat() : a.Total / q,
             Input);
}

}  // namespace

void WriteInvoiceTotals(ubl::UblNode& Invoice, const InvoiceInput& Input)
{
    const DocumentSums sums = SumDocument(Input);
    WriteTaxTotal(Invoice, Input, sums);
    WriteMonetaryTotal(Invoice, Input, sums);
    const Currency ratio = Input.Fis.IndirimOrani();
    int number = 0;
    for (const TSatisRow* line : Input.Fis.SatisRows())
        WriteLine(Invoice, Input, *line, ++number, ratio);
}
