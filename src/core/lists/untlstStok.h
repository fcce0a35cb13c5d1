#pragma once
// The product pick list ("Stok Listesi").

#include "core/lists/untlstMain.h"

class TfrmlstStok : public TfrmlstMain {
    Q_OBJECT
public:
    explicit TfrmlstStok(bool AMultiSelect = false, const QString& AIndexFieldName = QString(),
                         const QString& ASetFieldName = QString(), const QString& ASetFieldValue = QString(),
                         QWidget* parent = nullptr);

    // Set before the list opens: the choice button of the bill menu whose products the list
    // offers; 0 lists every product.
    int AdisyonDetayID = 0;

protected:
    void spListBeforeOpen() override;
};
