#include "tables/model/MasaYazdirma.h"

#include "tables/model/MasaPlanAyarlari.h"

#include "core/data/SettingsKeys.h"
#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/data/untPrintItem.h"
#include "platform/db/DbCall.h"

namespace {

QString YaziciAyari(const char* Key)
{
    const QString name = ReadIniValue("SETTINGS", QString::fromLatin1(Key)).trimmed();
    return name == QString::fromUtf8(NoPrinter) ? QString() : name;
}

// The printer a product group's section names; "" when none ("Yazıcıya Gönderilmesin" included).
QString GrupYazicisi(const char* Section, const QString& GrupID)
{
    const QString name = ReadIniValue(QString::fromLatin1(Section), GrupID).trimmed();
    return name == QString::fromUtf8(NoPrinter) ? QString() : name;
}

bool YaziciAyariAcik(const char* Key)
{
    return SifirdanFarkliSayi(ReadIniValue("SETTINGS", QString::fromLatin1(Key))) != 0;
}

QStringList AdisyonGruplari(const QString& AdisyonID)
{
    db::TDbCall call(dmdPrj->connDB, "SP_ADISYON_DETAY_GRUP_LIST;1");
    QStringList gruplar;
    for (db::TStoredProc& rows = call.set("@ADISYONID", AdisyonID).open(); !rows.eof(); rows.next())
        gruplar << rows.fieldByName("GRUPID").asString();
    return gruplar;
}

// Whether the group has lines on the bill to print ("PR_ADISYON_DETAY;1").
bool GrupSatirlariVar(const QString& AdisyonID, const QString& GrupID, bool OnlyNew)
{
    db::TDbCall detay(dmdPrj->connDB, "PR_ADISYON_DETAY;1");
    detay.set("@ID", AdisyonID).set("@GRUPID", GrupID.toInt());
    if (OnlyNew)
        detay.set("@ISPRINT", false);
    return !detay.open().eof();
}

}  // namespace

TMasaYaziciAyarlari ReadMasaYaziciAyarlari()
{
    TMasaYaziciAyarlari a;
    a.ZentoriaPrint = YaziciAyariAcik("ZENTORIAPRINT");
    a.AdisyonPrinter = YaziciAyari("ADISYONPRINTER");
    a.HesapPrinter = YaziciAyari("HESAPPRINTER");
    a.HesapGarson = YaziciAyariAcik("HESAPGARSON");
    a.IsLock = YaziciAyariAcik("ISLOCK");
    return a;
}

void AdisyonPrintKuyrugu(const QString& AdisyonID, int IslemTipi, const QString& GarsonAdi)
{
    db::TDbCall(dmdPrj->connDB, "SP_ADISYON_PRINT_INSERT_UPDATE;1")
        .set("@ADISYONID", AdisyonID)
        .set("@ISPRINT", false)
        .set("@GARSONADI", GarsonAdi)
        .set("@ISLEMTIPI", IslemTipi)
        .execute();
}

TMasaYazdirma::TMasaYazdirma(IReportOutput& Output)
    : fPrinter(Output)
{
}

ReportStatus TMasaYazdirma::SendPrint(const TPrintItem& Item, const QString& AdisyonID, int GrupID, bool OnlyNew)
{
    return fPrinter.SendPrintQuiet(Item, AdisyonID, OnlyNew, GrupID);
}

ReportResult<QStringList> TMasaYazdirma::Yazdir(const QString& Sablon, const QString& AdisyonID,
                                                const QString& PrinterAdi, int GrupID, bool OnlyNew)
{
    TPrintItem item(Sablon, QString::fromLatin1(PrintSets::Adisyon), false, false, false);
    item.SetPrinterIndex(fPrinter.PrinterIndexOf(PrinterAdi));
    return fPrinter.SendPrintBillLines(item, AdisyonID, OnlyNew, GrupID);
}

QStringList TMasaYazdirma::PrintAdisyonGrup(const QString& AdisyonID, bool OnlyNew, bool ZentoriaPrint,
                                            const QString& KasiyerAdi)
{
    if (ZentoriaPrint) {
        AdisyonPrintKuyrugu(AdisyonID, 0, KasiyerAdi);
        return {};
    }
    QStringList hatalar;
    const QString sablon = QString::fromLatin1(GrupSablonu);
    for (const QString& grup : AdisyonGruplari(AdisyonID)) {
        if (!GrupSatirlariVar(AdisyonID, grup, OnlyNew))
            continue;
        const QString yazici = GrupYazicisi("PRINTERS", grup);
        const QString kopya = GrupYazicisi("COPYPRINTERS", grup);
        std::optional<QStringList> basilanlar;
        if (fPrinter.PrinterIndexOf(yazici) > 0) {
            const ReportResult<QStringList> ana = Yazdir(sablon, AdisyonID, yazici, grup.toInt(), OnlyNew);
            if (ana.ok())
                basilanlar = ana.value();
            else
                hatalar << ana.message();
        }
        if (fPrinter.PrinterIndexOf(kopya) > 0) {
            const ReportResult<QStringList> kopyaIsi = Yazdir(sablon, AdisyonID, kopya, grup.toInt(), OnlyNew);
            if (!kopyaIsi.ok())
                hatalar << kopyaIsi.message();
        }
        // Marked after the copy: with only-new the copy reads the same lines as the main ticket.
        if (basilanlar)
            MarkAdisyonLinesPrinted(AdisyonID, *basilanlar);
    }
    return hatalar;
}

std::optional<QString> TMasaYazdirma::YaziciRed(const QString& PrinterAdi, const QString& BosMesaj,
                                                const QString& YokMesaj) const
{
    if (PrinterAdi.isEmpty())
        return BosMesaj;
    if (fPrinter.PrinterIndexOf(PrinterAdi) == 0)
        return YokMesaj;
    return std::nullopt;
}

ReportStatus TMasaYazdirma::AdisyonYazdir(const QString& AdisyonID, const QString& PrinterAdi)
{
    const ReportResult<QStringList> basildi
        = Yazdir(QString::fromLatin1(AdisyonSablonu), AdisyonID, PrinterAdi, 0, false);
    if (basildi.ok())
        MarkAdisyonLinesPrinted(AdisyonID, basildi.value());
    return basildi.status();
}

ReportStatus TMasaYazdirma::HesapYazdir(const QString& AdisyonID, const QString& PrinterAdi, const QString& KasiyerAdi,
                                        const QString& GarsonAdi)
{
    db::TTransaction tx(dmdPrj->connDB);
    db::TDbCall(dmdPrj->connDB, "SP_ADISYON_MAIN_INSERT_UPDATE;1")
        .set("@ID", AdisyonID)
        .set("@ISHESAPPRINT", true)
        .set("@HESAPKASIYERADI", KasiyerAdi)
        .set("@HESAPGARSONADI", GarsonAdi)
        .set("@APPNAME", "EXE")
        .execute();
    const ReportStatus basildi = Yazdir(QString::fromLatin1(HesapSablonu), AdisyonID, PrinterAdi, 0, false).status();
    if (basildi.ok)
        tx.commit();
    return basildi;
}
