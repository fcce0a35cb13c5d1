#pragma once
// Items moving from one table bill (the source) to another (the target), as the split payment
// and the item transfer move them: each bill on a receipt of its own, a line moving a unit at a
// time (or its whole rest below one) onto the same sale on the target or onto a new line, and
// both bills stored in one transaction. Works on copies of the plan's bills. Inside the
// transaction each bill must still be open and as it was read; otherwise nothing is stored and
// both are read again.

#include "sales/model/receipt/untFis.h"
#include "sales/model/till/TillData.h"

#include "core/data/untAdisyon.h"
#include "core/data/untKasiyer.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

enum class TAktarimSonucu {
    Kaydedildi,  // both bills stored
    HedefBos,  // nothing was moved to collect
    Tumu,  // everything was moved: the whole bill is taken instead, nothing stored
    Reddedildi,  // a rule refused the store (cover, another cashier, a part payment)
    Degisti,  // a bill changed on another till: nothing stored, both read again
    Hata,  // the database refused: nothing stored
};

struct TAktarimKaydi {
    TAktarimSonucu Sonuc;
    QString Mesaj;  // what the cashier is told; empty when stored or when everything moved
};

// Every sale line of the receipt, the cancelled ones too.
QList<TSatisRow*> TumSatislar(const TFis& Fis);
// Whether the receipt still has a line that is not cancelled.
bool CanliSatisVar(const TFis& Fis);

// A bill's own discount (on its subtotal, stored with its header): a percentage, or else an
// amount (stored negative, as the receipt's discount row holds it).
struct TAdisyonIndirimi {
    Currency Yuzde;
    Currency Tutar;
};

// The discount of a bill whose total went from IlkToplam to Toplam by moves: a percentage stays and
// its amount is worked out on the new total; an amount is shared in proportion to the total, so
// that no part of a bill carries it whole. Both to kuruş.
TAdisyonIndirimi KalanIndirim(const TAdisyonIndirimi& Indirim, Currency IlkToplam, Currency Toplam);

class TAdisyonAktarimi {
public:
    TAdisyonAktarimi(const TAdisyon& Kaynak, const TAdisyon& Hedef, const TKasiyer& Kasiyer);
    virtual ~TAdisyonAktarimi();
    TAdisyonAktarimi(const TAdisyonAktarimi&) = delete;
    TAdisyonAktarimi& operator=(const TAdisyonAktarimi&) = delete;

    // ">": one step of the line (1, or the whole rest below 1).
    bool Sag(TSatisRow* Line);
    // ">>": every live line of the source, step by step.
    void TumunuSag();

    TFis& KaynakFis() { return *fKaynakFis; }
    TFis& HedefFis() { return *fHedefFis; }
    const TAdisyon& KaynakAdisyon() const { return *fKaynak; }
    const TAdisyon& HedefAdisyon() const { return *fHedef; }

protected:
    struct TKayitliSatir {
        int ID;
        Currency Miktar;
        Currency Tutar;
        bool operator==(const TKayitliSatir&) const = default;
    };

    // Reads both bills anew (the target only when it is stored).
    void Load();
    // A cover line moved: the split moves a person with it.
    virtual void KuverTasindi() { }
    // A line moved as a whole onto a new target line (the transfer deletes it from the source).
    virtual void TamamenTasindi(TSatisRow& /*Line*/) { }
    // Whether a moved unit joins this line of the target: the same sale (AyniSatis) in the same
    // kitchen state, so that a served unit never joins one still to be made.
    virtual bool Eslesir(const TSatisRow& Moved, const TSatisRow& Line) const;
    // The cover recomputed on both receipts; the refusal when the source keeps its cover line
    // and the target has none.
    std::optional<QString> KuverKontrolu(const QString& Mesaj);
    // Runs the store in one transaction: Kontrol's refusal stores nothing, else Yaz writes. A
    // database error gives Hata with the step's prefix (fHataOnEki) and the database's message,
    // and the target keeps the id it had (none for a new bill).
    TAktarimKaydi Kaydet(const std::function<std::optional<TAktarimKaydi>()>& Kontrol,
                         const std::function<void()>& Yaz);
    // The bill still open, without part payments when asked, and with the lines it was read
    // with; otherwise the bill changed (Degisti), or was paid in part (Reddedildi).
    std::optional<TAktarimKaydi> AdisyonKontrol(const TAdisyon& Adisyon, const std::vector<TKayitliSatir>& Yuklenen,
                                                bool OdemesizOlmali) const;
    // The header with the bill's own discount as given (see KalanIndirim); a stored bill keeps
    // the cashier who opened it, a new one is opened by this cashier.
    int YazBaslik(const TAdisyon& Adisyon, const TFis& Fis, const QDateTime& Tarih, const TAdisyonIndirimi& Indirim);
    // The source's discount for what it keeps of the total it was read with.
    TAdisyonIndirimi KaynakIndirimi() const;
    void YazSatir(const TSatisRow& Line, int AdisyonID, int SatirNo, bool IsTransfer);

    std::unique_ptr<TAdisyon> fKaynak;
    std::unique_ptr<TAdisyon> fHedef;
    TKasiyer fKasiyer;
    std::unique_ptr<TFis> fKaynakFis;
    std::unique_ptr<TFis> fHedefFis;
    std::optional<TKuverTanim> fKuverTanim;
    std::vector<TKayitliSatir> fKaynakSatirlari;
    std::vector<TKayitliSatir> fHedefSatirlari;
    // Each bill's own discount as read, and the source's total when read.
    TAdisyonIndirimi fKaynakIndirim;
    TAdisyonIndirimi fHedefIndirim;
    Currency fKaynakIlkToplam;
    bool fPorsiyonFiyati = true;  // a line with a portion price is priced by it
    QString fHataOnEki;  // what a failure of the step being written is told with

private:
    void LoadAdisyon(const TAdisyon& Adisyon, TFis& Fis, std::vector<TKayitliSatir>& Satirlar,
                     TAdisyonIndirimi& Indirim);
    TSatisRow* Bul(const TSatisRow& Moved);
    // A target line of Adim units of the moved line, with Indirim of its discount.
    void YeniSatir(const TSatisRow& Moved, Currency Adim, Currency Carpan, Currency Indirim);
};
