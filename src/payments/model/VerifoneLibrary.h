#pragma once
// The three calls of the Verifone terminal's vendor library, as the client makes them: texts
// in, the terminal's JSON answer out. An implementation raises std::runtime_error when the
// library cannot be called; the client turns that into an error text for the cashier.

#include <QString>

class IVerifoneLibrary {
public:
    virtual ~IVerifoneLibrary() = default;

    virtual QString Sales(const QString& Date, const QString& TransactionId, const QString& SaleType,
                          const QString& Amount)
        = 0;
    virtual QString Cancel(const QString& Date, const QString& TransactionId, const QString& Amount,
                           const QString& BankId, const QString& BatchNo, const QString& StanNo)
        = 0;
    virtual QString EndOfDay(const QString& Date, const QString& TransactionId, const QString& BankId) = 0;
};
