#pragma once
// The payment-type pick list ("Pos Kredi Tip Listesi"), cash included.

#include "core/lists/untlstMain.h"

class TfrmlstPosKrediTip : public TfrmlstMain {
    Q_OBJECT
public:
    explicit TfrmlstPosKrediTip(bool AMultiSelect = false, const QString& AIndexFieldName = QString(),
                                const QString& ASetFieldName = QString(), const QString& ASetFieldValue = QString(),
                                QWidget* parent = nullptr);
};
