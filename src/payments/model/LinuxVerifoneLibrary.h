#pragma once
// The Verifone library as a Linux till has it: the vendor's "VerifoneDLL.dll" exists only for
// Windows, so the program starts without it and every call is refused with the reason.

#include "payments/model/VerifoneLibrary.h"

class TLinuxVerifoneLibrary : public IVerifoneLibrary {
public:
    QString Sales(const QString& Date, const QString& TransactionId, const QString& SaleType,
                  const QString& Amount) override;
    QString Cancel(const QString& Date, const QString& TransactionId, const QString& Amount, const QString& BankId,
                   const QString& BatchNo, const QString& StanNo) override;
    QString EndOfDay(const QString& Date, const QString& TransactionId, const QString& BankId) override;

    // The reason every call gives.
    static QString Reason();
};
