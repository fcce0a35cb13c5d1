/*
 * Turns a receipt, a collection or a report request into the device's text through
 * TYazarkasaRequest. For a receipt, the header carries the document code, the tax number or
 * customer code, the date, the discount and the total. A note names the customer and the cashier.
 * Then each sendable sale line, its priced options and each payment are added in row order.
 */
#include "payments/model/InposRequests.h"

#include "payments/model/DeviceNumbers.h"
#include "payments/model/YazarkasaRequest.h"

#include "sales/model/payment/KrediTipi.h"
#include "sales/model/receipt/untFis.h"

#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"

namespace {

constexpr int TestBankasi = 9063;

// Maps the receipt's document type to the device's code: 0 gives "0", 1 gives "2" for an e-invoice
// and "3" otherwise, and 2 gives "4". Any other type gives an empty code.
QString BelgeKodu(const TFis& Fis)
{
    switch (Fis.BelgeTipi()) {
    case 0: return QStringLiteral("0");
    case 1: return Fis.IsEFatura() ? QStringLiteral("2") : QStringLiteral("3");
    case 2: return QStringLiteral("4");
    default: return {};
    }
}

// A tax number is used only at 10 or 11 characters; otherwise the customer code goes in its place.
bool GecerliVkn(const QString& Vkn) { return Vkn.size() == 10 || Vkn.size() == 11; }

int Oran(Currency Value) { return int(DeviceInteger(Value, 1)); }

// "E" for a quantity with a fraction, such as 0.75, and "H" for a whole one.
QString Tartili(Currency Miktar) { return HasFraction(Miktar) ? QStringLiteral("E") : QStringLiteral("H"); }

void AddSatis(TYazarkasaRequest& Request, const TSatisRow& Line, const QString& KuverStokKodu)
{
    const Currency netTutar = Line.NetTutar();
    Currency miktar = Line.PorsiyonFiyati() > Currency() ? Line.Miktar().abs() : Line.NetMiktar().abs();
    Currency fiyat = Line.Fiyat();
    // The cover item goes as one unit priced at the line's whole net amount, so 3 covers at 10
    // each become 1 × 30.
    if (!KuverStokKodu.isEmpty() && Line.Barkod() == KuverStokKodu) {
        miktar = Currency(1);
        fiyat = netTutar;
    }
    const Currency arttirim = Line.ArttirimRow()->Tutar();
    // A surcharge is sent as a negative discount, so a surcharge of 5 gives -5. Without a
    // surcharge, the discount's absolute value is sent.
    const Currency indirim = arttirim > Currency() ? -arttirim.abs() : Line.IndirimRow()->Tutar().abs();
    Request.UrunEkle("0", Line.Barkod(), DeviceItemName(Line.StokAdi()), Tartili(miktar), Line.Birim(),
                     Line.Departman(), Oran(Line.KDV()), fiyat, miktar, Currency(), indirim, netTutar);
    for (const TOzellikRow* ozellik : Line.Ozellikler()) {
        if (ozellik->Tutar() <= Currency())
            continue;
        Request.UrunEkle("0", Line.Barkod(), DeviceItemName(ozellik->Aciklama()), "H", Line.Birim(), Line.Departman(),
                         Oran(Line.KDV()), ozellik->Tutar(), Currency(1), Currency(), Currency(), netTutar);
    }
}

bool Gonderilir(const TSatisRow& Line)
{
    // Cancelled and complimentary lines are left off the document, as are lines with no positive
    // net quantity or no positive net amount.
    return Line.NetMiktar() > Currency() && !Line.IsIptal() && !Line.IsIkram() && Line.NetTutar() > Currency();
}

}  // namespace

QString GetInposRequest(const TFis& Fis, const QString& KuverStokKodu)
{
    const Currency indirim = Fis.ArttirimTutar() > Currency() ? -Fis.ArttirimTutar().abs() : Fis.IndirimTutar().abs();
    TYazarkasaRequest request(BelgeKodu(Fis), Fis.BelgeKodu(), GecerliVkn(Fis.VKN()) ? Fis.VKN() : Fis.MusteriKodu(),
                              Fis.MusteriAdi(), FormatDateTr(Now().date()), indirim, Fis.ToplamTutar());
    const QString musteri = Fis.MusteriAdi().isEmpty()
        ? QString()
        : QStringLiteral("Müşteri :") + Fis.MusteriAdi() + QStringLiteral("\r\n");
    request.NotEkle(musteri + QStringLiteral("Kasiyer :") + Fis.KasiyerAdi());
    for (TRow* row : Fis.Rows()) {
        if (const auto* line = dynamic_cast<const TSatisRow*>(row)) {
            if (Gonderilir(*line))
                AddSatis(request, *line, KuverStokKodu);
            continue;
        }
        const auto* odeme = dynamic_cast<const TOdemeRow*>(row);
        if (!odeme)
            continue;
        const TKrediTipi tip = ReadKrediTipi(odeme->KrediNo());
        // A nonzero payment by the test bank's card makes the whole request empty, even after
        // lines were already added.
        if (odeme->KrediNo() > 0 && tip.Bkm == TestBankasi && !odeme->Tutar().isZero())
            return {};
        const QString bkm = odeme->KrediNo() > 0 && tip.Bkm != -1 ? QString::number(tip.Bkm) : QString();
        // The ticket flag and the bank code are given only for payment types above 0. The amount
        // sent is the paid amount plus change: a payment of -80 with 20 change sends 100.
        request.OdemeEkle(odeme->KrediNo() > 0 && tip.IsTicket, odeme->KrediNo(),
                          odeme->Tutar().abs() + odeme->ParaUstu(), bkm);
    }
    return request.ToString();
}

QString GetInposTahsilatRequest(const TFis& Fis, int KrediNo, const QString& FaturaSeri, const QString& BkmNo,
                                const QString& Tarih, Currency Tutar)
{
    // Without a valid tax number, the fixed eleven-digit number and the generic customer name
    // stand in.
    const QString vkn = GecerliVkn(Fis.VKN()) ? Fis.VKN() : QStringLiteral("11111111111");
    const QString cari = Fis.MusteriAdi().isEmpty() ? QStringLiteral("Nihai Tüketici") : Fis.MusteriAdi();
    TYazarkasaRequest request("9", FaturaSeri, vkn, cari, Tarih, Currency(), Tutar);
    // The interface program takes the collection as one identical item per row of the receipt.
    for (int i = 0; i < Fis.Rows().Count(); ++i)
        request.UrunEkle("0", "1", "Tahsilat", "H", "Adet", 1, 0, Tutar, Currency(1), Currency(), Currency(), Tutar);
    request.OdemeEkle(false, KrediNo, Tutar, BkmNo);
    return request.ToString();
}

QString GetInposXZRequest(bool IsZReport)
{
    return TYazarkasaRequest(IsZReport ? "Z" : "X", "Report", QString(), QString(), QString(), Currency(), Currency())
        .ToString();
}
