#pragma once
// Which online order the order timer may load from its mailbox key ([ORDER] ORDERID): an
// order that could not be loaded (it raised, or every line was refused) is tried once for
// that key value, not again on every tick while the key still holds it. An emptied key
// forgets the failure.

#include <QString>

class TOrderRetry {
public:
    // False for an empty key and for the order that failed last.
    bool ShouldTry(const QString& OrderID);
    void Failed(const QString& OrderID) { fFailed = OrderID; }

private:
    QString fFailed;
};
