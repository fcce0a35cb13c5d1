/*
 * Reads stored document headers from the main list procedure and rebuilds one document as a
 * receipt. RebuildStoredFis applies the header, then reads the promotions, the detail lines, the
 * receipt's own discount and surcharge, and the payments, adding rows to the receipt in that
 * order. Each "SAT" detail row makes a sale line with its options and its own discount and
 * surcharge rows. Each "IPT" row takes quantity off the sale line read most recently before it.
 */
#include "einvoice/model/StoredEDocument.h"

#include "sales/model/parked/Bekletme.h"
#include "sales/model/receipt/untFis.h"

#include "platform/db/DbCall.h"

namespace {

// One row of the main list as a header; every field is read by its column name.
StoredEDocumentHeader HeaderOf(db::TStoredProc& Row)
{
    StoredEDocumentHeader h;
    TStoredFisHeader& f = h.Fis;
    f.ID = Row.fieldByName("ID").asInteger();
    f.Tip = Row.fieldByName("TIP").asInteger();
    f.IsEFatura = Row.fieldByName("ISEFATURA").asBoolean();
    f.EFaturaKodu = Row.fieldByName("EFATURAKODU").asString();
    f.Alias = Row.fieldByName("ALIAS").asString();
    f.VergiNo = Row.fieldByName("VERGINO").asString();
    f.CariKodu = Row.fieldByName("CARIKODU").asString();
    f.CariAdi = Row.fieldByName("CARIADI").asString();
    f.Tutar = Row.fieldByName("TUTAR").asCurrency();
    // Percentages are stored as currency and cut to whole numbers here: 12.75 gives 12.
    f.IndYuzde = int(Row.fieldByName("INDYUZDE").asCurrency().trunc());
    f.IndTutar = Row.fieldByName("INDTUTAR").asCurrency();
    f.ArtYuzde = int(Row.fieldByName("ARTYUZDE").asCurrency().trunc());
    f.ArtTutar = Row.fieldByName("ARTTUTAR").asCurrency();
    f.KasiyerKodu = Row.fieldByName("KASIYERKODU").asString();
    f.KasiyerAdi = Row.fieldByName("KASIYERADI").asString();
    f.FiyatTipNo = Row.fieldByName("FIYATTIPNO").asInteger();
    h.KasaNo = Row.fieldByName("KASANO").asString();
    h.Tarih = Row.fieldByName("TARIH").asDateTime();
    h.BelgeKodu = Row.fieldByName("BELGEKODU").asString();
    h.UUID = Row.fieldByName("UUID").asString();
    h.Type = Row.fieldByName("TYPE").asString();
    h.Aciklama = Row.fieldByName("ACIKLAMA").asString();
    return h;
}

std::vector<StoredEDocumentHeader> HeadersOf(db::TDbCall& Call)
{
    std::vector<StoredEDocumentHeader> headers;
    // Rows are kept in the order the procedure returns them; no rows give an empty list.
    db::TStoredProc& rows = Call.open();
    for (rows.first(); !rows.eof(); rows.next())
        headers.push_back(HeaderOf(rows));
    return headers;
}

// The header as a return takes it, and the document's own type, numbers and note.
void ApplyHeader(TFis& Fis, const StoredEDocumentHeader& h)
{
    // The document's own fields are set after the shared header, so where the shared step sets any
    // of them too, the values set here stand.
    ApplyStoredHeader(Fis, h.Fis);
    Fis.SetBelgeTipi(h.Fis.Tip);
    Fis.SetBelgeKodu(h.BelgeKodu);
    Fis.SetEFaturaKodu(h.Fis.EFaturaKodu);
    Fis.SetUUID(h.UUID);
    Fis.SetEFaturaType(h.Type);
    Fis.SetAciklama(h.Aciklama);
}

void AddPromosyonlar(db::TDbConnection& Connection, TFis& Fis, int FisID)
{
    // Each promotion row goes to the receipt's promotion list with its type, percentage, amount
    // and note, the last argument left null.
    db::TDbCall call(Connection, QStringLiteral("SP_POS_FIS_PROMOSYON_LIST;1"));
    db::TStoredProc& rows = call.set("@FISID", FisID).open();
    for (rows.first(); !rows.eof(); rows.next())
        Fis.PromosyonList().AddPromosyon(
            rows.fieldByName("PROMOSYONTIPI").asString(), rows.fieldByName("INDYUZDE").asCurrency(),
            rows.fieldByName("INDTUTAR").asCurrency(), rows.fieldByName("ACIKLAMA").asString(), nullptr);
}

// The options at their stored price, each amounting to price × the line's net quantity as the
// quantity setter makes it.
void AddOzellikler(db::TDbCall& Call, TSatisRow& Line, int DetayID)
{
    // One call serves every line of the receipt, so it is reset before this line's detail id is
    // bound.
    Call.reset();
    db::TStoredProc& rows = Call.set("@POSFISDETAYID", DetayID).open();
    for (rows.first(); !rows.eof(); rows.next()) {
        const double fiyat = rows.fieldByName("FIYAT").asFloat();
        auto* ozellik = new TOzellikRow(&Line, rows.fieldByName("OZELLIKID").asInteger(),
                                        rows.fieldByName("ACIKLAMA").asString(), fiyat, 0, false);
        // The amount is the price times the net quantity: a price of 2.5 on a net quantity of 3
        // gives 7.5.
        ozellik->SetTutar(Currency::fromDouble(fiyat) * Line.NetMiktar());
        Line.AddOzellik(ozellik);
    }
}

// The line's own discount and surcharge as stored, each counted once through its row.
void AddLineAdjustments(TFis& Fis, TSatisRow& Line, db::TStoredProc& Row)
{
    const Currency indirim = Row.fieldByName("INDTUTAR").asCurrency();
    const int indYuzde = int(Row.fieldByName("INDYUZDE").asCurrency().trunc());
    // A zero discount adds no row. Any other stored amount is made negative whatever its sign, so
    // 5 and -5 both give -5.
    if (!indirim.isZero()) {
        Line.IndirimRow()->SetTutar(-indirim.abs());
        Line.IndirimRow()->SetYuzde(indYuzde);
        Fis.Rows().Add(Line.IndirimRow());
    }
    const Currency arttirim = Row.fieldByName("ARTTUTAR").asCurrency();
    // The surcharge keeps its stored sign and, like the discount, gets its row only when it is not
    // zero.
    if (!arttirim.isZero()) {
        Line.ArttirimRow()->SetTutar(arttirim);
        Line.ArttirimRow()->SetYuzde(int(Row.fieldByName("ARTYUZDE").asCurrency().trunc()));
        Fis.Rows().Add(Line.ArttirimRow());
    }
}

// A "SAT" row: its stored net quantity rung as quantity × portion, at its stored price and
// gross amount.
TSatisRow* AddSatis(TFis& Fis, db::TStoredProc& Row, db::TDbCall& Ozellikler)
{
    const auto [miktar, porsiyon]
        = SplitPorsiyon(Row.fieldByName("MIKTAR").asCurrency(), Row.fieldByName("PORSIYON").asCurrency());
    const Currency tutar = Row.fieldByName("TUTAR").asCurrency();
    auto* line = new TSatisRow(Row.fieldByName("BARKOD").asString(), Row.fieldByName("STOKADI").asString(),
                               Row.fieldByName("BIRIM").asString(), miktar, Row.fieldByName("FIYAT").asCurrency(),
                               tutar, Row.fieldByName("KDV").asCurrency(), Row.fieldByName("PLUNO").asInteger(),
                               Row.fieldByName("DEPARTMAN").asInteger(), Row.fieldByName("PLASIYERKODU").asString(),
                               Row.fieldByName("PLASIYERADI").asString(),
                               static_cast<TBarkodType>(Row.fieldByName("BARKODTYPE").asInteger()));
    // The line goes into the rows before its options and adjustments, so its discount and
    // surcharge rows follow it.
    Fis.Rows().Add(line);
    // The stored gross amount is set again after the portion, so it is the last value written to
    // the line.
    if (porsiyon != Currency(1)) {
        line->SetPorsiyon(porsiyon);
        line->SetTutar(tutar);
    }
    AddOzellikler(Ozellikler, *line, Row.fieldByName("ID").asInteger());
    AddLineAdjustments(Fis, *line, Row);
    return line;
}

// An "IPT" row takes its quantity off the line once; a line with nothing left is void.
void Iptal(TSatisRow& Line, db::TStoredProc& Row)
{
    // The void's stored quantity is in portions, so it is divided by the line's portion. For
    // example, a line of 3 at portion 0.5 with a void of -0.5 keeps 3 − 1 = 2. When nothing is
    // left, the quantity stays as it was and the line is marked void.
    const Currency kalan = Line.Miktar() - Row.fieldByName("MIKTAR").asCurrency().abs() / Line.Porsiyon();
    if (kalan > Currency())
        Line.SetMiktar(kalan);
    else
        Line.SetIsIptal(true);
}

void AddLines(db::TDbConnection& Connection, TFis& Fis, int FisID)
{
    db::TDbCall call(Connection, QStringLiteral("SP_POS_FIS_DETAY_LIST;1"));
    db::TDbCall ozellikler(Connection, QStringLiteral("SP_POS_FIS_DETAY_OZELLIK_LIST;1"));
    db::TStoredProc& rows = call.set("@FISID", FisID).open();
    // Zero-quantity rows are skipped and do not change last. An "IPT" row before any "SAT" row,
    // and rows of any other type, are ignored.
    TSatisRow* last = nullptr;
    for (rows.first(); !rows.eof(); rows.next()) {
        if (rows.fieldByName("MIKTAR").asCurrency().isZero())
            continue;
        const QString tip = rows.fieldByName("TIP").asString();
        if (tip == QLatin1String("SAT"))
            last = AddSatis(Fis, rows, ozellikler);
        else if (tip == QLatin1String("IPT") && last)
            Iptal(*last, rows);
    }
}

// The receipt's own discount and surcharge belong to no line.
void AddReceiptAdjustments(TFis& Fis, const StoredEDocumentHeader& h)
{
    // The receipt discount is made negative, as a line discount is. The surcharge keeps its stored
    // sign, and each gets a row only when it is not zero.
    if (!h.Fis.IndTutar.isZero())
        Fis.Rows().Add(new TIndirimRow(nullptr, QStringLiteral("06"), true, h.Fis.IndYuzde, -h.Fis.IndTutar.abs()));
    if (!h.Fis.ArtTutar.isZero())
        Fis.Rows().Add(new TArttirimRow(0, true, h.Fis.ArtYuzde, h.Fis.ArtTutar));
}

// Payments are stored as the receipt holds them (negative); the row negates what it is given.
void AddOdemeler(db::TDbConnection& Connection, TFis& Fis, int FisID)
{
    db::TDbCall call(Connection, QStringLiteral("SP_POS_FIS_ODEME_LIST;1"));
    db::TStoredProc& rows = call.set("@FISID", FisID).open();
    // Each payment takes its credit number and is in "TL" at rate 1; the other amounts and texts
    // are left empty.
    for (rows.first(); !rows.eof(); rows.next())
        Fis.Rows().Add(new TOdemeRow(rows.fieldByName("KREDINO").asInteger(), -rows.fieldByName("TUTAR").asCurrency(),
                                     Currency(), QString(), QString(), QStringLiteral("TL"), Currency(1), Currency()));
}

}  // namespace

std::vector<StoredEDocumentHeader> ReadStoredEDocuments(db::TDbConnection& Connection, int ID)
{
    db::TDbCall call(Connection, QStringLiteral("SP_POS_FIS_MAIN_LIST;1"));
    call.set("@ID", ID);
    return HeadersOf(call);
}

std::vector<StoredEDocumentHeader> ReadStoredEDocuments(db::TDbConnection& Connection, QDate Ilk, QDate Son)
{
    db::TDbCall call(Connection, QStringLiteral("SP_POS_FIS_MAIN_LIST;1"));
    // Both bounds take whole days, so Ilk equal to Son reads that one day.
    call.set("@ILKTARIH", Ilk.startOfDay()).set("@SONTARIH", Son.endOfDay());
    return HeadersOf(call);
}

std::unique_ptr<TFis> RebuildStoredFis(db::TDbConnection& Connection, const StoredEDocumentHeader& Header)
{
    // The receipt adjustments are added after every line, so their rows follow all line rows, and
    // the payments come last.
    auto fis = std::make_unique<TFis>();
    ApplyHeader(*fis, Header);
    AddPromosyonlar(Connection, *fis, Header.Fis.ID);
    AddLines(Connection, *fis, Header.Fis.ID);
    AddReceiptAdjustments(*fis, Header);
    AddOdemeler(Connection, *fis, Header.Fis.ID);
    return fis;
}
