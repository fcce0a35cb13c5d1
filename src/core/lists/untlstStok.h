#pragma once
// The product pick list ("Stok Listesi").

#include "core/lists/untlstMain.h"

// Set by the shortcut buttons before they open the list: the choice button of the bill menu
// whose products the list offers; 0 lists every product.
extern int StokListeAdisyonDetayID;

class TfrmlstStok : public TfrmlstMain {
    Q_OBJECT
public:
    explicit TfrmlstStok(bool AMultiSelect = false, const QString& AIndexFieldName = QString(),
                         const QString& ASetFieldName = QString(), const QString& ASetFieldValue = QString(),
                         QWidget* parent = nullptr);

protected:
    void spListBeforeOpen() override;
};
