#include "core/data/untYetki.h"

#include "core/data/untDataModule.h"
#include "core/data/untKasiyer.h"
#include "core/data/untNotifier.h"
#include "core/data/untSystemHelpers.h"
#include "platform/db/DbCall.h"

namespace {

IMesajSatirlari* mesajSatirlari = nullptr;

}  // namespace

void SetMesajSatirlari(IMesajSatirlari* Satirlar) { mesajSatirlari = Satirlar; }

bool TipYetkili(const QString& Tip, const QString& YetkiKodu)
{
    if (Tip == "A")
        return true;
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_YETKI_TIP_LIST;1");
    const db::TStoredProc& sp = call.set("@TIP", Tip).set("@YETKIKODU", YetkiKodu).open();
    return !sp.isEmpty() && sp.fieldByName("AKTIF").asBoolean();
}

bool YetkiKontrol(const QString& YetkiKodu, bool AShowMessage)
{
    const bool yetkili = TipYetkili(AktifKasiyer.Yetki, YetkiKodu);
    if (!yetkili && AShowMessage) {
        if (mesajSatirlari)
            mesajSatirlari->ShowMyMessage("BU İŞLEMİ YAPMK İÇİN", "! YETKİNİZ  YOKTUR !");
        Buzzer();
    }
    return yetkili;
}

bool UserSettingPermission(const QString& Name)
{
    if (AktifUser && AktifUser->IsAdmin())
        return true;
    db::TDbCall call(dmdPrj->connDB, "SP_USER_SETTINGS_PERMISSION_LIST;1");
    const db::TStoredProc& sp = call.set("@NAME", Name).set("@USERID", AktifUser ? AktifUser->UserID() : 0).open();
    return !sp.isEmpty() && sp.fieldByName("VALUE").asString() == "1";
}

std::optional<TUserSetting> UserSettingByName(const QString& Name)
{
    db::TDbCall call(dmdPrj->connDB, "SP_USER_SETTINGS_LIST;1");
    const db::TStoredProc& sp = call.set("@NAME", Name).open();
    if (sp.isEmpty())
        return std::nullopt;
    return TUserSetting {sp.fieldByName("ID").asInteger(), sp.fieldByName("DESCRIPTION").asString()};
}

TUserGrant UserSettingGrant(const QString& Password, int SettingsID)
{
    db::TDbCall user(dmdPrj->connDB, "SP_USER_MAIN_LIST;1");
    const db::TStoredProc& found = user.set("@PASSWORD", Password).open();
    if (found.isEmpty())
        return TUserGrant::UnknownPassword;
    if (found.fieldByName("ADMIN").asBoolean())
        return TUserGrant::Granted;
    db::TDbCall permission(dmdPrj->connDB, "SP_USER_SETTINGS_PERMISSION_LIST;1");
    const db::TStoredProc& value
        = permission.set("@USERID", found.fieldByName("ID").asInteger()).set("@SETTINGSID", SettingsID).open();
    return !value.isEmpty() && value.fieldByName("VALUE").asString() == "1" ? TUserGrant::Granted : TUserGrant::Refused;
}

QString YetkiAdi(const QString& YetkiKodu)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_YETKI_TANIM_LIST;1");
    const db::TStoredProc& sp = call.set("@YETKIKODU", YetkiKodu).open();
    return sp.isEmpty() ? QString() : sp.fieldByName("YETKIADI").asString();
}

// A row written inside the caller's transaction stays the caller's to commit; without one the row is
// committed here, so no transaction is left holding the branch database for the other tills.
bool LogKaydet(int FormID, const QString& IslemTipi, const QString& OncekiKod, const QString& YeniKod)
{
    db::TDbConnection& connection = dmdPrj->connDB;
    std::optional<db::TTransaction> transaction;
    try {
        transaction.emplace(connection, db::TTransactionMode::Join);
        db::TDbCall(connection, "SP_LOG_INSERT;1")
            .set("@FORMID", FormID)
            .set("@ONCEKIKOD", OncekiKod)
            .set("@YENIKOD", IslemTipi == "D" ? QString() : YeniKod)
            .set("@ISLEMTIPI", IslemTipi)
            .execute();
        transaction->commit();
        return true;
    } catch (const db::EDatabaseError& e) {
        if (transaction)
            transaction->rollback();
        NotifyError("Log Kayıt Hata : " + e.message());
        return false;
    }
}

std::vector<TYetkiTipSatiri> YetkiTipListesi(const QString& Tip)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_YETKI_TIP_LIST;1");
    db::TStoredProc& sp = call.set("@TIP", Tip).open();
    std::vector<TYetkiTipSatiri> satirlar;
    for (sp.first(); !sp.eof(); sp.next())
        satirlar.push_back({sp.fieldByName("ID").asInteger(), sp.fieldByName("YETKIADI").asString(),
                            sp.fieldByName("AKTIF").asBoolean()});
    return satirlar;
}

void YetkiTipGuncelle(int ID, bool Aktif)
{
    db::TDbCall(dmdPrj->connDB, "SP_ADISYON_YETKI_TIP_UPDATE;1").set("@ID", ID).set("@AKTIF", Aktif).execute();
}

TSifreDegisimi AktifKasiyerSifreDegistir(const QString& YeniSifre)
{
    db::TTransaction transaction(dmdPrj->connDB, db::TTransactionMode::Join);
    db::TQuery sayac(dmdPrj->connDB);
    sayac.setSQL("SELECT COUNT(*) AS ADET FROM TBL_KASIYER_MAIN WHERE KASIYERNO = @KASIYERNO");
    sayac.addParam("@KASIYERNO", AktifKasiyer.KasiyerNo);
    sayac.open();
    if (sayac.fieldByName("ADET").asInteger() != 1)
        return TSifreDegisimi::KasiyerYok;
    // Compared in the column's own collation, as the login looks the password up.
    db::TQuery baskasi(dmdPrj->connDB);
    baskasi.setSQL("SELECT COUNT(*) AS ADET FROM TBL_KASIYER_MAIN "
                   "WHERE KASIYERSIFRESI = @KASIYERSIFRESI AND AKTIF = 1 AND KASIYERNO <> @KASIYERNO");
    baskasi.addParam("@KASIYERSIFRESI", YeniSifre);
    baskasi.addParam("@KASIYERNO", AktifKasiyer.KasiyerNo);
    baskasi.open();
    if (baskasi.fieldByName("ADET").asInteger() != 0)
        return TSifreDegisimi::SifreKullanimda;
    db::TQuery guncelle(dmdPrj->connDB);
    guncelle.setSQL("UPDATE TBL_KASIYER_MAIN SET KASIYERSIFRESI = @KASIYERSIFRESI WHERE KASIYERNO = @KASIYERNO");
    guncelle.addParam("@KASIYERSIFRESI", YeniSifre);
    guncelle.addParam("@KASIYERNO", AktifKasiyer.KasiyerNo);
    guncelle.execSQL();
    transaction.commit();
    return TSifreDegisimi::Degisti;
}
