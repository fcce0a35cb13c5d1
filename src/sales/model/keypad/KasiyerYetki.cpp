#include "sales/model/keypad/KasiyerYetki.h"

#include "core/data/untDataModule.h"
#include "core/data/untYetki.h"
#include "platform/db/DbCall.h"

bool KasiyerYetkiKontrol(const QString& Sifre, const QString& YetkiKodu)
{
    if (Sifre.isEmpty())
        return false;
    db::TDbCall call(dmdPrj->connDB, "SP_KASIYER_MAIN_LIST;1");
    const db::TStoredProc& kasiyer = call.set("@KASIYERSIFRESI", Sifre).open();
    if (kasiyer.isEmpty())
        return false;
    return TipYetkili(kasiyer.fieldByName("YETKI").asString(), YetkiKodu);
}
