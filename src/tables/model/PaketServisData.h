#pragma once
// The delivery page's data: the waiting and the on-the-road orders, the active couriers and their
// day's sales, sending an order on the road, the order handed to the sales screen, and its
// cancel. Database errors reach the caller (db::EDatabaseError).

#include "core/data/untAdisyon.h"
#include "core/data/untKasiyer.h"
#include "platform/Currency.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace db {
class TDbConnection;
}

enum class TPaketDurumu { Bekleyen = 0, Yolda = 1 };

struct TPaketSiparisi {
    int ID = 0;
    QDateTime Tarih;
    QString CariAdi;
    QString Adres;
    QString Telefon;
    QString KuryeAdi;
    QDateTime YolaCikis;  // ADISYONDURUMTARIHI
    Currency Tutar;
};

struct TKurye {
    int ID = 0;
    QString KuryeAdi;
};

// The lines of an order's card: TARIH, CARIADI, ADRES, TELEFON, (on the road: KURYEADI and
// "Yola Çıkış" with ADISYONDURUMTARIHI) and TUTAR "0,.#0".
QStringList PaketKartSatirlari(const TPaketSiparisi& Siparis, TPaketDurumu Durum);

// A courier button's caption: the name, and on a second line the day's total "0,.#0 TL" when the
// courier has one.
QString KuryeButonYazisi(const QString& KuryeAdi, const std::optional<Currency>& GunlukTutar);

// The height of each button of the menu panel: the delivery page's height shared equally by the
// five delivery buttons and the couriers. (The plan's height less its bottom panel, page tabs and
// message line would leave out the frame and margins around the page, and the last couriers
// would be squeezed.)
int PaketButonYuksekligi(int PageHeight, int KuryeSayisi);

// The pseudo table of the delivery bills, on the delivery page.
TMasa PaketMasasi(int PageIndex);

class TPaketServisData {
public:
    explicit TPaketServisData(db::TDbConnection& Connection);

    std::vector<TPaketSiparisi> ReadSiparisler(TPaketDurumu Durum);
    std::vector<TKurye> ReadKuryeler();
    // Each courier's total of the day on the till (KasaNo).
    std::map<int, Currency> ReadKuryeSatisTutarlari(int KasaNo);
    // Sends the order on the road with the courier: only its state, courier and state time change.
    // In one transaction with its checks: refused (nothing changed) when the order was closed or
    // cancelled on another till since the page read it, or when the page showed it waiting
    // (Gorulen) and another till has sent it on the road since.
    std::optional<QString> YolaCikar(int AdisyonID, int KuryeID, TPaketDurumu Gorulen);
    // The stored order as the sales screen takes it; none when it is no longer known.
    std::unique_ptr<TAdisyon> ReadAdisyon(int AdisyonID, int PageIndex);
    // Cancels the order in one transaction with its checks: refused (nothing changed) with the
    // lock message while another cashier holds it, or when it is closed or cancelled already.
    std::optional<QString> Iptal(int AdisyonID, const QString& IptalAciklama, const TKasiyer& Kasiyer);
    // Marks the order's lines the printed slip held printed, by id: a line another till adds
    // while the slip prints waits for the next one.
    void Yazdirildi(int AdisyonID, const QStringList& SatirIDs);

private:
    db::TDbConnection& fConnection;
};

// The refusal of a cancel or a dispatch on an order that a receipt closed or that was cancelled.
QString PaketKapaliMesaji();
// The refusal of a dispatch of an order that another till has sent on the road since.
QString PaketYoldaMesaji();
