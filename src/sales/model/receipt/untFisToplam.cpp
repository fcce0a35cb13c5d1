// Receipt totals, VAT groups and the payment-kind tests of TFis.

#include "sales/model/receipt/untFis.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"

#include <unordered_map>
#include <unordered_set>

namespace {

// 1 + rate / 100: what a VAT-inclusive amount is divided by to take the VAT out.
Currency KdvBoleni(Currency Oran) { return Currency(1) + Oran / Currency(100); }

// The VAT-exclusive part of an amount; an amount whose divisor is not positive (a rate of
// -100 % or below, which no product carries) is left whole instead of being divided.
Currency KdvHaric(Currency Tutar, Currency Oran)
{
    const Currency bolen = KdvBoleni(Oran);
    return bolen > Currency() ? Tutar / bolen : Tutar;
}

int KrediIniInt(const char* Key, int KrediNo, int Default)
{
    bool ok = false;
    const int value = ReadProgramIniValue("KREDI", Key + QString::number(KrediNo)).trimmed().toInt(&ok);
    return ok ? value : Default;
}

// Boolean keys of a payment type: set when the low byte of the integer is not zero.
bool KrediFlag(const char* Key, int KrediNo) { return (KrediIniInt(Key, KrediNo, 0) & 0xFF) != 0; }

// The sale lines of a receipt that are in it, not voided and not complimentary: a line's own
// discount and surcharge rows, and the separate row of its item promotion, count only with such
// a line. A complimentary line costs nothing, so nothing comes off it or on top of it: its
// discount left counting would take the receipt below its lines, to less than nothing.
class LiveLines {
public:
    explicit LiveLines(const TRowList& Rows)
    {
        for (TRow* row : Rows) {
            const auto* satis = dynamic_cast<const TSatisRow*>(row);
            if (satis && !satis->IsIptal() && !satis->IsIkram())
                m_lines.insert(satis);
        }
    }
    bool Counts(const TSatisRow* Line) const { return !Line || m_lines.count(Line) > 0; }

private:
    std::unordered_set<const TSatisRow*> m_lines;
};

bool IndirimCounts(const TIndirimRow& Row, const LiveLines& Live)
{
    return Live.Counts(Row.SatisRow()) && Live.Counts(Row.PromosyonSatisRow());
}

// What a line's VAT base takes off: its own discount row, which also carries its item
// promotion, except when the cashier had discounted the line first: then the promotion stands
// in a row of its own and must come off the base as well, or the VAT is overstated.
class LineDiscounts {
public:
    explicit LineDiscounts(const TRowList& Rows)
        : m_rows(Rows)
    {
        for (TRow* row : Rows) {
            const auto* indirim = dynamic_cast<const TIndirimRow*>(row);
            if (indirim && indirim->PromosyonSatisRow())
                m_promotions[indirim->PromosyonSatisRow()] += indirim->Tutar().abs();
        }
    }
    Currency Of(const TSatisRow* Line) const { return Line->IndirimRow()->Tutar().abs() + Separate(Line); }
    // The item promotion standing in a row of its own, which the line's total does not hold.
    Currency Separate(const TSatisRow* Line) const
    {
        const auto promotion = m_promotions.find(Line);
        if (promotion != m_promotions.end() && m_rows.Contains(Line->IndirimRow()))
            return promotion->second;
        return Currency();
    }

private:
    const TRowList& m_rows;
    std::unordered_map<const TSatisRow*, Currency> m_promotions;
};

}  // namespace

Currency TFis::SumRows(bool WithPayments) const
{
    const LiveLines live(fRows);
    Currency sum;
    for (TRow* row : fRows) {
        if (auto* satis = dynamic_cast<TSatisRow*>(row)) {
            if (!satis->IsIptal())
                sum += satis->GetTutar() + satis->OzellikTutar();
        } else if (auto* indirim = dynamic_cast<TIndirimRow*>(row)) {
            if (IndirimCounts(*indirim, live))
                sum -= indirim->Tutar().abs();
        } else if (auto* arttirim = dynamic_cast<TArttirimRow*>(row)) {
            if (live.Counts(arttirim->SatisRow()))
                sum += arttirim->Tutar();
        } else if (dynamic_cast<TOdemeRow*>(row)) {
            if (WithPayments)
                sum += row->Tutar();
        } else if (!dynamic_cast<TAraToplamRow*>(row) && !dynamic_cast<TParaUstuRow*>(row)
                   && !dynamic_cast<TToplamRow*>(row) && !dynamic_cast<TOzellikRow*>(row)
                   && !dynamic_cast<TKDVToplamRow*>(row)) {
            sum += row->Tutar();
        }
    }
    return sum;
}

Currency TFis::AraToplam() const { return SumRows(true); }

Currency TFis::ToplamTutar() const { return SumRows(false); }

TIndirimRow* TFis::FirstAraToplamIndirim() const
{
    for (TRow* row : fRows) {
        auto* indirim = dynamic_cast<TIndirimRow*>(row);
        if (indirim && indirim->IsAraToplam())
            return indirim;
    }
    return nullptr;
}

TArttirimRow* TFis::FirstAraToplamArttirim() const
{
    for (TRow* row : fRows) {
        auto* arttirim = dynamic_cast<TArttirimRow*>(row);
        if (arttirim && arttirim->IsAraToplam())
            return arttirim;
    }
    return nullptr;
}

// Every receipt-level row together: a round-down made after a subtotal discount stands in a row
// of its own beside it until the subtotal key folds both into one, and the receipt is paid,
// stored and taxed at both.
Currency TFis::IndirimTutar() const
{
    Currency sum;
    for (TRow* row : fRows) {
        const auto* indirim = dynamic_cast<const TIndirimRow*>(row);
        if (indirim && indirim->IsAraToplam())
            sum += indirim->Tutar();
    }
    return sum;
}

int TFis::IndirimYuzde() const
{
    const TIndirimRow* indirim = FirstAraToplamIndirim();
    return indirim ? indirim->Yuzde() : 0;
}

Currency TFis::ArttirimTutar() const
{
    const TArttirimRow* arttirim = FirstAraToplamArttirim();
    return arttirim ? arttirim->Tutar() : Currency();
}

int TFis::ArttirimYuzde() const
{
    const TArttirimRow* arttirim = FirstAraToplamArttirim();
    return arttirim ? arttirim->Yuzde() : 0;
}

Currency TFis::HamTutar() const
{
    Currency sum;
    for (const TSatisRow* satis : SatisRows())
        sum += KdvHaric(satis->GetTutar() + satis->OzellikTutar(), satis->KDV());
    return sum;
}

Currency TFis::KDVDahilHamTutar() const
{
    Currency sum;
    for (const TSatisRow* satis : SatisRows())
        sum += satis->GetTutar();
    return sum;
}

Currency TFis::NakitTutar() const
{
    Currency sum;
    for (const TOdemeRow* odeme : OdemeRows()) {
        if (odeme->KrediNo() == 0)
            sum += odeme->Tutar();
    }
    return sum;
}

Currency TFis::KrediTutar() const
{
    Currency sum;
    for (const TOdemeRow* odeme : OdemeRows()) {
        if (odeme->KrediNo() > 0)
            sum += odeme->Tutar();
    }
    return sum;
}

Currency TFis::ParaUstu() const
{
    Currency sum;
    for (TRow* row : fRows) {
        if (dynamic_cast<TParaUstuRow*>(row))
            sum += row->Tutar();
    }
    return sum;
}

Currency TFis::SatirIndirimTutar() const
{
    Currency sum;
    for (TRow* row : fRows) {
        const auto* satis = dynamic_cast<const TSatisRow*>(row);
        if (satis && satis->NetMiktar() > Currency())
            sum += satis->IndirimRow()->Tutar().abs();
    }
    return sum;
}

// The lines' total before the receipt discount and surcharge; 0 when the receipt total is below
// 0 or the lines come to nothing, which leaves nothing to spread. A receipt discounted to 0 has
// its discount spread whole: each line's share is the line itself, and no VAT is left in it.
Currency TFis::LinesTotal() const
{
    const Currency t = ToplamTutar();
    const Currency lines = IndirimTutar().abs() + t - ArttirimTutar();
    return t >= Currency() && lines > Currency() ? lines : Currency();
}

// A line's share of the receipt discount, worked out on its own amount: a ratio kept to four
// decimals spread a discount of 7,77 over 6.912,00 of lines as 7,60.
Currency TFis::IndirimPayi(Currency Tutar) const
{
    const Currency lines = LinesTotal();
    return lines.isZero() ? Currency() : IndirimTutar().abs() * Tutar / lines;
}

Currency TFis::ArttirimPayi(Currency Tutar) const
{
    const Currency lines = LinesTotal();
    return lines.isZero() ? Currency() : ArttirimTutar() * Tutar / lines;
}

// Each line is taxed on what the customer pays for it, as the fiscal device is sent it: its
// total with its options and its own surcharge, less its own discount, less its share of the
// receipt discount, plus its share of the receipt surcharge. The groups then add up to the
// receipt total, and the VAT agrees with the device's and with the stored receipt's.
TKDVList TFis::KDVList() const
{
    TKDVList list;
    const LineDiscounts discounts(fRows);
    for (const TSatisRow* satis : SatisRows()) {
        const Currency toplam = satis->ToplamTutar();
        const Currency net = toplam - discounts.Separate(satis) - IndirimPayi(toplam) + ArttirimPayi(toplam);
        const Currency matrah = KdvHaric(net, satis->KDV());
        list.AddKDV(satis->KDV(), toplam, matrah, net - matrah);
    }
    return list;
}

bool TFis::Istisna() const
{
    const TKDVList list = KDVList();
    if (RoundMoney(list.KDVToplami(), 2).isZero())
        return true;
    for (int i = 0; i < list.Count(); ++i) {
        if (RoundMoney(list[i]->KDVTutari(), 2).isZero())
            return true;
    }
    const LineDiscounts discounts(fRows);
    for (const TSatisRow* satis : SatisRows()) {
        const Currency k = satis->KDV();
        if (k.isZero() || KdvBoleni(k) <= Currency())
            return true;
        const Currency kdv = (KdvHaric(satis->GetTutar(), k) - discounts.Of(satis) - IndirimPayi(satis->ToplamTutar()))
            * k / Currency(100);
        if (RoundMoney(kdv, 2).isZero())
            return true;
    }
    return false;
}

bool TFis::IsTicket() const
{
    for (const TOdemeRow* odeme : OdemeRows()) {
        if (odeme->KrediNo() > 0 && KrediFlag("ISTICKET", odeme->KrediNo()))
            return true;
    }
    return false;
}

bool TFis::IsPuvenix() const
{
    for (const TOdemeRow* odeme : OdemeRows()) {
        if (odeme->KrediNo() > 0 && KrediFlag("ISPUVENIX", odeme->KrediNo()))
            return true;
    }
    return false;
}

bool TFis::IsTestBankasi() const
{
    for (const TOdemeRow* odeme : OdemeRows()) {
        if (odeme->KrediNo() > 0 && KrediIniInt("BKM", odeme->KrediNo(), -1) == 9063)
            return true;
    }
    return false;
}

// A discount ticket's row carries nothing (its amount became a receipt discount), so it puts
// nothing on account, as the payment key treats it: a sale paid with one and cash is a cash sale.
bool TFis::IsAcikOdeme() const
{
    bool acik = false;
    for (const TOdemeRow* odeme : OdemeRows()) {
        const int n = odeme->KrediNo();
        if (n > 0 && KrediIniInt("ISTICKET", n, 0) == 0 && !KrediFlag("ISINDIRIM", n))
            acik = KrediIniInt("BKM", n, -1) == -1;
    }
    return acik;
}

bool TFis::IsSaveToXML() const
{
    if (IsAcikOdeme() && ReadIniValue("SETTINGS", "EARSIVVERESIYE").trimmed().toInt() == 0)
        return false;
    for (const TOdemeRow* odeme : OdemeRows()) {
        const int n = odeme->KrediNo();
        if (n > 0 && KrediFlag("ISTICKET", n) && KrediIniInt("ISINDIRIM", n, 0) == 0)
            return false;
    }
    return true;
}
