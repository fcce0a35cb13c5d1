#include "einvoice/model/InvoiceTotals.h"

#include "einvoice/model/UnitCodes.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

const QString CurrencyID = QStringLiteral("currencyID");
const QString TRY = QStringLiteral("TRY");
constexpr Currency Kurus = Currency::fromRaw(100);

void SetMoney(ubl::UblNode& Parent, const QString& Child, Currency Value, const InvoiceInput& Input)
{
    Parent.Set(Child, Input.Money(Value)).SetAttribute(CurrencyID, TRY);
}

// An amount the server has rounded to the kuruş already, in the same form.
void SetRounded(ubl::UblNode& Parent, const QString& Child, Currency Value)
{
    Parent.Set(Child, Value.toDotString()).SetAttribute(CurrencyID, TRY);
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

void WriteTaxCategory(ubl::UblNode& Subtotal, Currency Rate, Currency Vat)
{
    ubl::UblNode& category = Subtotal.Get(QStringLiteral("TaxCategory"));
    if (Rate.isZero() || Vat.isZero()) {
        category.Set(QStringLiteral("TaxExemptionReasonCode"), QStringLiteral("350"));
        category.Set(QStringLiteral("TaxExemptionReason"), QStringLiteral("İstisna Diğer"));
    }
    ubl::UblNode& scheme = category.Get(QStringLiteral("TaxScheme"));
    scheme.Set(QStringLiteral("Name"), QStringLiteral("KDV"));
    scheme.Set(QStringLiteral("TaxTypeCode"), QStringLiteral("0015"));
}

// Base and Vat rounded to the kuruş already.
void WriteSubtotal(ubl::UblNode& TaxTotal, int Sequence, Currency Base, Currency Vat, Currency Rate)
{
    ubl::UblNode& subtotal = TaxTotal.List(QStringLiteral("TaxSubtotal")).Add();
    SetRounded(subtotal, QStringLiteral("TaxableAmount"), Base);
    SetRounded(subtotal, QStringLiteral("TaxAmount"), Vat);
    subtotal.Set(QStringLiteral("CalculationSequenceNumeric"), QString::number(Sequence));
    subtotal.Set(QStringLiteral("Percent"), Rate.toDotString());
    WriteTaxCategory(subtotal, Rate, Vat);
}

// Brings amounts, each already rounded to the kuruş, to the sum Target one kuruş at a time,
// beginning with the one whose unrounded amount in Exact is largest: parts rounded each on its
// own may leave a few kuruş between their sum and the rounded whole they make.
void SpreadToSum(std::vector<Currency>& Rounded, const std::vector<Currency>& Exact, Currency Target)
{
    if (Rounded.empty())
        return;
    std::vector<size_t> order(Rounded.size());
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&Exact](size_t a, size_t b) { return Exact[a].abs() > Exact[b].abs(); });
    const Currency left = Target - std::accumulate(Rounded.begin(), Rounded.end(), Currency());
    const Currency kurus = left < Currency() ? -Kurus : Kurus;
    const int64_t steps = left.abs().raw() / Kurus.raw();
    for (int64_t i = 0; i < steps; ++i)
        Rounded[order[size_t(i) % order.size()]] += kurus;
}

// The VAT groups' taxable bases and VAT as written: each VAT rounded on its own, and the bases
// brought to what the total leaves after the VAT, so that the subtotals make the totals.
struct GroupAmounts {
    std::vector<Currency> Base;
    std::vector<Currency> Vat;
};

// The document's VAT, the sum of the groups' VAT as written, and its total.
struct DocumentSums {
    Currency Vat;
    Currency Total;
    // What the total leaves after its VAT: the groups take the whole receipt, so this is the sum
    // of their taxable bases but for the cents their separate rounding may leave, and the
    // taxable total and the VAT add up to the total to the cent.
    Currency Base() const { return Total - Vat; }
};

// The groups and the document's sums, each group's amounts rounded by the server once.
struct DocumentAmounts {
    GroupAmounts Groups;
    DocumentSums Sums;
};

DocumentAmounts RoundDocument(const InvoiceInput& Input)
{
    DocumentAmounts amounts;
    GroupAmounts& rounded = amounts.Groups;
    std::vector<Currency> exact;
    for (int i = 0; i < Input.KDV.Count(); ++i) {
        const TKDV& group = *Input.KDV[i];
        exact.push_back(group.TaxableAmount());
        rounded.Base.push_back(Input.Round(group.TaxableAmount(), 2));
        rounded.Vat.push_back(Input.Round(group.KDVTutari(), 2));
    }
    amounts.Sums.Vat = std::accumulate(rounded.Vat.begin(), rounded.Vat.end(), Currency());
    amounts.Sums.Total = Input.Round(Input.Fis.ToplamTutar(), 2);
    SpreadToSum(rounded.Base, exact, amounts.Sums.Base());
    return amounts;
}

void WriteTaxTotal(ubl::UblNode& Invoice, const InvoiceInput& Input, const DocumentSums& Sums,
                   const GroupAmounts& Groups)
{
    ubl::UblNode& taxTotal = Invoice.List(QStringLiteral("TaxTotal")).Add();
    SetRounded(taxTotal, QStringLiteral("TaxAmount"), Sums.Vat);
    for (int i = 0; i < Input.KDV.Count(); ++i)
        WriteSubtotal(taxTotal, i + 1, Groups.Base[size_t(i)], Groups.Vat[size_t(i)], Input.KDV[i]->KDVOrani());
}

// The receipt discount and the lines' own discounts, rounded.
Currency AllowanceTotal(const InvoiceInput& Input)
{
    const TFis& fis = Input.Fis;
    Currency lineDiscounts;
    for (const TSatisRow* line : fis.SatisRows())
        lineDiscounts += line->IndirimRow()->Tutar() - SeparatePromotion(fis, *line);
    return Input.Round(fis.IndirimTutar().abs() + lineDiscounts.abs(), 2);
}

void WriteMonetaryTotal(ubl::UblNode& Invoice, const InvoiceInput& Input, const DocumentSums& Sums, Currency Allowances)
{
    const TFis& fis = Input.Fis;
    ubl::UblNode& monetary = Invoice.Get(QStringLiteral("LegalMonetaryTotal"));
    SetRounded(monetary, QStringLiteral("LineExtensionAmount"), Sums.Base());
    SetRounded(monetary, QStringLiteral("TaxExclusiveAmount"), Sums.Base());
    SetRounded(monetary, QStringLiteral("TaxInclusiveAmount"), Sums.Total);
    SetRounded(monetary, QStringLiteral("AllowanceTotalAmount"), Allowances);
    SetMoney(monetary, QStringLiteral("ChargeTotalAmount"), fis.ArttirimTutar(), Input);
    SetRounded(monetary, QStringLiteral("PayableAmount"), Sums.Total);
}

// The line-note form: two decimals with grouping, every "," then read as ".".
QString LineNoteAmount(Currency Value) { return Value.display(2).replace(u',', u'.'); }

struct LineAmounts {
    Currency Total;  // T
    Currency Allowance;  // D
    Currency Base;  // B
    Currency Vat;  // V
};

LineAmounts AmountsOf(const TFis& Fis, const TSatisRow& Line)
{
    LineAmounts a;
    const Currency toplam = Line.ToplamTutar();
    const Currency promotion = SeparatePromotion(Fis, Line);
    a.Total = toplam - promotion;
    const Currency share = Fis.IndirimPayi(toplam);
    a.Allowance = share + Line.IndirimRow()->Tutar().abs() + promotion;
    const Currency net = a.Total - share + Fis.ArttirimPayi(toplam);
    const Currency divisor = Currency(1) + Line.KDV() / Currency(100);
    a.Base = divisor > Currency() ? net / divisor : net;
    a.Vat = net - a.Base;
    return a;
}

// The lines' allowances, bases and VAT as written, each rounded on its own and then brought to
// the document's: the allowances to its allowance total, and the lines of each VAT group to that
// group's base and VAT, so that the lines add up to the subtotals to the kuruş.
void RoundLines(std::vector<LineAmounts>& Lines, const InvoiceInput& Input, const GroupAmounts& Groups,
                Currency Allowances)
{
    std::vector<Currency> exact;
    std::vector<Currency> rounded;
    for (const LineAmounts& a : Lines) {
        exact.push_back(a.Allowance);
        rounded.push_back(Input.Round(a.Allowance, 2));
    }
    SpreadToSum(rounded, exact, Allowances);
    for (size_t i = 0; i < Lines.size(); ++i)
        Lines[i].Allowance = rounded[i];
    const QList<TSatisRow*> satis = Input.Fis.SatisRows();
    for (int g = 0; g < Input.KDV.Count(); ++g) {
        std::vector<size_t> members;
        for (size_t i = 0; i < Lines.size(); ++i) {
            if (satis[qsizetype(i)]->KDV() == Input.KDV[g]->KDVOrani())
                members.push_back(i);
        }
        for (Currency LineAmounts::*part : {&LineAmounts::Base, &LineAmounts::Vat}) {
            exact.clear();
            rounded.clear();
            for (const size_t i : members) {
                exact.push_back(Lines[i].*part);
                rounded.push_back(Input.Round(Lines[i].*part, 2));
            }
            const auto& target = part == &LineAmounts::Base ? Groups.Base : Groups.Vat;
            SpreadToSum(rounded, exact, target[size_t(g)]);
            for (size_t k = 0; k < members.size(); ++k)
                Lines[members[k]].*part = rounded[k];
        }
    }
}

// A line's amounts: T as the receipt holds it, D, B and V as RoundLines gives them.
void WriteLine(ubl::UblNode& Invoice, const InvoiceInput& Input, const TSatisRow& Line, int Number,
               const LineAmounts& a)
{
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
    SetRounded(allowance, QStringLiteral("Amount"), a.Allowance);
    SetMoney(allowance, QStringLiteral("BaseAmount"), a.Total, Input);
    ubl::UblNode& taxTotal = node.Get(QStringLiteral("TaxTotal"));
    SetRounded(taxTotal, QStringLiteral("TaxAmount"), a.Vat);
    WriteSubtotal(taxTotal, 1, a.Base, a.Vat, Line.KDV());
    ubl::UblNode& item = node.Get(QStringLiteral("Item"));
    item.Set(QStringLiteral("Name"), Line.StokAdi());
    item.Get(QStringLiteral("SellersItemIdentification")).Set(QStringLiteral("ID"), Line.Barkod());
    SetMoney(node.Get(QStringLiteral("Price")), QStringLiteral("PriceAmount"), q.isZero() ? Line.Fiyat() : a.Total / q,
             Input);
}

}  // namespace

void WriteInvoiceTotals(ubl::UblNode& Invoice, const InvoiceInput& Input)
{
    const DocumentAmounts amounts = RoundDocument(Input);
    const Currency allowances = AllowanceTotal(Input);
    WriteTaxTotal(Invoice, Input, amounts.Sums, amounts.Groups);
    WriteMonetaryTotal(Invoice, Input, amounts.Sums, allowances);
    const QList<TSatisRow*> satis = Input.Fis.SatisRows();
    std::vector<LineAmounts> lines;
    for (const TSatisRow* line : satis)
        lines.push_back(AmountsOf(Input.Fis, *line));
    RoundLines(lines, Input, amounts.Groups, allowances);
    for (qsizetype i = 0; i < satis.size(); ++i)
        WriteLine(Invoice, Input, *satis[i], int(i) + 1, lines[size_t(i)]);
}
