/*
 * Serves the caller-ID customer card from the branch database. It lists a customer's addresses
 * through a stored procedure and steps through the customer's bills that carry a receipt (FISID
 * set): the newest one first, then its neighbours by id. It loads a chosen bill into an empty
 * receipt, builds the fixed-width text of each line and option for the card's list, and inserts a
 * new address under the branch's lowest-id region. Every query runs on the project connection.
 */
#include "tables/model/CallerCardData.h"

#include "sales/model/receipt/untFis.h"
#include "sales/model/tablebill/AdisyonData.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

namespace {

// Runs a one-row query with @CARIKODU, and @ID when one is given. It gives none when no row comes
// back or the row's ID is 0.
std::optional<TGecmisAdisyon> IlkAdisyon(const QString& Sql, const QString& CariKodu,
                                         std::optional<int> AdisyonID = std::nullopt)
{
    db::TQuery query(dmdPrj->connDB);
    query.setSQL(Sql);
    query.addParam("@CARIKODU", CariKodu);
    // Only the neighbour queries use @ID, so the newest-bill query is run without it.
    if (AdisyonID)
        query.addParam("@ID", *AdisyonID);
    query.open();
    if (query.isEmpty() || query.fieldByName("ID").asInteger() == 0)
        return std::nullopt;
    return TGecmisAdisyon {query.fieldByName("ID").asInteger(), query.fieldByName("TARIH").asDateTime()};
}

// Blanks, or nothing when the text is already that wide.
QString SolaDoldur(const QString& Metin, int Genislik) { return Metin.rightJustified(Genislik, u' '); }

}  // namespace

std::vector<TCariAdres> ReadCariAdresleri(const QString& CariID)
{
    // The stored procedure reference stays valid only while call is alive, so the loop must finish
    // inside this function.
    db::TDbCall call(dmdPrj->connDB, "SP_CARI_ADRES_LIST;1");
    db::TStoredProc& sp = call.set("@CARIID", CariID.toInt()).open();
    std::vector<TCariAdres> adresler;
    for (sp.first(); !sp.eof(); sp.next())
        adresler.push_back({sp.fieldByName("ID").asInteger(), sp.fieldByName("ADRES").asString(),
                            sp.fieldByName("TELEFON").asString()});
    return adresler;
}

std::optional<TGecmisAdisyon> SonCariAdisyonu(const QString& CariKodu)
{
    // A bill counts as closed only when FISID is set, and the highest id is taken as the newest.
    return IlkAdisyon("SELECT TOP 1 ID, TARIH FROM TBL_ADISYON_MAIN WHERE FISID IS NOT NULL AND CARIKODU = @CARIKODU "
                      "ORDER BY ID DESC",
                      CariKodu);
}

std::optional<TGecmisAdisyon> KomsuCariAdisyonu(const QString& CariKodu, int AdisyonID, bool Onceki)
{
    // For the earlier bill, the highest id below AdisyonID; for the later one, the lowest id above
    // it. Each ORDER BY must match its comparison, or TOP 1 would jump past the neighbour.
    return IlkAdisyon(Onceki ? "SELECT TOP 1 ID, TARIH FROM TBL_ADISYON_MAIN WHERE ID < @ID AND FISID IS NOT NULL AND "
                               "CARIKODU = @CARIKODU ORDER BY ID DESC"
                             : "SELECT TOP 1 ID, TARIH FROM TBL_ADISYON_MAIN WHERE ID > @ID AND FISID IS NOT NULL AND "
                               "CARIKODU = @CARIKODU ORDER BY ID ASC",
                      CariKodu, AdisyonID);
}

bool LoadGecmisAdisyon(int AdisyonID, TFis& Fis)
{
    const QString id = QString::number(AdisyonID);
    const std::optional<TAdisyonBaslik> baslik = ReadAdisyonBaslik(id);
    if (!baslik)
        return false;
    // The whole receipt is marked as document type 9, whatever type it was stored under.
    Fis.SetBelgeTipi(9);
    Fis.SetIsEFatura(baslik->IsEFatura);
    Fis.SetEfaturaAlias(baslik->Alias);
    Fis.SetVKN(baslik->VergiNo);
    Fis.SetMusteriKodu(baslik->CariKodu);
    Fis.SetMusteriAdi(baslik->CariAdi);
    Fis.SetToplamTutar(baslik->Tutar);
    Fis.SetKasiyerKodu(baslik->KasiyerKodu);
    Fis.SetKasiyerAdi(baslik->KasiyerAdi);
    for (const TAdisyonSatir& s : ReadAdisyonSatirlari(id)) {
        // Cancelled lines are left out entirely, options included.
        if (s.IsIptal)
            continue;
        auto* satir = new TSatisRow(s.Barkod, s.StokAdi, s.Birim, s.Miktar, s.Fiyat, s.Tutar, s.KDV, s.PluNo,
                                    s.Departman, s.PlasiyerKodu, s.PlasiyerAdi, TBarkodType(s.BarkodType));
        Fis.Rows().Add(satir);
        satir->SetPorsiyon(Currency::fromDouble(s.Porsiyon));
        // The stored amount is set last, so it is the value the row keeps after the portion is
        // set.
        satir->SetTutar(s.Tutar);
        satir->SetIsIkram(s.IsIkram);
        satir->SetAciklama(s.Aciklama);
        satir->SetID(s.ID);
        // Each option's amount is its price times quantity × portion: with quantity 2 and portion
        // 0.5, an option priced 3 is stored as 3.
        const double netMiktar = (satir->Miktar() * satir->Porsiyon()).toDouble();
        for (const TAdisyonOzellik& o : s.Ozellikler) {
            auto* ozellik = new TOzellikRow(satir, o.OzellikID, o.Aciklama, o.Fiyat, netMiktar * o.Fiyat, o.IsGenel);
            ozellik->SetID(o.ID);
            satir->AddOzellik(ozellik);
        }
    }
    return true;
}

QString SatisSatiriMetni(const TSatisRow& Satir)
{
    QString metin = Satir.Miktar().toString();
    // A portion other than 1 is written as "(0.5)X" right after the quantity; a whole portion
    // gives " X ".
    metin += Satir.Porsiyon() != Currency(1) ? "(" + Satir.Porsiyon().toString() + ")X" : QStringLiteral(" X ");
    metin += Satir.StokAdi().left(16).leftJustified(16, u' ');
    // The amount fills what is left of 32. For "2 X " plus a 16-character name, metin is 20 long
    // and the amount is padded to 12. A longer start leaves the amount unpadded, never cut, so the
    // line then runs past 32.
    return metin + SolaDoldur(Satir.GetTutar().display(2), 32 - int(metin.size()));
}

QString OzellikSatiriMetni(const TOzellikRow& Ozellik)
{
    // 5 + 15 + 12 gives 32 characters, unless the amount text is wider than 12.
    return QStringLiteral("     ") + Ozellik.Aciklama().left(15).leftJustified(15, u' ')
        + SolaDoldur(Ozellik.GetTutar().display(2), 12);
}

QString AddCariAdres(const QString& CariID, const QString& Adres, const QString& Il, const QString& Ilce,
                     const QString& Telefon)
{
    // A blank or whitespace-only address is refused before the database is touched.
    if (Adres.trimmed().isEmpty())
        return QStringLiteral("Lütfen Adres Giriniz.!");
    // The new address is tied to the lowest-id region; with no region defined at all, nothing is
    // inserted.
    db::TQuery bolge(dmdPrj->connDB);
    bolge.setSQL("SELECT TOP 1 ID FROM TBL_BOLGE ORDER BY ID");
    bolge.open();
    if (bolge.isEmpty())
        return QStringLiteral("BÖLGE TANIMI YAPILMAMIŞ.!");
    db::TDbCall(dmdPrj->connDB, "SP_CARI_ADRES_INSERT;1")
        .set("@CARIID", CariID.toInt())
        .set("@SUBEADI", QString())
        .set("@ADRES", Adres)
        .set("@IL", Il)
        .set("@ILCE", Ilce)
        .set("@TELEFON", Telefon)
        .set("@POSTAKODU", QString())
        .set("@FAX", QString())
        .set("@BOLGEID", bolge.fieldByName("ID").asInteger())
        .set("@ISMERKEZ", true)
        .set("@ROTANO", 0)
        .execute();
    // An empty string tells the caller the address was stored.
    return QString();
}
