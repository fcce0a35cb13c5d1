/*
 * Rebuilds a stored receipt for a return. ReadFisByBarkod finds the header, and ReadFisSatisLines
 * reads the paid sale lines with their option prices. ShareFisIndirim spreads the header's
 * discount and surcharge over those lines, and IadeSatisRow turns each line into a sale row priced
 * at what was paid; ApplyStoredHeader copies the header onto the receipt. ShareFisIndirim must run
 * before IadeSatisRow, because the row's amount includes FisPayi.
 */
#include "sales/model/parked/FisRecall.h"

#include "sales/model/parked/Bekletme.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "platform/db/DbCall.h"

QList<TStoredFisLine> ReadFisSatisLines(int fisId)
{
    db::TDbCall call(dmdPrj->connDB, "SP_POS_FIS_DETAY_LIST;1");
    db::TStoredProc& rows = call.set("@FISID", fisId).open();
    QList<TStoredFisLine> lines;
    // A voided line is stored as its sale and, right after it, the void: the pair was never
    // paid, so neither comes back.
    bool lastIsSatis = false;
    for (rows.first(); !rows.eof(); rows.next()) {
        const QString tip = rows.fieldByName("TIP").asString();
        // Only an IPT that comes directly after a SAT drops that SAT; an IPT after any other row
        // removes nothing.
        if (tip == QLatin1String("IPT") && lastIsSatis)
            lines.removeLast();
        lastIsSatis = tip == QLatin1String("SAT");
        // IPT rows, and rows that are neither SAT nor IPT, are not kept.
        if (!lastIsSatis)
            continue;
        TStoredFisLine line;
        line.ID = rows.fieldByName("ID").asInteger();
        line.Barkod = rows.fieldByName("BARKOD").asString();
        line.StokAdi = rows.fieldByName("STOKADI").asString();
        line.Birim = rows.fieldByName("BIRIM").asString();
        line.Miktar = rows.fieldByName("MIKTAR").asCurrency();
        line.Tutar = rows.fieldByName("TUTAR").asCurrency();
        line.IndTutar = rows.fieldByName("INDTUTAR").asCurrency();
        line.ArtTutar = rows.fieldByName("ARTTUTAR").asCurrency();
        line.KDV = rows.fieldByName("KDV").asCurrency();
        line.Porsiyon = rows.fieldByName("PORSIYON").asCurrency();
        line.PluNo = rows.fieldByName("PLUNO").asInteger();
        line.Departman = rows.fieldByName("DEPARTMAN").asInteger();
        line.BarkodType = rows.fieldByName("BARKODTYPE").asInteger();
        line.PlasiyerKodu = rows.fieldByName("PLASIYERKODU").asString();
        line.PlasiyerAdi = rows.fieldByName("PLASIYERADI").asString();
        lines.append(line);
    }
    // The options were paid with their line: each at its stored price times the line's quantity,
    // as the sale rang them up.
    db::TDbCall ozellikler(dmdPrj->connDB, "SP_POS_FIS_DETAY_OZELLIK_LIST;1");
    for (TStoredFisLine& line : lines) {
        // One call is reused for every line, so its parameters are reset before the next id is
        // set.
        ozellikler.reset();
        db::TStoredProc& ozellik = ozellikler.set("@POSFISDETAYID", line.ID).open();
        for (ozellik.first(); !ozellik.eof(); ozellik.next())
            line.OzellikFiyat += ozellik.fieldByName("FIYAT").asCurrency();
    }
    return lines;
}

std::optional<TStoredFisHeader> ReadFisByBarkod(const QString& barkod)
{
    db::TDbCall call(dmdPrj->connDB, "SP_POS_FIS_MAIN_LIST;1");
    // This lookup uses the sales form's command timeout rather than the default one.
    call.setCommandTimeout(SalesFormCommandTimeout);
    db::TStoredProc& row = call.set("@FISBARKOD", barkod).open();
    if (row.isEmpty())
        return std::nullopt;
    TStoredFisHeader header;
    header.ID = row.fieldByName("ID").asInteger();
    header.Tip = row.fieldByName("TIP").asInteger();
    header.IsEFatura = row.fieldByName("ISEFATURA").asBoolean();
    header.EFaturaKodu = row.fieldByName("EFATURAKODU").asString();
    header.Alias = row.fieldByName("ALIAS").asString();
    header.VergiNo = row.fieldByName("VERGINO").asString();
    header.CariKodu = row.fieldByName("CARIKODU").asString();
    header.CariAdi = row.fieldByName("CARIADI").asString();
    header.Tutar = row.fieldByName("TUTAR").asCurrency();
    // The percentages are truncated to whole numbers, so 12.75 becomes 12.
    header.IndYuzde = row.fieldByName("INDYUZDE").asCurrency().trunc();
    header.IndTutar = row.fieldByName("INDTUTAR").asCurrency();
    header.ArtYuzde = row.fieldByName("ARTYUZDE").asCurrency().trunc();
    header.ArtTutar = row.fieldByName("ARTTUTAR").asCurrency();
    header.KasiyerKodu = row.fieldByName("KASIYERKODU").asString();
    header.KasiyerAdi = row.fieldByName("KASIYERADI").asString();
    header.FiyatTipNo = row.fieldByName("FIYATTIPNO").asInteger();
    return header;
}

namespace {

// Example: amount 100, options of 5 at quantity 2, a discount of -10 (or 10, because of abs) and
// no surcharge give 100 + 10 - 10 + 0 = 100.
Currency NetTutar(const TStoredFisLine& line)
{
    return line.Tutar + line.OzellikFiyat * line.Miktar - line.IndTutar.abs() + line.ArtTutar;
}

}  // namespace

void ShareFisIndirim(QList<TStoredFisLine>& lines, const TStoredFisHeader& header)
{
    // The surcharge minus the size of the discount: a discount of 10 with no surcharge gives -10.
    const Currency payi = header.ArtTutar - header.IndTutar.abs();
    Currency toplam;
    qsizetype son = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Only lines with both a quantity and a net amount count toward the total, and son ends on
        // the last such line.
        if (!lines[i].Miktar.isZero() && !NetTutar(lines[i]).isZero()) {
            toplam += NetTutar(lines[i]);
            son = i;
        }
    }
    // A positive total means at least one line was counted, so son is a valid index from here on.
    if (payi.isZero() || toplam <= Currency())
        return;
    Currency dagitilan;
    for (qsizetype i = 0; i < son; ++i) {
        if (lines[i].Miktar.isZero())
            continue;
        // Example: a share of -10 over lines of 30 and 70 gives the first line RoundMoney(30 × -10
        // / 100) = -3.00.
        lines[i].FisPayi = RoundMoney(NetTutar(lines[i]) * payi / toplam, 2);
        dagitilan += lines[i].FisPayi;
    }
    // The last counted line takes the remainder, so the shares add up to exactly payi. Three lines
    // of 1 sharing -1 get -0.33, -0.33 and -0.34.
    lines[son].FisPayi = payi - dagitilan;
}

bool IsIadeAlinabilir(int tip) { return tip == 0 || tip == 1; }

void ApplyStoredHeader(TFis& fis, const TStoredFisHeader& header)
{
    fis.SetIsEFatura(header.IsEFatura);
    fis.SetOncekiEFaturaKodu(header.EFaturaKodu);
    fis.SetEfaturaAlias(header.Alias);
    fis.SetVKN(header.VergiNo);
    fis.SetMusteriKodu(header.CariKodu);
    fis.SetMusteriAdi(header.CariAdi);
    fis.SetToplamTutar(header.Tutar);
    fis.SetIndirimYuzde(header.IndYuzde);
    fis.SetIndirimTutar(header.IndTutar);
    fis.SetArttirimYuzde(header.ArtYuzde);
    fis.SetArttirimTutar(header.ArtTutar);
    fis.SetKasiyerKodu(header.KasiyerKodu);
    fis.SetKasiyerAdi(header.KasiyerAdi);
    if (!header.CariAdi.isEmpty())
        fis.SetFiyatTipID(header.FiyatTipNo);
}

std::unique_ptr<TSatisRow> IadeSatisRow(const TStoredFisLine& line)
{
    if (line.Miktar.isZero())
        return nullptr;
    const Currency tutar = NetTutar(line) + line.FisPayi;
    // Example: a stored amount of 100 over a quantity of 2 gives a unit price of 50.
    const Currency fiyat = tutar / line.Miktar;
    const auto [miktar, porsiyon] = SplitPorsiyon(line.Miktar, line.Porsiyon);
    auto row = std::make_unique<TSatisRow>(line.Barkod, line.StokAdi, line.Birim, miktar, fiyat, tutar, line.KDV,
                                           line.PluNo, line.Departman, line.PlasiyerKodu, line.PlasiyerAdi,
                                           static_cast<TBarkodType>(line.BarkodType));
    // Tutar is set again after SetPorsiyon, so the row ends with the stored amount whatever the
    // portion change did to it.
    if (porsiyon != Currency(1)) {
        row->SetPorsiyon(porsiyon);
        row->SetTutar(tutar);
    }
    return row;
}
