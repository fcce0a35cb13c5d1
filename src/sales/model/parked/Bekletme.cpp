/*
 * Builds, stores, reads and deletes parked receipts under a code. SaveBekletmeLines does its steps
 * inside one transaction: it deletes the recalled code's rows, checks or makes the code through
 * IsBekletmeKoduUsed, and inserts one row per line, turning any database error into a Failed
 * result. A recalling till reads the lines with ReadBekletme, takes the receipt with
 * DeleteBekletme and splits each quantity back with SplitPorsiyon.
 */
#include "sales/model/parked/Bekletme.h"

#include "sales/model/receipt/untFis.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "platform/db/DbCall.h"

#include <exception>

namespace {

constexpr int KodLength = 17;
constexpr int TimeDigits = 12;
// There are 5 count digits after the 12 digits of the second, so every code is 17 characters long,
// and MaxTakenInASecond is the largest count that fits in those 5.
constexpr int CountWidth = KodLength - TimeDigits;
constexpr int MaxTakenInASecond = 99'999;

// Tries counts 0, 1, 2 and so on, and returns the first code that no parked row holds. With
// ...00000 and ...00001 taken, it returns ...00002, after one query per try.
QString unusedKodOf(const QDateTime& time)
{
    for (int taken = 0; taken <= MaxTakenInASecond; ++taken) {
        const QString kod = BekletmeKodu(time, taken);
        if (!IsBekletmeKoduUsed(kod))
            return kod;
    }
    // Every count up to 99999 is already taken in this second; SaveBekletmeLines catches this
    // throw and returns it as a Failed result.
    throw db::EDatabaseError(QStringLiteral("Bu saniye için boş bekletme kodu kalmadı"));
}

}  // namespace

QList<TBekletmeLine> BekletmeLinesOf(const TFis& fis)
{
    QList<TBekletmeLine> lines;
    for (const TSatisRow* line : fis.SatisRows()) {
        if (!line->IsIptal() && line->Miktar() > Currency())
            lines.append({line->Barkod(), line->NetMiktar(), line->Porsiyon()});
    }
    return lines;
}

QString BekletmeKodu(const QDateTime& time, int taken)
{
    const QString saniye = time.toString(QStringLiteral("yyMMddHHmmss"));
    if (taken == 0)
        return PadRightZero(saniye, KodLength);
    // The count is zero-padded to 5 digits, so taken 42 gives the second followed by 00042.
    return saniye + QStringLiteral("%1").arg(taken, CountWidth, 10, QChar(u'0'));
}

bool IsBekletmeKartNo() { return ReadIniValue("SETTINGS", "BEKLETMEKARTNO").trimmed().toInt() != 0; }

bool IsBekletmeKoduUsed(const QString& kod)
{
    db::TQuery query(dmdPrj->connDB);
    query.setSQL(QStringLiteral("SELECT * FROM TBL_ADISYON_BEKLETME WHERE ISLEMKODU = @ISLEMKODU"));
    query.addParam("@ISLEMKODU", kod);
    query.open();
    return !query.isEmpty();
}

TBekletmeSave SaveBekletmeLines(const QList<TBekletmeLine>& lines, const QString& verilenKod, const QString& eskiKod)
{
    TBekletmeSave save;
    try {
        db::TTransaction transaction(dmdPrj->connDB);
        // The old rows are deleted first, so a till that loses the race for eskiKod fails before
        // it writes anything.
        if (!eskiKod.isEmpty() && !DeleteBekletme(eskiKod))
            throw db::EDatabaseError(BekletmeKapaliMesaji());
        // One server time both makes the code and stamps every row.
        const QDateTime now = GetServerDate();
        if (!verilenKod.isEmpty() && IsBekletmeKoduUsed(verilenKod)) {
            save.Outcome = TBekletmeSave::KodUsed;
            return save;
        }
        save.Kod = verilenKod.isEmpty() ? unusedKodOf(now) : verilenKod;
        for (const TBekletmeLine& line : lines) {
            db::TDbCall(dmdPrj->connDB, "SP_ADISYON_BEKLETME_INSERT;1")
                .set("@ISLEMKODU", save.Kod)
                .set("@ISLEMTARIHI", now)
                .set("@BARKOD", line.Barkod)
                .set("@MIKTAR", line.Miktar)
                .set("@PORSIYON", line.Porsiyon)
                .execute();
            ++save.Satir;
        }
        transaction.commit();
        save.Outcome = TBekletmeSave::Parked;
    } catch (const db::EDatabaseError& e) {
        // Kod and Satir are cleared, so a caller never sees a code or a line count from a parking
        // that did not commit.
        save = {TBekletmeSave::Failed, QString(), 0, e.message()};
    } catch (const std::exception& e) {
        save = {TBekletmeSave::Failed, QString(), 0, QString::fromUtf8(e.what())};
    }
    return save;
}

QList<TBekletmeLine> ReadBekletme(const QString& kod)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_BEKLETME_LIST;1");
    db::TStoredProc& rows = call.set("@ISLEMKODU", kod).open();
    QList<TBekletmeLine> lines;
    for (rows.first(); !rows.eof(); rows.next()) {
        lines.append({rows.fieldByName("BARKOD").asString(), rows.fieldByName("MIKTAR").asCurrency(),
                      rows.fieldByName("PORSIYON").asCurrency()});
    }
    return lines;
}

bool DeleteBekletme(const QString& kod)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_BEKLETME_DELETE;1");
    return call.set("@ISLEMKODU", kod).firstValue().toInt() > 0;
}

QString BekletmeKapaliMesaji() { return QStringLiteral("Bu bekletme başka bir kasada kapatıldı."); }

// Example: net 1.5 at portion 0.5 gives 3 at portion 0.5, since 3 × 0.5 is 1.5 again. A portion of
// 0 or below, or of exactly 1, returns the net quantity at portion 1 without dividing.
TPorsiyonluMiktar SplitPorsiyon(Currency netMiktar, Currency porsiyon)
{
    if (porsiyon <= Currency() || porsiyon == Currency(1))
        return {netMiktar, Currency(1)};
    const Currency miktar = netMiktar / porsiyon;
    if (miktar * porsiyon != netMiktar)
        return {netMiktar, Currency(1)};
    return {miktar, porsiyon};
}
