#pragma once
// The live copy of the open receipt in the branch database: a header and its lines, rewritten
// after every change, so the back office sees what each till is ringing up. Nothing reads it
// back; the till's own copy is the hold-slot file.

#include <QString>

class TFis;

struct TLiveCopyTill {
    int KasaNo = 0;
    QString KasiyerKodu;
    QString KasiyerAdi;
};

// Deletes the till's previous copy and writes the header; the header's id, which the lines
// need. Database errors pass to the caller: the item that changed the receipt is then not
// added, so the copy and the screen stay equal.
int SavePosBekletmeMain(const TFis& fis, const TLiveCopyTill& till);

// One row per sale line of the receipt, voided lines included, under the header `fisId`.
void SavePosBekletmeDetay(const TFis& fis, int fisId, const TLiveCopyTill& till);
