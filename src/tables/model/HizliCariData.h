#pragma once
// The quick customer card's reads and writes: the defaults a new customer takes, one customer
// with its main address, moving through the customers by id, and saving or deleting a customer
// together with its audit row in one transaction. A new customer's code may come from the
// automatic code series. Database errors of the reads pass to the caller; save and delete give
// their outcome as a value.

#include "platform/Currency.h"

#include <QChar>
#include <QString>
#include <QStringList>

#include <optional>

// The card's fields; ids are text as the card's hidden edits hold them ("" none).
struct TCariKart {
    QString ID;
    QString CariKodu;
    QString CariAdi;
    QString VergiDairesi;
    QString VergiNo;
    QString EMail;
    Currency Bakiye;
    QString AdresID;
    QString Adres;
    QString Il;
    QString Ilce;
    QString Telefon;
};

// What a new customer is given; a definition the branch lacks is 0 with its warning listed.
struct TYeniCariVarsayilan {
    int BolgeID = 0;
    int GrupID = 0;
    int DovizID = 0;
    int AlisFiyatTipID = 0;
    int SatisFiyatTipID = 0;
    int TipID = 0;
    QStringList Uyarilar;
};
TYeniCariVarsayilan ReadYeniCariVarsayilan();

// "SP_FORMS_LIST;1": the form's id, 0 when the form table lacks it.
int ReadFormID(const QString& FormAdi);

// "SP_CARI_MAIN_LIST;1" by id (active customers): the customer with its main address.
std::optional<TCariKart> ReadCariKart(int ID);

// "SP_FIND_ID;1" over the customers: 'C' current, 'F' first, 'P' prior, 'N' next, 'L' last.
struct TCariKonumu {
    int RecordCount = 0;
    int ID = 0;  // 0: none
};
TCariKonumu FindCariKaydi(int CurrentID, QChar Yon);

// The id of the customer with exactly this code, 0 when there is none.
int FindCariIDByKodu(const QString& CariKodu);

struct TCariKaydi {
    int ID = 0;  // the saved customer; 0 when nothing was saved
    QString Hata;  // shown to the cashier; empty when the audit row failed (already reported)
    bool Uyari = false;  // Hata is a warning (missing fields), not an error
};

// Saves the card: the name, address and phone are required; a new customer without a code
// takes the next code of the series that no customer holds when OtomatikKod is on
// (Kart.CariKodu is set to it); then
// "SP_CARI_MAIN_UPDATE;1" or "SP_CARI_MAIN_INSERT;1" with the defaults, and the audit row
// ("U" or "I", from OncekiKod, or the code itself when none was loaded), all in one
// transaction. The new customer's id is the one the insert made; a customer deleted since the
// card read it is refused.
TCariKaydi SaveCariKart(TCariKart& Kart, const TYeniCariVarsayilan& Varsayilan, int FormID, const QString& OncekiKod,
                        bool OtomatikKod, int UserID);

// Deletes the customer and writes its audit row ("D") in one transaction; the error shown, or
// empty (also when the audit row failed, which is reported already). False: nothing deleted.
bool DeleteCari(int ID, int FormID, const QString& CariKodu, QString& Hata);
