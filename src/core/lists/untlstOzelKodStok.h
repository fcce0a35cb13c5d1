#pragma once
// The product special-code pick list ("Özel Kod Listesi - Stok").

#include "core/lists/untlstMain.h"

// Set by the caller before it opens the list: the special-code list (1 to 10) to show; 0 shows
// every list. The list sets it back to 0 when it closes.
extern int OzelKodListeNo;

class TfrmlstOzelKodStok : public TfrmlstMain {
    Q_OBJECT
public:
    explicit TfrmlstOzelKodStok(bool AMultiSelect = false, const QString& AIndexFieldName = QString(),
                                const QString& ASetFieldName = QString(), const QString& ASetFieldValue = QString(),
                                QWidget* parent = nullptr);

protected:
    void spListBeforeOpen() override;
    void FormClose(int Result) override;
};
