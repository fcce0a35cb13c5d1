#pragma once
// The product-group pick list ("Stok Grup Listesi").

#include "core/lists/untlstMain.h"

class TfrmlstGrupStok : public TfrmlstMain {
    Q_OBJECT
public:
    explicit TfrmlstGrupStok(bool AMultiSelect = false, const QString& AIndexFieldName = QString(),
                             const QString& ASetFieldName = QString(), const QString& ASetFieldValue = QString(),
                             QWidget* parent = nullptr);
};
