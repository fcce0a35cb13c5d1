#include "core/data/untKasiyer.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

TKasiyer AktifKasiyer;
std::unique_ptr<TUser> AktifUser;

std::optional<TKasiyerKaydi> FindKasiyerBySifre(const QString& Sifre)
{
    // The password column compares text without its trailing blanks: empty or blank, the text
    // would find a cashier stored without a password.
    if (Sifre.trimmed().isEmpty())
        return std::nullopt;
    db::TDbCall call(dmdPrj->connDB, "SP_KASIYER_MAIN_LIST;1");
    const db::TStoredProc& sp = call.set("@KASIYERSIFRESI", Sifre).open();
    if (sp.isEmpty())
        return std::nullopt;
    TKasiyerKaydi kayit;
    kayit.Kasiyer.ID = sp.fieldByName("ID").asString();
    kayit.Kasiyer.Sifre = Sifre;
    kayit.Kasiyer.KasiyerNo = sp.fieldByName("KASIYERNO").asString();
    kayit.Kasiyer.KasiyerAdi = sp.fieldByName("KASIYERADI").asString();
    kayit.Kasiyer.Yetki = sp.fieldByName("YETKI").asString();
    kayit.Kasiyer.IsAdmin = kayit.Kasiyer.Yetki == "A";
    kayit.Online = sp.fieldByName("ONLINE").asBoolean();
    kayit.Terminal = sp.fieldByName("TERMINAL").asString();
    return kayit;
}

void SetKasiyerOnline(const QString& KasiyerID, const QString& Terminal)
{
    db::TQuery query(dmdPrj->connDB);
    query.setSQL("UPDATE TBL_KASIYER_MAIN SET ONLINE = 1, TERMINAL = @TERMINAL WHERE ID = @ID");
    query.addParam("@TERMINAL", Terminal);
    query.addParam("@ID", KasiyerID);
    query.execSQL();
}

void SetKasiyerOffline(const QString& KasiyerID)
{
    db::TQuery query(dmdPrj->connDB);
    query.setSQL("UPDATE TBL_KASIYER_MAIN SET ONLINE = 0, TERMINAL = '' WHERE ID = @ID");
    query.addParam("@ID", KasiyerID);
    query.execSQL();
}

void SetAktifKasiyerOffline()
{
    if (dmdPrj && dmdPrj->connDB.connected() && !AktifKasiyer.ID.isEmpty())
        SetKasiyerOffline(AktifKasiyer.ID);
}
