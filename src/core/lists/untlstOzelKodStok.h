#pragma once
// The product special-code pick list ("Özel Kod Listesi - Stok").

#include "core/lists/untlstMain.h"

class TfrmlstOzelKodStok : public TfrmlstMain {
    Q_OBJECT
public:
    explicit TfrmlstOzelKodStok(bool AMultiSelect = false, const QString& AIndexFieldName = QString(),
                                const QString& ASetFieldName = QString(), const QString& ASetFieldValue = QString(),
                                QWidget* parent = nullptr);

    // Set by the caller before the list opens: the special-code list (1 to 10) to show; 0
    // shows every list.
    int OzelKodNo = 0;

protected:
    void spListBeforeOpen() override;
};
