#pragma once
// Splitting a table bill: the items one guest pays move from the bill to a new bill of the
// same table, a cover line taking one person with each step, and both are stored in one
// transaction. The split holds its table while it is open (the payment lock) and stores
// nothing over a bill that another till changed, closed or took a part payment on since it
// was read.

#include "tables/model/AdisyonAktarimi.h"

class TParcaliTahsilat : public TAdisyonAktarimi {
public:
    // Hedef: the new bill of the same table, without an id; it starts without persons.
    TParcaliTahsilat(const TAdisyon& Kaynak, const TAdisyon& Hedef, const TKasiyer& Kasiyer);

    // Takes the table for taking the payment and reads the bill; the lock message when another
    // cashier holds the table (nothing was read).
    std::optional<QString> Ac();
    // Gives the table back unless both bills were stored (the hand-over renews the lock then).
    void Kapat();
    // "<<": the stored bill again, the persons given back.
    void TumunuSol();
    // TAMAM: the new bill's id is set when stored.
    TAktarimKaydi Kaydet();

private:
    void KuverTasindi() override;
    void Yaz();

    bool fKilitli = false;
    bool fKaydedildi = false;
};
