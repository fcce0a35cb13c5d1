/*
 * Works the XZ log and the table bills on the branch connection. SaveXZLog reads the totals for a
 * report type and inserts one log record. The rebuild deletes a range's records in one
 * transaction, then, for each day with a receipt of this till, opens the Z report's data set and
 * saves a Z record. The table-bill helpers count the open bills of type 9 and close the paid ones.
 */
#include "payments/model/XZLog.h"

#include "core/data/untDataModule.h"
#include "platform/db/DbCall.h"

namespace {

const QString XZRapor = QStringLiteral("SP_POS_XZ_REPORT");

void SetAralik(db::TDbCall& Call, const std::optional<TXZAralik>& Aralik)
{
    // With no range, the procedures run without date parameters, for the report since the last Z.
    if (!Aralik)
        return;
    Call.set("@ILKTARIH", Aralik->IlkTarih).set("@SONTARIH", Aralik->SonTarih);
}

// A document of this till's on the day: the other tills' days are theirs to rebuild.
bool GundeFisVar(const TXZKasa& Kasa, const QDate& Gun)
{
    db::TQuery query(dmdPrj->connDB);
    query.setSQL(
        QStringLiteral("SELECT TOP 1 * FROM TBL_POS_FIS_MAIN WITH (NOLOCK) "
                       "WHERE KASANO = @KASANO AND CONVERT(SMALLDATETIME, CONVERT(VARCHAR, TARIH, 102)) = @GUN"));
    query.addParam("@KASANO", Kasa.KasaNo.toInt());
    query.addParam("@GUN", Gun);
    query.open();
    return !query.eof();
}

TXZAralik GunAraligi(const QDate& Gun, const QDateTime& Simdi)
{
    // Today ends at Simdi; a past day ends at 23:59:59.
    const QDateTime son = Gun == Simdi.date() ? Simdi : QDateTime(Gun, QTime(23, 59, 59));
    return {QDateTime(Gun, QTime(0, 0)), son};
}

void DeleteXZLog(const TXZKasa& Kasa, const QDate& Ilk, const QDate& Son)
{
    db::TDbCall call(dmdPrj->connDB, QStringLiteral("SP_POS_XZ_LOG_DELETE"));
    call.set("@KASANO", Kasa.KasaNo)
        .set("@ILKTARIH", QDateTime(Ilk, QTime(0, 0)))
        .set("@SONTARIH", QDateTime(Son, QTime(23, 59, 59, 999)))
        .execute();
}

// The days of the range with receipts, each with its report's data set and its log record.
std::vector<TZGunu> RecordDays(const TXZKasa& Kasa, const QDate& Ilk, const QDate& Son, const QDateTime& Simdi)
{
    std::vector<TZGunu> gunler;
    for (QDate gun = Ilk; gun <= Son; gun = gun.addDays(1)) {
        if (!GundeFisVar(Kasa, gun))
            continue;
        const TXZAralik aralik = GunAraligi(gun, Simdi);
        ReportResult<ReportDataSets> veri
            = ReportDataSets::open(dmdPrj->connDB, {XZRapor}, XZRaporParametreleri(QStringLiteral("Z"), Kasa, aralik));
        // A failed open raises, so the rebuild's transaction rolls back.
        if (!veri.ok())
            throw db::EDatabaseError(veri.message());
        // The record is dated at the end of the day's range.
        SaveXZLog(QStringLiteral("Z"), Kasa, aralik, aralik.SonTarih);
        gunler.push_back({aralik, std::move(veri.value())});
    }
    return gunler;
}

}  // namespace

void SaveXZLog(const QString& Tip, const TXZKasa& Kasa, const std::optional<TXZAralik>& Aralik, const QDateTime& Tarih)
{
    db::TDbCall toplam(dmdPrj->connDB, QStringLiteral("SP_POS_XZ_REPORT_TOPLAM;1"));
    toplam.set("@TIP", Tip).set("@KASANO", Kasa.KasaNo);
    SetAralik(toplam, Aralik);
    // The totals are read from the current row of the procedure's result.
    db::TStoredProc& rows = toplam.open();
    db::TDbCall insert(dmdPrj->connDB, QStringLiteral("SP_POS_XZ_LOG_INSERT;1"));
    insert.set("@TIP", Tip)
        .set("@FISNO", rows.fieldByName("FISNO").asString())
        .set("@KASANO", Kasa.KasaNo)
        .set("@TARIH", Aralik ? Aralik->SonTarih : Tarih)
        .set("@TOPLAM", rows.fieldByName("TOPLAM").asCurrency())
        .set("@TOPKDV", rows.fieldByName("TOPKDV").asCurrency())
        .set("@KDVHRC", rows.fieldByName("KDVHRC").asCurrency())
        .set("@ADET", rows.fieldByName("ADET").asCurrency())
        .set("@KASIYERADI", Kasa.KasiyerAdi)
        .execute();
}

std::vector<ReportParameter> XZRaporParametreleri(const QString& Tip, const TXZKasa& Kasa,
                                                  const std::optional<TXZAralik>& Aralik)
{
    std::vector<ReportParameter> parameters {{QStringLiteral("@KASANO"), Kasa.KasaNo, true},
                                             {QStringLiteral("@KASIYERADI"), Kasa.KasiyerAdi, true},
                                             {QStringLiteral("@TIP"), Tip, true}};
    if (Aralik) {
        parameters.push_back({QStringLiteral("@ILKTARIH"), Aralik->IlkTarih, true});
        parameters.push_back({QStringLiteral("@SONTARIH"), Aralik->SonTarih, true});
    }
    return parameters;
}

int AcikAdisyonSayisi()
{
    db::TQuery query(dmdPrj->connDB);
    query.setSQL(QStringLiteral("SELECT ID FROM TBL_ADISYON_MAIN WITH (NOLOCK) WHERE BELGETIPI = 9 AND ISIPTAL = 0"));
    query.open();
    int count = 0;
    // The count is taken by stepping through every returned row.
    for (; !query.eof(); query.next())
        ++count;
    return count;
}

void OdenmisAdisyonlariKapat()
{
    db::TQuery update(dmdPrj->connDB);
    update.setSQL(QStringLiteral(
        "UPDATE TBL_ADISYON_MAIN SET BELGETIPI = 0 WHERE BELGETIPI = 9 AND ISIPTAL = 0 AND FISID IS NOT NULL"));
    update.execSQL();
}

TZYenidenResult ZRaporlariniYenidenAl(const TXZKasa& Kasa, const QDate& Ilk, const QDate& Son, const QDateTime& Simdi)
{
    TZYenidenResult result;
    db::TTransaction tx(dmdPrj->connDB);
    // Two try blocks tell a delete failure apart from a record failure. Only EDatabaseError is
    // caught here.
    try {
        DeleteXZLog(Kasa, Ilk, Son);
    } catch (const db::EDatabaseError& e) {
        tx.rollback();
        return {false, QStringLiteral("XZ Logları Silinirken Hata : ") + e.message(), {}};
    }
    try {
        result.Gunler = RecordDays(Kasa, Ilk, Son, Simdi);
        // Commit comes only after every day is recorded; on success Ok stays true and Hata stays
        // empty.
        tx.commit();
    } catch (const db::EDatabaseError& e) {
        tx.rollback();
        return {false, QStringLiteral("XZ Logları Kaydedilirken Hata : ") + e.message(), {}};
    }
    return result;
}
