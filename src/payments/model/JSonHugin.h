#pragma once
// The sale document of a Hugin fiscal device and the files that hand it to the device's
// interface program: one object per sale, filled with the items and payments, then written.
//
// Text files go out in Windows-1254 with CR LF line ends, as the interface program reads
// them; numbers carry a point as the decimal mark.

#include "payments/model/OrderedJson.h"

#include <QString>
#include <QStringList>

class TJSonHugin {
public:
    // KasaTip: [SETTINGS] KASATIP (3 is the VX675, whose EFTPOS payment types go to "Odeme.Txt").
    // The cashier's number and password go to "Kasiyer.Txt" and nowhere else.
    TJSonHugin(int KasaTip, const QString& KasiyerNo, const QString& KasiyerSifre);

    void AddUrun(const QString& Barcode, const QString& Quantity, const QString& Price, const QString& Name,
                 const QString& DeptId, const QString& Status);
    // A payment of an invoice, a VX675 EFTPOS type, goes to "Odeme.Txt" as a line; any other
    // into the document.
    void AddPayments(bool IsFatura, const QString& Tip, const QString& Index, const QString& PaidTotal,
                     const QString& SequenceNo);
    void AddFooterNotes(const QString& Note);
    // Writes "Kasiyer.Txt", "CekmeceAc.Txt", "Info.Txt", "Odeme.Txt" (with its log copy, when there
    // are payment lines) beside FileName, the document to FileName and LogFileName, waits 500 ms
    // and writes "Mesaj.Txt" last. Stops at the first file it cannot write, before "Mesaj.Txt":
    // then the name of that file, else empty.
    QString SaveToFile(const QString& FileName, const QString& LogFileName, const QString& BelgeKodu,
                       const QString& Tutar);

    // The document as the interface program reads it.
    QString DocumentText() const;
    const QStringList& OdemeList() const { return sOdemeList; }

private:
    int fKasaTip;
    QString fKasiyerNo;
    QString fKasiyerSifre;
    QStringList fFiscalItems;
    QStringList fPayments;
    QStringList fFooterNotes;
    QStringList sOdemeList;
};

// Writes the lines, each ended by CR LF, in Windows-1254 (a letter outside it becomes "?") or
// UTF-8; replaces the file at once. False when it could not be written.
bool WriteDeviceFile(const QString& FileName, const QStringList& Lines, bool Utf8 = false);
