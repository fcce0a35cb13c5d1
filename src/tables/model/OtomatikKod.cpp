/*
 * Turns a series' prefix, number and width into a code, and hands one out by reading the form's
 * series for the user and then asking the insert-update procedure to move that series on.
 */
#include "tables/model/OtomatikKod.h"

#include "core/data/untDataModule.h"
#include "core/data/untTextHelpers.h"
#include "platform/db/DbCall.h"

TOtomatikKod CalculateKod(const QString& Seri, qint64 BelgeNo, int Uzunluk)
{
    // The number is checked before the width, so when both are invalid only the number's message
    // comes back.
    if (BelgeNo <= 0)
        return {QString(), QStringLiteral("Belge Numarası Sıfır Yada Sıfırdan Küçük Olamaz.!")};
    if (Uzunluk <= 0)
        return {QString(), QStringLiteral("Uzunluk Sıfır Yada Sıfırdan Küçük Olamaz.!")};
    return {Seri + PadLeftZero(QString::number(BelgeNo), Uzunluk), QString()};
}

TOtomatikKod TakeOtomatikKod(int FormID, int UserID)
{
    db::TDbCall browse(dmdPrj->connDB, "SP_OTOMATIK_KOD_BROWSE;1");
    const db::TStoredProc& seri = browse.set("@FORMID", FormID).set("@USERID", UserID).open();
    // A row whose ID is 0 counts as no series, just like no row at all.
    if (seri.isEmpty() || seri.fieldByName("ID").asInteger() == 0)
        return {};
    const qint64 belgeNo = seri.fieldByName("BELGEKODU").asLargeInt();
    const QString onek = seri.fieldByName("BELGESERI").asString().trimmed();
    const int uzunluk = seri.fieldByName("UZUNLUK").asInteger();
    TOtomatikKod kod = CalculateKod(onek, belgeNo, uzunluk);
    if (!kod.Hata.isEmpty())
        return kod;
    // The claim sends back the number and prefix just read, the number as text.
    db::TDbCall claim(dmdPrj->connDB, "SP_OTOMATIK_KOD_INSERT_UPDATE;1");
    claim.set("@ID", seri.fieldByName("ID").asInteger())
        .set("@FORMID", FormID)
        .set("@USERIDS", UserID)
        .set("@SERI", onek)
        .set("@BELGEKODU", QString::number(belgeNo))
        .set("@UZUNLUK", uzunluk);
    // Any first value but 1 drops the computed code and returns only the error that the series
    // moved on elsewhere.
    if (claim.firstValue().toInt() != 1)
        return {QString(),
                QStringLiteral("Otomatik Kod Arttırımı Sırasında Hata : ")
                    + QStringLiteral("Seri başka bir kasada ilerletildi.")};
    return kod;
}
