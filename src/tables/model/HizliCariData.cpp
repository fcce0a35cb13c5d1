/*
 * Reads and writes the quick customer card. Small lookups give the lowest-id row of each
 * definition table, and those ids become the defaults for a new customer. A missing definition is
 * 0, which is sent as SQL NULL. Saving runs inside one transaction: it may draw a free automatic
 * code, checks the fields, inserts or updates through stored procedures, writes the audit row and
 * commits only after all of that succeeds. Deleting follows the same transaction-and-audit
 * pattern.
 */
#include "tables/model/HizliCariData.h"

#include "tables/model/OtomatikKod.h"

#include "core/data/untDataModule.h"
#include "core/data/untYetki.h"
#include "platform/db/DbCall.h"

namespace {

// The ID of the first row of a definition table whose column holds the value; 0 for none.
int IlkTanimID(const QString& Sql, const QList<QPair<QString, QString>>& Degerler = {})
{
    db::TQuery query(dmdPrj->connDB);
    query.setSQL(Sql);
    // Each pair is a parameter name and its text value.
    for (const auto& [ad, deger] : Degerler)
        query.addParam(ad, deger);
    query.open();
    return query.isEmpty() ? 0 : query.fieldByName("ID").asInteger();
}

// The lowest-id price type for purchase ("A") or sale ("S") that is marked valid ('E').
int FiyatTipi(const QString& AlisSatis)
{
    return IlkTanimID("SELECT ID FROM TBL_FIYAT_TIP WHERE ALISSATIS = @AS AND GECERLIFIYAT = 'E' ORDER BY ID",
                      {{"@AS", AlisSatis}});
}

int CariTipi()
{
    const QString sql = QStringLiteral("SELECT ID FROM TBL_CARI_TIP WHERE TIP = @TIP ORDER BY ID");
    const int musteri = IlkTanimID(sql, {{"@TIP", "M"}});
    // Customer type "M" is preferred, with "T" as the fallback; 0 when neither exists.
    return musteri != 0 ? musteri : IlkTanimID(sql, {{"@TIP", "T"}});
}

// A definition the branch may lack: 0 means "not defined", which is stored as no reference
// rather than as a broken one.
void SetTanim(db::TDbCall& Call, const QString& Ad, int ID)
{
    // Any id that is not positive, negative ones included, is sent as NULL.
    if (ID > 0)
        Call.set(Ad, ID);
    else
        Call.setNull(Ad);
}

// Shared by insert and update, so both write the same card fields and region.
void SetKartAlanlari(db::TDbCall& Call, const TCariKart& Kart, int BolgeID)
{
    Call.set("@CARIKODU", Kart.CariKodu)
        .set("@CARIADI", Kart.CariAdi)
        .set("@VERGIDAIRESI", Kart.VergiDairesi)
        .set("@VERGINO", Kart.VergiNo)
        .set("@EMAIL", Kart.EMail)
        .set("@ADRES", Kart.Adres)
        .set("@IL", Kart.Il)
        .set("@ILCE", Kart.Ilce)
        .set("@TELEFON", Kart.Telefon);
    SetTanim(Call, "@BOLGEID", BolgeID);
    // The address id is passed only when the card holds one; otherwise the parameter is left
    // unset.
    if (!Kart.AdresID.isEmpty())
        Call.set("@ADRESID", Kart.AdresID.toInt());
}

// The next code of the series that no customer holds: a code typed by hand or brought by the
// head office may stand in the series' way, and the insert refusing it would roll the series
// back with it, so that every later save was offered the same code and refused again.
TOtomatikKod BosOtomatikKod(int FormID, int UserID)
{
    // Each take advances the series, so codes already held are skipped for good. The loop ends on
    // a free code, an error, or an empty code.
    TOtomatikKod kod = TakeOtomatikKod(FormID, UserID);
    while (kod.Hata.isEmpty() && !kod.Kod.isEmpty() && FindCariIDByKodu(kod.Kod) != 0)
        kod = TakeOtomatikKod(FormID, UserID);
    return kod;
}

// Opening balances and limits are zero, and the text fields the card has no edit for are sent
// empty.
int InsertCari(const TCariKart& Kart, const TYeniCariVarsayilan& V)
{
    db::TDbCall call(dmdPrj->connDB, "SP_CARI_MAIN_INSERT;1");
    call.set("@AKTIF", true)
        .set("@KREDILIMITI", Currency())
        .set("@RISKLIMITI", Currency())
        .set("@INDIRIM", Currency())
        .set("@ODEMEGUNU", 0)
        .set("@TAKSITSAYISI", 0)
        .set("@ROTANO", 0);
    for (const char* bos : {"@WEBADRESI", "@PASSWORD", "@RESIM", "@ACIKLAMA", "@SUBEADI", "@POSTAKODU", "@FAX"})
        call.set(QString::fromLatin1(bos), QString());
    SetTanim(call, "@TIPID", V.TipID);
    SetTanim(call, "@GRUPID", V.GrupID);
    SetTanim(call, "@DOVIZID", V.DovizID);
    SetTanim(call, "@ALISFIYATID", V.AlisFiyatTipID);
    SetTanim(call, "@SATISFIYATID", V.SatisFiyatTipID);
    SetKartAlanlari(call, Kart, V.BolgeID);
    // The new id is read from the first value the insert procedure returns.
    return call.firstValue().toInt();
}

int UpdateCari(const TCariKart& Kart, int BolgeID)
{
    db::TDbCall call(dmdPrj->connDB, "SP_CARI_MAIN_UPDATE;1");
    call.set("@ID", Kart.ID.toInt());
    SetKartAlanlari(call, Kart, BolgeID);
    call.execute();
    // The id comes from the card itself, not from the procedure.
    return Kart.ID.toInt();
}

}  // namespace

TYeniCariVarsayilan ReadYeniCariVarsayilan()
{
    TYeniCariVarsayilan v;
    // Each entry pairs a field of v with its looked-up id and the warning shown when that id is 0.
    const struct {
        int* alan;
        int deger;
        const char* uyari;
    } tanimlar[] = {
        {&v.BolgeID, IlkTanimID("SELECT ID FROM TBL_BOLGE ORDER BY ID"), "BÖLGE TANIMI YAPILMAMIŞ.!"},
        {&v.GrupID, IlkTanimID("SELECT ID FROM TBL_CARI_GRUP ORDER BY ID"), "CARİ GRUP TANIMI YAPILMAMIŞ.!"},
        {&v.DovizID, IlkTanimID("SELECT ID FROM TBL_DOVIZ_MAIN WHERE DOVIZKODU = @KOD ORDER BY ID", {{"@KOD", "TL"}}),
         "TL DÖVİZ TANIMI YAPILMAMIŞ.!"},
        {&v.AlisFiyatTipID, FiyatTipi("A"), "GEÇERLİ ALIŞ FİYAT TANIMI YAPILMAMIŞ.!"},
        {&v.SatisFiyatTipID, FiyatTipi("S"), "GEÇERLİ ALIŞ FİYAT TANIMI YAPILMAMIŞ.!"},
        {&v.TipID, CariTipi(), "ALICI-SATICI CARİ TİP TANIMI YAPILMAMIŞ.!"},
    };
    // Every field is assigned even when it is 0, and one warning is added for each zero.
    for (const auto& t : tanimlar) {
        *t.alan = t.deger;
        if (t.deger == 0)
            v.Uyarilar << QString::fromUtf8(t.uyari);
    }
    return v;
}

int ReadFormID(const QString& FormAdi)
{
    return db::TDbCall(dmdPrj->connDB, "SP_FORMS_LIST;1").set("@FORMADI", FormAdi).firstValue().toInt();
}

std::optional<TCariKart> ReadCariKart(int ID)
{
    db::TDbCall call(dmdPrj->connDB, "SP_CARI_MAIN_LIST;1");
    // Only active customers are read, so a deactivated id gives none.
    const db::TStoredProc& sp = call.set("@ID", ID).set("@AKTIF", true).open();
    if (sp.isEmpty())
        return std::nullopt;
    const auto text = [&sp](const char* Alan) { return sp.fieldByName(QString::fromLatin1(Alan)).asString(); };
    return TCariKart {text("ID"),
                      text("CARIKODU"),
                      text("CARIADI"),
                      text("VERGIDAIRESI"),
                      text("VERGINO"),
                      text("EMAIL"),
                      sp.fieldByName("BAKIYE").asCurrency(),
                      text("ADRESID"),
                      text("ADRES"),
                      text("IL"),
                      text("ILCE"),
                      text("TELEFON")};
}

TCariKonumu FindCariKaydi(int CurrentID, QChar Yon)
{
    db::TDbCall call(dmdPrj->connDB, "SP_FIND_ID;1");
    const db::TStoredProc& sp
        = call.set("@CURRENTID", CurrentID).set("@TABLENAME", "TBL_CARI_MAIN").set("@NEXTPRIOR", QString(Yon)).open();
    // No row gives {0, 0}, which callers read as "no customer".
    if (sp.isEmpty())
        return {};
    return {sp.fieldByName("RECORDCOUNT").asInteger(), sp.fieldByName("ID").asInteger()};
}

int FindCariIDByKodu(const QString& CariKodu)
{
    return IlkTanimID("SELECT ID FROM TBL_CARI_MAIN WHERE CARIKODU = @KOD", {{"@KOD", CariKodu}});
}

TCariKaydi SaveCariKart(TCariKart& Kart, const TYeniCariVarsayilan& Varsayilan, int FormID, const QString& OncekiKod,
                        bool OtomatikKod, int UserID)
{
    // This is checked before any database work and returned as a warning (Uyari) rather than an
    // error.
    if (Kart.CariAdi.trimmed().isEmpty() || Kart.Adres.trimmed().isEmpty() || Kart.Telefon.trimmed().isEmpty())
        return {0, QStringLiteral("Cari Adı, Adresi ve Telefonu Zorunlu Alanlardır."), true};
    // A card with no id is a new customer.
    const bool yeni = Kart.ID.isEmpty();
    try {
        // Every return before commit leaves this transaction uncommitted.
        db::TTransaction tx(dmdPrj->connDB);
        // A code is drawn only for a new card whose code is empty. It is written back into the
        // caller's card even if a later step refuses the save.
        if (OtomatikKod && yeni && Kart.CariKodu.isEmpty()) {
            const TOtomatikKod kod = BosOtomatikKod(FormID, UserID);
            if (!kod.Hata.isEmpty())
                return {0, kod.Hata};
            Kart.CariKodu = kod.Kod;
        }
        // This runs after drawing, so it also catches a series that gave an empty code.
        if (Kart.CariKodu.trimmed().isEmpty())
            return {0, QStringLiteral("Cari Kodu Boş Geçilemez.!")};
        if (Kart.CariAdi.trimmed().isEmpty())
            return {0, QStringLiteral("Cari Adı Boş Geçilemez.!")};
        if (!Kart.AdresID.isEmpty() && Kart.Adres.trimmed().isEmpty())
            return {0, QStringLiteral("Adres Boş Geçilemez.!")};
        // The update writes nothing for a customer deleted since the card read it (on another
        // till, or by the head office), and the save must not close the card as done.
        if (!yeni && FindCariKaydi(Kart.ID.toInt(), u'C').ID == 0)
            return {0, QStringLiteral("Cari Kaydedilemedi.!\r\nHata : Cari Kaydı Silinmiş.!")};
        // The inner catch reports a failed insert or update. The outer catch covers errors from
        // the code series, the deleted-record check, the audit row and commit.
        int id = 0;
        try {
            id = yeni ? InsertCari(Kart, Varsayilan) : UpdateCari(Kart, Varsayilan.BolgeID);
        } catch (const db::EDatabaseError& e) {
            return {0, QStringLiteral("Cari Kaydedilemedi.!\r\nHata : ") + e.message()};
        }
        // The audit row records the code loaded with the card when there is one, so a renamed code
        // is logged from its old value. On failure the result is empty because the failure was
        // already reported.
        if (!LogKaydet(FormID, yeni ? "I" : "U", OncekiKod.isEmpty() ? Kart.CariKodu : OncekiKod, Kart.CariKodu))
            return {};
        tx.commit();
        return {id, QString()};
    } catch (const db::EDatabaseError& e) {
        return {0, QStringLiteral("Cari Kaydedilemedi.!\r\nHata : ") + e.message()};
    }
}

bool DeleteCari(int ID, int FormID, const QString& CariKodu, QString& Hata)
{
    // Cleared first, so false with an empty Hata means the audit row failed.
    Hata.clear();
    try {
        db::TTransaction tx(dmdPrj->connDB);
        try {
            db::TDbCall(dmdPrj->connDB, "SP_CARI_MAIN_DELETE;1").set("@ID", ID).execute();
        } catch (const db::EDatabaseError& e) {
            Hata = QStringLiteral("Kayıt Silinemedi.!\r\nHata : ") + e.message();
            return false;
        }
        // The deletion is committed only once its audit row is written.
        if (!LogKaydet(FormID, "D", CariKodu, CariKodu))
            return false;
        tx.commit();
        return true;
    } catch (const db::EDatabaseError& e) {
        Hata = QStringLiteral("Kayıt Silinemedi.!\r\nHata : ") + e.message();
        return false;
    }
}
