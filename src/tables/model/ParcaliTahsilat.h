#pragma once
// Splitting a table bill: the items one guest pays move, step by step, from the bill (the
// source) to a new bill of the same table (the target), and both are stored in one
// transaction. The split holds its table while it is open (the "H" lock), works on copies of
// the plan's bills, and stores nothing when the source bill changed, was paid in part or was
// closed on another till since it was read: it says so and reads the bill again.

#include "sales/model/TillData.h"
#include "sales/model/untFis.h"

#include "core/data/untAdisyon.h"
#include "core/data/untKasiyer.h"

#include <memory>
#include <optional>
#include <vector>

enum class TParcaliSonuc {
    Kaydedildi,  // both bills stored; the target's id is set
    HedefBos,  // nothing to collect was moved
    Tumu,  // everything was moved: the whole bill is taken instead, nothing stored
    KuverEksik,  // the source keeps its cover line and the target has none
    Degisti,  // the bill changed on another till: nothing stored, read again
    Hata,  // the database refused: nothing stored
};

struct TParcaliKayit {
    TParcaliSonuc Sonuc;
    QString Mesaj;  // what the cashier is told; empty when stored or when everything moved
};

class TParcaliTahsilat {
public:
    TParcaliTahsilat(const TAdisyon& Kaynak, const TAdisyon& Hedef, const TKasiyer& Kasiyer);
    ~TParcaliTahsilat();
    TParcaliTahsilat(const TParcaliTahsilat&) = delete;
    TParcaliTahsilat& operator=(const TParcaliTahsilat&) = delete;

    // Takes the table for taking the payment and reads the bill; the lock message when another
    // cashier holds the table (nothing was read).
    std::optional<QString> Ac();
    // Gives the table back unless both bills were stored (the hand-over renews the lock then).
    void Kapat();

    // ">": one step of the line (1, or the whole rest below 1); a cover line moves one person.
    bool Sag(TSatisRow* Line);
    // ">>": every live line of the source, step by step.
    void TumunuSag();
    // "<<": the stored bill again, the persons given back.
    void TumunuSol();
    TParcaliKayit Kaydet();

    TFis& KaynakFis() { return *fKaynakFis; }
    TFis& HedefFis() { return *fHedefFis; }
    const TAdisyon& KaynakAdisyon() const { return *fKaynak; }
    const TAdisyon& HedefAdisyon() const { return *fHedef; }

private:
    struct TYuklenenSatir {
        int ID;
        Currency Miktar;
        Currency Tutar;
        bool operator==(const TYuklenenSatir&) const = default;
    };

    void Load();
    std::vector<TYuklenenSatir> KayitliSatirlar() const;
    std::optional<QString> KayitKontrol() const;
    void Yaz();
    int YazBaslik(const TAdisyon& Adisyon, const TFis& Fis, bool Kaynak);
    void YazSatir(const TSatisRow& Line, int AdisyonID, int SatirNo, bool IsTransfer);
    TSatisRow* Bul(const TSatisRow& Moved);
    void YeniSatir(const TSatisRow& Moved, Currency Adim, Currency Carpan);

    std::unique_ptr<TAdisyon> fKaynak;
    std::unique_ptr<TAdisyon> fHedef;
    TKasiyer fKasiyer;
    std::unique_ptr<TFis> fKaynakFis;
    std::unique_ptr<TFis> fHedefFis;
    std::optional<TKuverTanim> fKuverTanim;
    std::vector<TYuklenenSatir> fYuklenen;
    bool fKilitli = false;
    bool fKaydedildi = false;
};
