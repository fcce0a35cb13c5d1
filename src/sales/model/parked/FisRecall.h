#pragma once
// A stored receipt brought back for a return, by the barcode printed on it: its header and its
// sale lines, each line's own discount and surcharge folded into its unit price and amount.

#include "platform/Currency.h"

#include <QList>
#include <QString>

#include <memory>
#include <optional>

class TFis;
class TSatisRow;

struct TStoredFisHeader {
    int ID = 0;
    int Tip = 0;
    bool IsEFatura = false;
    QString EFaturaKodu;
    QString Alias;
    QString VergiNo;
    QString CariKodu;
    QString CariAdi;
    Currency Tutar;
    int IndYuzde = 0;
    Currency IndTutar;
    int ArtYuzde = 0;
    Currency ArtTutar;
    QString KasiyerKodu;
    QString KasiyerAdi;
    int FiyatTipNo = 0;
};

struct TStoredFisLine {
    int ID = 0;
    QString Barkod;
    QString StokAdi;
    QString Birim;
    Currency Miktar;  // quantity times portion
    Currency Tutar;  // before the line's discount and surcharge
    Currency IndTutar;
    Currency ArtTutar;
    Currency KDV;
    Currency Porsiyon;
    // The line's options: their prices for one of its quantity, added up.
    Currency OzellikFiyat;
    int PluNo = 0;
    int Departman = 0;
    int BarkodType = 0;
    QString PlasiyerKodu;
    QString PlasiyerAdi;
    // The line's share of the receipt's own discount (negative) and surcharge.
    Currency FisPayi;
};

// The stored document with the barcode ("SP_POS_FIS_MAIN_LIST;1"); nullopt when none has it.
// Database errors pass to the caller.
std::optional<TStoredFisHeader> ReadFisByBarkod(const QString& barkod);
// Its sale lines in order ("SP_POS_FIS_DETAY_LIST;1") with their options' prices
// ("SP_POS_FIS_DETAY_OZELLIK_LIST;1"); a voided line and its void copy are left out.
QList<TStoredFisLine> ReadFisSatisLines(int fisId);

// The receipt's own discount and surcharge shared over its lines in proportion to their amounts
// (FisPayi), each share in whole kuruş and the last line taking what the rounding leaves: the
// lines then come back at what the customer paid for them, and a line left out of the return
// takes its share with it.
void ShareFisIndirim(QList<TStoredFisLine>& lines, const TStoredFisHeader& header);

// Only sales documents go back as a return: a receipt or an invoice, never a return or a
// cancellation.
bool IsIadeAlinabilir(int tip);

// The header onto the receipt; the price type only with a customer name.
void ApplyStoredHeader(TFis& fis, const TStoredFisHeader& header);

// The line as a new sale line: amount = amount + its options - |discount| + surcharge + its
// share of the receipt's, unit price = amount /
// quantity, no discount or surcharge rows of its own; its portion as SplitPorsiyon decides, the
// amount staying the stored one. nullptr for a line of quantity 0, which gives no
// unit price.
std::unique_ptr<TSatisRow> IadeSatisRow(const TStoredFisLine& line);
