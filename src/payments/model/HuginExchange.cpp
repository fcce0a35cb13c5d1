#include "payments/model/HuginExchange.h"

#include "payments/model/DeviceNumbers.h"
#include "payments/model/JSonHugin.h"

#include "sales/model/receipt/untFis.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

#include <QDir>
#include <QFile>

#include <optional>

namespace {

constexpr int IptalBeklemeMs = 3000;
constexpr int PollMs = 50;
constexpr int MessageLength = 20;

const QString OnayFile = QStringLiteral("VX675Onay.Txt");
const QString RedFile = QStringLiteral("VX675Red.Txt");

// One sale line as the device takes it.
struct HuginItem {
    Currency Miktar;
    Currency Fiyat;
    Currency Tutar;
    bool Duz = true;  // a plain line: its price is sent as it stands
};

HuginItem ItemOf(const TFis& Fis, const TSatisRow& Line, const QString& KuverStokKodu)
{
    HuginItem item;
    item.Fiyat = Line.Fiyat() > Currency() ? Line.Fiyat() : Currency::fromRaw(100);
    item.Miktar = Line.NetMiktar();
    const Currency indirim = Line.IndirimRow()->Tutar().abs();
    const Currency payIndirim = Line.AraTopIndTutari().abs();
    item.Tutar = Line.Tutar() + Line.OzellikTutar() - (indirim + payIndirim) + Line.AraTopArtTutari()
        + Line.ArttirimRow()->Tutar();
    if (item.Tutar < Currency())
        item.Tutar = Currency();
    // The cover charge goes as one, at its line amount with the discounts and surcharges of the
    // line: a bare line amount would leave the device's total apart from what was paid.
    if (!KuverStokKodu.isEmpty() && Line.Barkod() == KuverStokKodu) {
        item.Miktar = Currency(1);
        item.Fiyat = item.Tutar;
    }
    // A line surcharge counts in the line's total as a discount does: a line that has one sent at
    // its bare price would leave the surcharge off the fiscal receipt while the payment covers it.
    item.Duz = Line.Porsiyon() == Currency(1) && Line.OzellikTutar().isZero() && indirim.isZero() && payIndirim.isZero()
        && Line.ArttirimRow()->Tutar().isZero() && Fis.ArttirimTutar() <= Currency();
    return item;
}

QString Number(Currency Value) { return Value.toDotString(); }

// The bytes of an answer file the interface program has finished, no more than one past the
// bound; none while the file is missing or still being written. A file present and free is an
// answer even when it is empty.
std::optional<QByteArray> ReadAnswerFile(const QString& FileName)
{
    if (!QFile::exists(FileName) || IsFileInUse(FileName))
        return std::nullopt;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.read(HuginCevapSiniri + 1);
}

// An accepted document: the receipt takes the device's number when it is one.
void TakeNumber(TFis& Fis, const QByteArray& Onay)
{
    if (const std::optional<QString> belgeKodu = HuginOnayNumarasi(Onay)) {
        Fis.SetBelgeKodu(*belgeKodu);
        return;
    }
    const QByteArray text = Onay.trimmed();
    if (text.isEmpty() || text == "OK")
        return;
    const QString note = QStringLiteral("Yazarkasa onayında fiş numarası olarak alınamayan bir cevap var (%1 bayt), "
                                        "fiş kendi numarasıyla kaldı")
                             .arg(Onay.size());
    // The device has printed the document: a log that cannot be written does not undo that.
    try {
        AppendProgramLog(note);
    } catch (const std::exception&) {
        WriteLog(note);
    }
}

QString BelgeText(const QString& Value) { return QString(Value).remove(u';').remove(u'\r').remove(u'\n'); }

}  // namespace

std::optional<QString> HuginOnayNumarasi(const QByteArray& Bytes)
{
    if (Bytes.size() > HuginCevapSiniri)
        return std::nullopt;
    const QString number = DecodeUtf8OrWindows1254(Bytes).remove(u'\r').remove(u'\n').trimmed();
    if (number == QStringLiteral("OK"))
        return std::nullopt;
    return DeviceBelgeKodu(number);
}

QString HuginRedMesaji(const QByteArray& Bytes)
{
    if (Bytes.size() > HuginCevapSiniri)
        return QStringLiteral("Belge Yazdırılamadı.! Yazarkasa arabiriminin ret cevabı %1 baytı aşıyor.")
            .arg(HuginCevapSiniri);
    const QString text = DecodeUtf8OrWindows1254(Bytes).trimmed();
    if (text.isEmpty() || text.startsWith(QStringLiteral("OK")))
        return QStringLiteral("Belge Yazdırılamadı.!");
    return text;
}

THuginExchange::THuginExchange(const FiscalSettings& Settings)
    : m_settings(Settings)
{
}

bool THuginExchange::Gonderilir(const TFis& Fis) const
{
    if (Fis.BelgeTipi() >= 2)
        return false;
    const bool fp300 = m_settings.KasaTip == int(TKasaTip::HuginFP300);
    if (fp300 && Fis.BelgeTipi() == 1 && m_settings.EArsivKullanilir)
        return false;
    return !(fp300 && Fis.Rows().Count() > 0 && Fis.ToplamTutar() <= Currency());
}

FiscalResult THuginExchange::Send(TFis& Fis) const
{
    try {
        if (const std::optional<FiscalResult> refused = CheckStatus())
            return *refused;
    } catch (const std::exception& e) {
        return FiscalResult::Error("Hata : Yazarkasa durumu okunamadı.! " + QString::fromUtf8(e.what()));
    }
    for (const QString& old : {OnayFile, RedFile, QStringLiteral("Odeme.Txt"), QStringLiteral("Belge.txt")})
        QFile::remove(m_settings.PosFile(old));

    TJSonHugin json(m_settings.KasaTip, m_settings.KasiyerNo, m_settings.KasiyerSifre);
    Currency kalan;
    Currency sonTutar;
    AddItems(Fis, json, kalan, sonTutar);
    AddPayments(Fis, json, kalan);
    if (const QString failed = WriteFiles(Fis, json, sonTutar); !failed.isEmpty())
        return FiscalResult::Error("Hata : Yazarkasa dosyası yazılamadı.! " + failed);
    if (Fis.IsTicket())
        return FiscalResult::Registered();
    return WaitForAnswer(Fis);
}

std::optional<FiscalResult> THuginExchange::CheckStatus() const
{
    CheckConnection();
    db::TDbCall call(dmdPrj->connDB, "SP_POS_STATUS;1");
    db::TStoredProc& status = call.open();
    if (status.isEmpty())
        return std::nullopt;
    const QString aciklama = status.fieldByName("DURUMACIKLAMA").asString().trimmed();
    const QString kodu = status.fieldByName("DURUMKODU").asString().trimmed();
    if (aciklama == QStringLiteral("SATIŞ İÇİNDE") || aciklama.contains(QStringLiteral("DEME BA"))) {
        WriteDeviceFile(m_settings.PosFile("Iptal.txt"), {QString()});
        TimeService::Delay(IptalBeklemeMs);
        return std::nullopt;
    }
    if (kodu == QStringLiteral("ERR"))
        return FiscalResult::Refused(QStringLiteral("!CİHAZ MÜSAİT DEĞİL!"),
                                     aciklama.left(MessageLength).leftJustified(MessageLength, u' '));
    return std::nullopt;
}

void THuginExchange::AddItems(const TFis& Fis, TJSonHugin& Json, Currency& Kalan, Currency& SonTutar) const
{
    QString status = QStringLiteral("0");
    for (TRow* row : Fis.Rows()) {
        const auto* line = dynamic_cast<const TSatisRow*>(row);
        if (!line || line->IsIptal())
            continue;
        const HuginItem item = ItemOf(Fis, *line, m_settings.KuverStokKodu);
        SonTutar = item.Tutar;
        if (item.Tutar <= Currency() || item.Miktar <= Currency())
            continue;
        status = HasFraction(item.Miktar) ? QStringLiteral("1") : QStringLiteral("0");
        Currency fiyat = item.Fiyat;
        if (item.Duz) {
            Kalan += RoundHalfUp(item.Miktar * item.Fiyat, 2);
        } else {
            Kalan += item.Tutar;
            fiyat = item.Tutar / item.Miktar;
        }
        Json.AddUrun(line->Barkod(), Number(item.Miktar), Number(fiyat), TurkishToAscii(line->StokAdi()).left(20),
                     QString::number(line->Departman()), status);
    }
    if (Fis.ArttirimTutar() > Currency())
        Json.AddUrun("ARTTIRIM", "1", Number(Fis.ArttirimTutar()), "ARTTIRIM TUTARI", "0", status);
}

void THuginExchange::AddPayments(const TFis& Fis, TJSonHugin& Json, Currency& Kalan) const
{
    for (const TOdemeRow* odeme : Fis.OdemeRows()) {
        if (odeme->Tutar().isZero())
            continue;
        const Currency tutar = odeme->Tutar().abs();
        Kalan -= tutar;
        if (odeme->KrediNo() == 0 && Fis.BelgeTipi() == 0) {
            Json.AddPayments(false, "0", "0", Number(tutar + odeme->ParaUstu()), "0");
        } else {
            const QString n = QString::number(odeme->KrediNo());
            Json.AddPayments(true, n, n, Number(tutar), n);
        }
    }
    const Currency kalan = RoundHalfUp(Kalan, 2);
    if (kalan > Currency())
        Json.AddPayments(Fis.BelgeTipi() != 0, "0", "0", Number(kalan), "0");
}

QString THuginExchange::WriteFiles(const TFis& Fis, TJSonHugin& Json, Currency SonTutar) const
{
    const QString logFolder = m_settings.PosFile("JSonLog");
    if (!QDir().mkpath(logFolder))
        return QStringLiteral("JSonLog");
    if (Fis.BelgeTipi() == 1 || Fis.IsEFatura()) {
        const QString tip = Fis.IsEFatura() ? QStringLiteral("9") : QString::number(Fis.BelgeTipi());
        const QString line = tip + u';' + BelgeText(Fis.BelgeKodu()) + u';' + BelgeText(Fis.VKN()) + u';'
            + BelgeText(Fis.MusteriAdi());
        if (!WriteDeviceFile(m_settings.PosFile("Belge.txt"), {line}, true))
            return QStringLiteral("Belge.txt");
    }
    // Copies of a day must not overwrite each other: the stamp carries the time of day.
    const QString stamp = Now().toString("ddMMyyyy_HHmmss");
    const QString logFile = QDir(logFolder).filePath("JSONSaleDoc_" + Fis.BelgeKodu() + u'_' + stamp + ".txt");
    return Json.SaveToFile(m_settings.PosFile("JSONSaleDoc.txt"), logFile, Fis.BelgeKodu(), SonTutar.display(2));
}

FiscalResult THuginExchange::WaitForAnswer(TFis& Fis) const
{
    for (int waited = 0;; waited += PollMs) {
        if (const std::optional<QByteArray> onay = ReadAnswerFile(m_settings.PosFile(OnayFile))) {
            TakeNumber(Fis, *onay);
            return FiscalResult::Registered();
        }
        if (const std::optional<QByteArray> red = ReadAnswerFile(m_settings.PosFile(RedFile)))
            return FiscalResult::Error(HuginRedMesaji(*red));
        if (waited >= HuginCevapSuresiMs) {
            // The sale is reported as not registered: a go signal the interface program has not
            // taken up is withdrawn, or a program started later would print it all the same.
            QFile::remove(m_settings.PosFile(QStringLiteral("Mesaj.Txt")));
            return FiscalResult::Error(QStringLiteral("Hata : Yazarkasa Arabiriminden Cevap Alınamadı.!"));
        }
        TimeService::Delay(PollMs);
    }
}
