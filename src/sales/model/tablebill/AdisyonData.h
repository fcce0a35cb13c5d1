#pragma once
// A table bill in the branch database, as the sales screen reads and writes it: the table lock
// between tills, the bill's header, lines with their options, its round-down promotions and
// the part payments taken on it, and the store of a bill from the receipt on the screen.
// Reads pass database errors to the caller; the writes that the screen reports step by step
// return what failed as a value, after the transaction was rolled back.

#include "platform/Currency.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

class TAdisyon;
class TFis;

// Table locks --------------------------------------------------------------------------------

// The key a bill's lock stands under: its table's id. A stored delivery bill (the pseudo table,
// id 0) has no table of its own and is locked by its own id, as minus that id, so one order is taken
// by one till at a time while other orders stay free; a new delivery bill has key 0, which no
// lock refuses.
int AdisyonKilitAnahtari(const TAdisyon& Adisyon);

// A lock that another cashier holds on a table.
struct TAdisyonIslem {
    QString IslemTipi;  // "A" order entry, "H" taking the payment
    QString KasiyerAdi;
    QString MasaAdi;
    int DakikaSure = 0;  // whole minutes since the lock was set
};

// Takes the table for this cashier ("A" or "H") in one step with the check: the holder of the
// lock when another cashier has it (nothing was set), none when the table is this cashier's
// now. Key 0 (a new delivery bill) is never refused.
std::optional<TAdisyonIslem> AdisyonKilitle(int MasaID, const QString& IslemTipi, const QString& KasiyerKodu,
                                            const QString& KasiyerAdi);
// The lock another cashier holds on the table, if any.
std::optional<TAdisyonIslem> AdisyonIslemBul(int MasaID, const QString& KasiyerKodu);
// What the cashier is told about such a lock: the holder, the table, what the holder is doing
// and since how many minutes.
QString AdisyonIslemMesaji(const TAdisyonIslem& Islem);
// Releases the table's lock, whoever holds it.
void AdisyonKilidiniKaldir(int MasaID);

// Reading a bill -----------------------------------------------------------------------------

struct TAdisyonBaslik {
    Currency IndYuzde;
    Currency IndTutar;
    bool IsEFatura = false;
    QString Alias;
    QString VergiNo;
    QString CariID;
    QString CariKodu;
    QString AdresID;
    QString CariAdi;
    Currency Tutar;
    QString Aciklama;
    QString Rumuz;
    QString KasiyerKodu;
    QString KasiyerAdi;
    QString IndirimKasiyerKodu;
    QString IndirimKasiyerAdi;
    QDateTime ServerZamani;  // the database server's time when the header was read
    int FisID = 0;  // the receipt that closed the bill; 0 while it is open
    bool IsIptal = false;  // voided
};

struct TAdisyonOzellik {
    int ID = 0;
    int OzellikID = 0;
    QString Aciklama;
    double Fiyat = 0;
    bool IsGenel = false;
};

struct TAdisyonSatir {
    int ID = 0;
    QString Barkod;
    QString StokAdi;
    QString Birim;
    Currency Miktar;
    Currency Fiyat;
    Currency PorsiyonFiyati;
    Currency Tutar;
    Currency KDV;
    int PluNo = 0;
    int Departman = 0;
    QString PlasiyerKodu;
    QString PlasiyerAdi;
    int BarkodType = 0;
    Currency IndYuzde;
    Currency IndTutar;
    QString IndirimKasiyerKodu;
    QString IndirimKasiyerAdi;
    bool IsIkram = false;
    bool IsIptal = false;
    QString IkramAciklama;
    QString IptalAciklama;  // why a voided line was voided
    QString Aciklama;
    bool IsPrint = false;
    double Porsiyon = 1;
    int Durum = 0;  // kitchen state: 0 waiting … 3 served, 4 cancelled
    QDateTime SonDurumZamani;
    QString CreateKasiyerAdi;  // the waiter who entered the line
    QDateTime CreateDate;  // when it was ordered
    std::vector<TAdisyonOzellik> Ozellikler;
};

struct TAdisyonPromosyon {
    QString PromosyonTipi;
    QString Aciklama;
    Currency IndYuzde;
    Currency IndTutar;
};

struct TAdisyonOdeme {
    int KrediNo = 0;
    Currency Tutar;  // as stored: negative
};

// The header of a stored bill; none when the database no longer knows the id.
std::optional<TAdisyonBaslik> ReadAdisyonBaslik(const QString& AdisyonID);
// Why a stored bill takes no more orders and no payment: it was closed by a receipt (a table
// list read before another till closed the bill still offers it) or voided; none while it is
// open, and none for a bill the database does not know (its header read finds nothing).
std::optional<QString> AdisyonKapaliMesaji(const QString& AdisyonID);
// The lines in their stored order, each with its options.
std::vector<TAdisyonSatir> ReadAdisyonSatirlari(const QString& AdisyonID);
std::vector<TAdisyonOzellik> ReadAdisyonOzellikleri(int AdisyonDetayID);
std::vector<TAdisyonPromosyon> ReadAdisyonPromosyonlari(const QString& AdisyonID);
std::vector<TAdisyonOdeme> ReadAdisyonOdemeleri(const QString& AdisyonID);
// The sum of the part payments taken on the bill (absolute amounts); 0 for a bill not stored.
Currency AdisyonOdemeToplami(const QString& AdisyonID);

// Writing a bill -----------------------------------------------------------------------------

// Rewrites the part payments of a stored bill in one transaction: every earlier one goes,
// one row per payment is written. A failure rolls back (the earlier payments stay) and is
// returned as the database's message; empty when they were written.
QString SaveAdisyonOdemeleri(const QString& AdisyonID, const std::vector<TAdisyonOdeme>& Odemeler);

// What a bill store needs beside the receipt and the bill.
struct TAdisyonKayitBilgisi {
    bool IsHesap = false;  // saved as the first step of taking its payment
    int KasaNo = 0;
    QString KasiyerKodu;  // the logged-in cashier
    QString KasiyerAdi;
    QString BekletmeKodu;  // the parked receipt recalled into it; its copy goes
};

enum class TAdisyonKayitAdimi { Yok, Baslik, Satirlar, Promosyonlar, Bekletme };

struct TAdisyonKayitSonucu {
    int AdisyonID = 0;  // > 0 when stored
    TAdisyonKayitAdimi HataAdimi = TAdisyonKayitAdimi::Yok;
    QString Hata;  // the database's message of the failed step
};

// Stores the bill from the receipt in one transaction: the header, the sale lines in receipt
// order with their options (a loaded line keeps its kitchen-print flag unless its options
// changed), the round-down promotions in place of the stored ones, and the parked copy's
// removal. A failed step rolls everything back before it returns. A stored bill that is no
// longer open (AdisyonKapaliMesaji) takes no lines: the header step fails with that message.
TAdisyonKayitSonucu SaveAdisyonToDb(const TFis& Fis, const TAdisyon& Adisyon, const TAdisyonKayitBilgisi& Bilgi);

// Cover charge customers ---------------------------------------------------------------------

// Whether a receipt customer pays the cover: true without a customer code, the customer's flag
// otherwise (an empty flag counts as paying); a code without a customer card reads false.
bool CariIsKuver(const QString& MusteriKodu);
// The same for being held to the spending limit per person.
bool CariIsHarcamaLimiti(const QString& MusteriKodu);
