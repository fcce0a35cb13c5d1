#include "einvoice/model/StoredEDocument.h"

#include "sales/model/Bekletme.h"
#include "sales/model/untFis.h"

#include "platform/db/DbCall.h"

namespace {

StoredEDocumentHeader HeaderOf(db::TStoredProc& Row)
{
    StoredEDocumentHeader h;
    h.ID = Row.fieldByName("ID").asInteger();
    h.KasaNo = Row.fieldByName("KASANO").asString();
    h.Tarih = Row.fieldByName("TARIH").asDateTime();
    h.Tip = Row.fieldByName("TIP").asInteger();
    h.BelgeKodu = Row.fieldByName("BELGEKODU").asString();
    h.EFaturaKodu = Row.fieldByName("EFATURAKODU").asString();
    h.UUID = Row.fieldByName("UUID").asString();
    h.IsEFatura = Row.fieldByName("ISEFATURA").asBoolean();
    h.Alias = Row.fieldByName("ALIAS").asString();
    h.Type = Row.fieldByName("TYPE").asString();
    h.VergiNo = Row.fieldByName("VERGINO").asString();
    h.CariKodu = Row.fieldByName("CARIKODU").asString();
    h.CariAdi = Row.fieldByName("CARIADI").asString();
    h.Tutar = Row.fieldByName("TUTAR").asCurrency();
    h.IndYuzde = int(Row.fieldByName("INDYUZDE").asCurrency().trunc());
    h.IndTutar = Row.fieldByName("INDTUTAR").asCurrency();
    h.ArtYuzde = int(Row.fieldByName("ARTYUZDE").asCurrency().trunc());
    h.ArtTutar = Row.fieldByName("ARTTUTAR").asCurrency();
    h.KasiyerKodu = Row.fieldByName("KASIYERKODU").asString();
    h.KasiyerAdi = Row.fieldByName("KASIYERADI").asString();
    h.Aciklama = Row.fieldByName("ACIKLAMA").asString();
    return h;
}

std::vector<StoredEDocumentHeader> HeadersOf(db::TDbCall& Call)
{
    std::vector<StoredEDocumentHeader> headers;
    db::TStoredProc& rows = Call.open();
    for (rows.first(); !rows.eof(); rows.next())
        headers.push_back(HeaderOf(rows));
    return headers;
}

void ApplyHeader(TFis& Fis, const StoredEDocumentHeader& h)
{
    Fis.SetBelgeTipi(h.Tip);
    Fis.SetBelgeKodu(h.BelgeKodu);
    Fis.SetEFaturaKodu(h.EFaturaKodu);
    Fis.SetOncekiEFaturaKodu(h.EFaturaKodu);
    Fis.SetUUID(h.UUID);
    Fis.SetIsEFatura(h.IsEFatura);
    Fis.SetEfaturaAlias(h.Alias);
    Fis.SetEFaturaType(h.Type);
    Fis.SetVKN(h.VergiNo);
    Fis.SetMusteriKodu(h.CariKodu);
    Fis.SetMusteriAdi(h.CariAdi);
    Fis.SetToplamTutar(h.Tutar);
    Fis.SetIndirimYuzde(h.IndYuzde);
    Fis.SetIndirimTutar(h.IndTutar);
    Fis.SetArttirimYuzde(h.ArtYuzde);
    Fis.SetArttirimTutar(h.ArtTutar);
    Fis.SetKasiyerKodu(h.KasiyerKodu);
    Fis.SetKasiyerAdi(h.KasiyerAdi);
    Fis.SetAciklama(h.Aciklama);
}

void AddPromosyonlar(db::TDbConnection& Connection, TFis& Fis, int FisID)
{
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
    Call.reset();
    db::TStoredProc& rows = Call.set("@POSFISDETAYID", DetayID).open();
    for (rows.first(); !rows.eof(); rows.next()) {
        const double fiyat = rows.fieldByName("FIYAT").asFloat();
        auto* ozellik = new TOzellikRow(&Line, rows.fieldByName("OZELLIKID").asInteger(),
                                        rows.fieldByName("ACIKLAMA").asString(), fiyat, 0, false);
        ozellik->SetTutar(Currency::fromDouble(fiyat) * Line.NetMiktar());
        Line.AddOzellik(ozellik);
    }
}

// The line's own discount and surcharge as stored, each counted once through its row.
void AddLineAdjustments(TFis& Fis, TSatisRow& Line, db::TStoredProc& Row)
{
    const Currency indirim = Row.fieldByName("INDTUTAR").asCurrency();
    const int indYuzde = int(Row.fieldByName("INDYUZDE").asCurrency().trunc());
    if (!indirim.isZero()) {
        Line.IndirimRow()->SetTutar(-indirim.abs());
        Line.IndirimRow()->SetYuzde(indYuzde);
        Fis.Rows().Add(Line.IndirimRow());
    }
    const Currency arttirim = Row.fieldByName("ARTTUTAR").asCurrency();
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
    Fis.Rows().Add(line);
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
    if (!h.IndTutar.isZero())
        Fis.Rows().Add(new TIndirimRow(nullptr, QStringLiteral("06"), true, h.IndYuzde, -h.IndTutar.abs()));
    if (!h.ArtTutar.isZero())
        Fis.Rows().Add(new TArttirimRow(0, true, h.ArtYuzde, h.ArtTutar));
}

// Payments are stored as the receipt holds them (negative); the row negates what it is given.
void AddOdemeler(db::TDbConnection& Connection, TFis& Fis, int FisID)
{
    db::TDbCall call(Connection, QStringLiteral("SP_POS_FIS_ODEME_LIST;1"));
    db::TStoredProc& rows = call.set("@FISID", FisID).open();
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
    call.set("@ILKTARIH", Ilk.startOfDay()).set("@SONTARIH", Son.endOfDay());
    return HeadersOf(call);
}

std::unique_ptr<TFis> RebuildStoredFis(db::TDbConnection& Connection, const StoredEDocumentHeader& Header)
{
    auto fis = std::make_unique<TFis>();
    ApplyHeader(*fis, Header);
    AddPromosyonlar(Connection, *fis, Header.ID);
    AddLines(Connection, *fis, Header.ID);
    AddReceiptAdjustments(*fis, Header);
    AddOdemeler(Connection, *fis, Header.ID);
    return fis;
}
