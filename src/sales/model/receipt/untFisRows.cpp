#include "sales/model/receipt/untFisRows.h"

#include "sales/model/receipt/untFis.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"

namespace {

Currency Percent(Currency Base, int Yuzde) { return Base * Currency(Yuzde) / Currency(100); }

}  // namespace

void RowOwnership::Adopt(TRow* ARow)
{
    if (!ARow || ARow->fOwned)
        return;
    ARow->fOwned = true;
    m_rows.emplace_back(ARow);
}

// --- TSatisRow ---------------------------------------------------------------------------

TSatisRow::TSatisRow(const QString& ABarkod, const QString& AStokAdi, const QString& ABirim, Currency AMiktar,
                     Currency AFiyat, Currency ATutar, Currency AKDV, int APluNo, int ADepartman,
                     const QString& APlasiyerKodu, const QString& APlasiyerAdi, TBarkodType ABarkodType)
    : TRow(ATutar)
    , fPluNo(APluNo)
    , fDepartman(ADepartman)
    , fFiyat(AFiyat)
    , fMiktar(AMiktar)
    , fKDV(AKDV)
    , fBirim(ABirim)
    , fStokAdi(AStokAdi)
    , fBarkod(ABarkod)
    , fPlasiyerKodu(APlasiyerKodu)
    , fPlasiyerAdi(APlasiyerAdi)
    , fBarkodType(ABarkodType)
{
    fSiparisZamani = GetServerDate();
    fDurumZamani = fSiparisZamani;
    SetIndirimRow(new TIndirimRow(this, QString(), false, 0, Currency()));
    SetArttirimRow(new TArttirimRow(0, false, 0, Currency()));
}

Currency TSatisRow::GetTutar() const { return fIsIkram ? Currency() : TRow::GetTutar(); }

void TSatisRow::SetIndirimRow(TIndirimRow* Value)
{
    fOwnRows.Adopt(Value);
    fIndirimRow = Value;
}

void TSatisRow::SetArttirimRow(TArttirimRow* Value)
{
    fOwnRows.Adopt(Value);
    Value->fSatisRow = this;
    fArttirimRow = Value;
}

void TSatisRow::AddOzellik(TOzellikRow* OzellikRow)
{
    fOwnRows.Adopt(OzellikRow);
    fOzellikler.append(OzellikRow);
}

TOzellikRow* TSatisRow::FindOzellik(int AOzellikID) const
{
    for (TOzellikRow* ozellik : fOzellikler) {
        if (ozellik->OzellikID() == AOzellikID)
            return ozellik;
    }
    return nullptr;
}

void TSatisRow::RecomputeOzellikler(Currency AMiktar, Currency APorsiyon)
{
    // Option prices are floating values; the product is taken to four decimals like any
    // float stored into a money field.
    for (TOzellikRow* ozellik : fOzellikler)
        ozellik->SetTutar(Currency::fromDouble(ozellik->Fiyat() * AMiktar.toDouble() * APorsiyon.toDouble()));
}

void TSatisRow::SetMiktar(Currency Value) { Rescale(Value, fPorsiyon, Factor::Miktar); }

void TSatisRow::SetPorsiyon(Currency Value) { Rescale(fMiktar, Value, Factor::Porsiyon); }

// Quantity and portion are the two factors of a line. A change of either recomputes the line
// amount, its options and its discount alike, but for two rules that have always set the two
// changes apart:
// - A line with a portion price costs quantity x one price: the line's price on a quantity
//   change, its portion price on a portion change. Choosing a priced portion sets the line's
//   price to the portion price, so both give the same amount on the lines the screen makes.
// - A discount is stored negated. A quantity change stores minus the absolute value, so the
//   discount stays a reduction whatever the sign of the line; a portion change negates the
//   value as it comes, so on a line whose amount is below zero its discount follows the line.
void TSatisRow::Rescale(Currency AMiktar, Currency APorsiyon, Factor Changed)
{
    const bool miktar = Changed == Factor::Miktar;
    const Currency yeni = miktar ? AMiktar : APorsiyon;
    const Currency eski = miktar ? fMiktar : fPorsiyon;
    const Currency diger = miktar ? APorsiyon : AMiktar;
    const auto negated = [miktar](Currency Value) { return miktar ? -Value.abs() : -Value; };

    SetTutar(fPorsiyonFiyati > Currency() ? AMiktar * (miktar ? fFiyat : fPorsiyonFiyati) : yeni * diger * fFiyat);
    RecomputeOzellikler(AMiktar, APorsiyon);

    TIndirimRow* indirim = fIndirimRow;
    const Currency d = indirim->Tutar();
    if (indirim->Yuzde() > 0) {
        indirim->SetTutar(negated(RoundMoney(Percent(GetTutar() + OzellikTutar(), indirim->Yuzde()), 2)));
    } else if (!d.isZero() && yeni > Currency()) {
        // An amount discount follows the factor that changed: d x new / old. A line whose
        // quantity was not above zero is scaled by both factors instead: d x new x the other.
        // With no earlier portion the discount stays.
        if (fMiktar <= Currency())
            indirim->SetTutar(negated(d * yeni * diger));
        else if (eski > Currency())
            indirim->SetTutar(-(d * yeni / eski).abs());
    }
    fMiktar = AMiktar;
    fPorsiyon = APorsiyon;
}

int TSatisRow::SatisRowIndex() const
{
    int index = 0;
    if (!Receipt())
        return index;
    for (TRow* row : Receipt()->Rows()) {
        if (row == this)
            return index;
        if (dynamic_cast<TSatisRow*>(row))
            ++index;
    }
    return index;
}

bool TSatisRow::IsTartili() const
{
    db::TQuery qry(dmdPrj->connDB);
    qry.setSQL("SELECT TARTILI FROM TBL_STOK_MAIN WITH (NOLOCK) WHERE PLUNO = :PLUNO");
    qry.addParam("PLUNO", QVariant(fPluNo));
    qry.open();
    return !qry.isEmpty() && qry.fieldByName("TARTILI").asString() == "E";
}

QString TSatisRow::DurumAciklama() const
{
    switch (fDurumu) {
    case 0: return QStringLiteral("BEKLİYOR");
    case 1: return QStringLiteral("HAZIRLANIYOR");
    case 2: return QStringLiteral("HAZIR");
    case 3: return QStringLiteral("SERVİS EDİLDİ");
    case 4: return QStringLiteral("İPTAL EDİLDİ");
    default: return QString();
    }
}

Currency TSatisRow::NetMiktar() const { return fMiktar * fPorsiyon; }

Currency TSatisRow::ToplamTutar() const
{
    if (fIsIkram)
        return Currency();
    return GetTutar() - fIndirimRow->Tutar().abs() + fArttirimRow->Tutar() + OzellikTutar();
}

Currency TSatisRow::IndirimsizTutar() const { return fIsIkram ? Currency() : GetTutar() + OzellikTutar(); }

Currency TSatisRow::OzellikTutar() const
{
    Currency sum;
    if (fIsIkram)
        return sum;
    for (const TOzellikRow* ozellik : fOzellikler)
        sum += ozellik->GetTutar();
    return sum;
}

Currency TSatisRow::OzellikToplamFiyat() const
{
    Currency sum;
    if (fIsIkram)
        return sum;
    for (const TOzellikRow* ozellik : fOzellikler)
        sum += Currency::fromDouble(ozellik->Fiyat());
    return sum;
}

Currency TSatisRow::AraTopIndTutari() const
{
    const TFis* fis = Receipt();
    if (fIsIkram || !fis)
        return Currency();
    const Currency d = fis->IndirimTutar().abs();
    const Currency base = fis->LinesTotal();
    if (d.isZero() || base <= Currency())
        return Currency();
    return RoundMoney(d * ToplamTutar() / base, 2);
}

Currency TSatisRow::AraTopArtTutari() const
{
    const TFis* fis = Receipt();
    if (fIsIkram || !fis)
        return Currency();
    const Currency a = fis->ArttirimTutar();
    const Currency base = fis->LinesTotal();
    if (a <= Currency() || base <= Currency())
        return Currency();
    return RoundMoney(a * ToplamTutar() / base, 2);
}

// --- other rows --------------------------------------------------------------------------

TOzellikRow::TOzellikRow(TSatisRow* ASatisRow, int AOzellikID, const QString& AAciklama, double AFiyat, double ATutar,
                         bool AIsGenel)
    : TRow(Currency::fromDouble(ATutar))
    , fSatisRow(ASatisRow)
    , fFiyat(AFiyat)
    , fAciklama(AAciklama)
    , fOzellikID(AOzellikID)
    , fIsGenel(AIsGenel)
{
}

Currency TOzellikRow::GetTutar() const { return fSatisRow && fSatisRow->IsIkram() ? Currency() : TRow::GetTutar(); }

void TOzellikRow::SetFiyat(double Value)
{
    fFiyat = Value;
    SetTutar(Currency::fromDouble(Value));
}

TOdemeRow::TOdemeRow(int AKrediNo, Currency ATutar, Currency AParaUstu, const QString& APuvenixPhone,
                     const QString& APuvenixSifre, const QString& ADovizKodu, Currency ADovizKuru,
                     Currency ADovizTutari)
    : TRow(-ATutar)
    , fKrediNo(AKrediNo)
    , fParaUstu(AParaUstu)
    , fPuvenixSifre(APuvenixSifre)
    , fPuvenixPhone(APuvenixPhone)
    , fDovizKodu(ADovizKodu)
    , fDovizKuru(ADovizKuru)
    , fDovizTutari(-ADovizTutari)
{
    if (fDovizTutari.isZero())
        fDovizTutari = Tutar();
}

TIndirimRow::TIndirimRow(TSatisRow* ASatisRow, const QString& AIndirimTipi, bool AIsAraToplam, int AYuzde,
                         Currency ATutar)
    : TRow(ATutar)
    , fSatisRow(ASatisRow)
    , fIndirimTipi(AIndirimTipi)
    , fYuzde(AYuzde)
    , fIsAraToplam(AIsAraToplam)
{
}

TArttirimRow::TArttirimRow(int AArttirimTipi, bool AIsAraToplam, int AYuzde, Currency ATutar)
    : TRow(ATutar)
    , fArttirimTipi(AArttirimTipi)
    , fYuzde(AYuzde)
    , fIsAraToplam(AIsAraToplam)
{
}

TParaUstuRow::TParaUstuRow(Currency ATutar, const QString& ADovizKodu, Currency ADovizKuru)
    : TRow(ATutar)
    , fDovizKodu(ADovizKodu)
    , fDovizKuru(ADovizKuru)
{
}

TSayimRow::TSayimRow(const QString& ABarkod, const QString& AStokAdi, const QString& ABirim, double AMiktar)
    : fMiktar(AMiktar)
    , fBirim(ABirim)
    , fStokAdi(AStokAdi)
    , fBarkod(ABarkod)
{
}
