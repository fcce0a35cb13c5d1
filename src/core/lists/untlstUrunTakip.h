#pragma once
// The product-check pick list ("Ürün Takip Listesi"): receipts whose items are checked out by
// scanning, with the lines of the current receipt below.

#include "core/lists/untlstMain.h"

class TDetailList;

class TfrmlstUrunTakip : public TfrmlstMain {
    Q_OBJECT
public:
    explicit TfrmlstUrunTakip(bool AMultiSelect = false, const QString& AIndexFieldName = QString(),
                              const QString& ASetFieldName = QString(), const QString& ASetFieldValue = QString(),
                              QWidget* parent = nullptr);

    TDetailList* spDetay;  // "SP_POS_FIS_DETAY_LIST;1" of the current receipt

protected:
    void spListAfterScroll() override;
};
