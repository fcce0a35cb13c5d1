#include "sales/model/parked/LiveCopy.h"

#include "sales/model/receipt/untFis.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "platform/db/DbCall.h"

namespace {

QList<const TSatisRow*> allSaleLines(const TFis& fis)
{
    QList<const TSatisRow*> lines;
    for (int i = 0; i < fis.Rows().Count(); ++i)
        if (const auto* line = dynamic_cast<const TSatisRow*>(fis.Rows()[i]))
            lines.append(line);
    return lines;
}

}  // namespace

// The header is replaced and the lines are written each in one transaction: a copy written
// statement by statement would pay one commit per line of the receipt on every ENTER. Nothing
// reads the copy back and the next change writes it again, and the till's own copy that must
// outlast a power cut is the hold-slot file, so these commits do not wait for the disk: ENTER
// would otherwise wait for it twice.
int SavePosBekletmeMain(const TFis& fis, const TLiveCopyTill& till)
{
    db::TTransaction transaction(dmdPrj->connDB, db::TTransactionMode::Join, db::TDurability::ProgramEnd);
    db::TDbCall(dmdPrj->connDB, "SP_POS_BEKLETME_MAIN_DELETE;1").execute();
    const QDateTime now = GetServerDate();
    db::TDbCall call(dmdPrj->connDB, "SP_POS_BEKLETME_MAIN_INSERT_UPDATE;1");
    call.set("@KASANO", till.KasaNo)
        .set("@BELGEKODU", now.toString("yyMMddHHmmss"))
        .set("@TARIH", now)
        .set("@TIP", fis.BelgeTipi())
        .set("@ISBEKLETME", false)
        .set("@VERGINO", fis.VKN())
        .set("@CARIKODU", fis.MusteriKodu())
        .set("@CARIADI", fis.MusteriAdi())
        .set("@TUTAR", fis.ToplamTutar())
        .set("@INDYUZDE", fis.IndirimYuzde())
        .set("@INDTUTAR", fis.IndirimTutar())
        .set("@ARTYUZDE", fis.ArttirimYuzde())
        .set("@ARTTUTAR", fis.ArttirimTutar())
        .set("@KASIYERKODU", till.KasiyerKodu)
        .set("@KASIYERADI", till.KasiyerAdi)
        .set("@ISEFATURA", fis.IsEFatura())
        .set("@ALIAS", fis.EfaturaAlias())
        .execute();
    const int fisId = call.returnValue().toInt();
    transaction.commit();
    return fisId;
}

void SavePosBekletmeDetay(const TFis& fis, int fisId, const TLiveCopyTill& till)
{
    db::TTransaction transaction(dmdPrj->connDB, db::TTransactionMode::Join, db::TDurability::ProgramEnd);
    // One call for all lines: naming the procedure reads its declarations, which are the same
    // for every line.
    db::TDbCall call(dmdPrj->connDB, "SP_POS_BEKLETME_DETAY_INSERT;1");
    for (const TSatisRow* line : allSaleLines(fis)) {
        call.reset();
        call.set("@FISID", fisId)
            .set("@SATIRNO", line->SatirNo())
            .set("@TIP", QStringLiteral("SAT"))
            .set("@PLUNO", line->PluNo())
            .set("@BARKOD", line->Barkod())
            .set("@STOKADI", line->StokAdi())
            .set("@KDV", line->KDV())
            .set("@DEPARTMAN", line->Departman())
            .set("@MIKTAR", line->NetMiktar())
            .set("@BIRIM", line->Birim())
            .set("@FIYAT", line->Fiyat())
            .set("@TUTAR", line->NetTutar())
            .set("@INDYUZDE", line->IndirimRow()->Yuzde())
            .set("@INDTUTAR", -line->IndirimRow()->Tutar().abs())
            .set("@ARTYUZDE", line->ArttirimRow()->Yuzde())
            .set("@ARTTUTAR", line->ArttirimRow()->Tutar())
            .set("@KASIYERKODU", till.KasiyerKodu)
            .set("@KASIYERADI", till.KasiyerAdi)
            .set("@PLASIYERKODU", line->PlasiyerKodu())
            .set("@PLASIYERADI", line->PlasiyerAdi())
            .set("@BARKODTYPE", int(line->BarkodType()))
            .set("@ACIKLAMA", line->Aciklama());
        call.execute();
    }
    transaction.commit();
}
