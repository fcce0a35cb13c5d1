/*
 * Checks, reads and stores table reservations through stored procedures on dmdPrj->connDB.
 * RezervasyonKontrol makes the checks that need no database, and its caller runs it before
 * SaveRezervasyon, which adds only the overlap check. Both report a TRezervasyonHatasi, which
 * RezervasyonHataMesaji turns into the cashier's text. SetRezervasyonDurumu reuses the same stored
 * procedure with only the id and the status.
 */
#include "tables/model/Rezervasyon.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

namespace {

// Shared by saving and by the status change, so both go through one procedure.
constexpr const char* KayitProseduru = "SP_ADISYON_REZERVASYON_INSERT_UPDATE;1";

// A text emptied by the cashier is stored empty: unset, the stored one would stay.
QString Yazilan(const QString& Metin) { return Metin.isNull() ? QStringLiteral("") : Metin; }

}  // namespace

std::optional<TRezervasyonHatasi> RezervasyonKontrol(const TRezervasyon& Rezervasyon)
{
    // An end equal to the start is refused too.
    if (Rezervasyon.BaslangicTarihi >= Rezervasyon.BitisTarihi)
        return TRezervasyonHatasi::BitisErken;
    if (Rezervasyon.MusteriAdi.trimmed().isEmpty())
        return TRezervasyonHatasi::MusteriAdiYok;
    return std::nullopt;
}

QString RezervasyonHataMesaji(TRezervasyonHatasi Hata)
{
    switch (Hata) {
    case TRezervasyonHatasi::BitisErken: return QStringLiteral("Bitiş Zamanı Başlangıç Zamanından Küçük Olamaz.!");
    case TRezervasyonHatasi::MusteriAdiYok: return QStringLiteral("Müşteri Adı Belirtilmemiş.!");
    case TRezervasyonHatasi::Cakisiyor: return QStringLiteral("Bu Saatlerde Masanın Başka Bir Rezervasyonu Var.!");
    }
    // Reached only for a value outside the enum's three cases.
    return QString();
}

std::optional<TRezervasyon> ReadRezervasyon(int ID)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_REZERVASYON_LIST;1");
    const db::TStoredProc& r = call.set("@ID", ID).open();
    // An unknown id gives no row and so none.
    if (r.isEmpty())
        return std::nullopt;
    TRezervasyon rezervasyon;
    rezervasyon.ID = ID;
    rezervasyon.MasaID = r.fieldByName("MASAID").asInteger();
    rezervasyon.MasaNo = r.fieldByName("MASANO").asInteger();
    rezervasyon.MasaAdi = r.fieldByName("MASAADI").asString();
    rezervasyon.BaslangicTarihi = r.fieldByName("BASLANGICTARIHI").asDateTime();
    rezervasyon.BitisTarihi = r.fieldByName("BITISTARIHI").asDateTime();
    rezervasyon.MusteriAdi = r.fieldByName("MUSTERIADI").asString();
    rezervasyon.Telefon = r.fieldByName("TELEFON").asString();
    rezervasyon.Aciklama = r.fieldByName("ACIKLAMA").asString();
    return rezervasyon;
}

// Asked in the transaction that stores, so two tills cannot both promise the table for the same hours.
std::optional<TRezervasyonHatasi> SaveRezervasyon(const TRezervasyon& Rezervasyon)
{
    db::TTransaction tx(dmdPrj->connDB);
    // A reservation without a table (MasaID 0) skips the overlap check.
    if (Rezervasyon.MasaID > 0) {
        db::TQuery cakisan(dmdPrj->connDB);
        // Another active reservation of the table clashes when it starts before this one ends and
        // has no end or ends after this one starts. This one at 19:00–21:00 against another at
        // 21:00–23:00 does not clash, since 21:00 < 21:00 is false; against 18:00–19:30 it
        // clashes. ID <> @ID keeps a stored reservation from clashing with itself, and a new one
        // has ID 0.
        cakisan.setSQL(QStringLiteral(
            "SELECT ID FROM TBL_ADISYON_REZERVASYON WHERE DURUM = 0 AND MASAID = @MASAID AND ID <> @ID AND "
            "BASLANGICTARIHI < @BITISTARIHI AND (BITISTARIHI IS NULL OR BITISTARIHI > @BASLANGICTARIHI)"));
        cakisan.addParam(QStringLiteral("@MASAID"), Rezervasyon.MasaID);
        cakisan.addParam(QStringLiteral("@ID"), Rezervasyon.ID);
        cakisan.addParam(QStringLiteral("@BASLANGICTARIHI"), Rezervasyon.BaslangicTarihi);
        cakisan.addParam(QStringLiteral("@BITISTARIHI"), Rezervasyon.BitisTarihi);
        cakisan.open();
        if (!cakisan.isEmpty())
            return TRezervasyonHatasi::Cakisiyor;
    }
    db::TDbCall call(dmdPrj->connDB, KayitProseduru);
    // A new reservation passes no @ID.
    if (Rezervasyon.ID > 0)
        call.set("@ID", Rezervasyon.ID);
    // The status is always set to Aktif, so saving a closed or cancelled reservation makes it
    // active again.
    call.set("@DURUM", int(TRezervasyonDurumu::Aktif))
        .set("@MASAID", Rezervasyon.MasaID)
        .set("@MASANO", Rezervasyon.MasaNo)
        .set("@MASAADI", Yazilan(Rezervasyon.MasaAdi))
        .set("@BASLANGICTARIHI", Rezervasyon.BaslangicTarihi)
        .set("@BITISTARIHI", Rezervasyon.BitisTarihi)
        .set("@MUSTERIADI", Yazilan(Rezervasyon.MusteriAdi))
        .set("@TELEFON", Yazilan(Rezervasyon.Telefon))
        .set("@ACIKLAMA", Yazilan(Rezervasyon.Aciklama))
        .execute();
    tx.commit();
    return std::nullopt;
}

void SetRezervasyonDurumu(int ID, TRezervasyonDurumu Durum)
{
    // Runs on its own, with no transaction and no check.
    db::TDbCall(dmdPrj->connDB, KayitProseduru).set("@ID", ID).set("@DURUM", int(Durum)).execute();
}
