#pragma once
// The parked-receipt pick list ("Bekletme Listesi"), with the lines of the current one below.

#include "core/lists/untlstMain.h"

class TDetailList;

class TfrmlstBekletme : public TfrmlstMain {
    Q_OBJECT
public:
    explicit TfrmlstBekletme(bool AMultiSelect = false, const QString& AIndexFieldName = QString(),
                             const QString& ASetFieldName = QString(), const QString& ASetFieldValue = QString(),
                             QWidget* parent = nullptr);

    TDetailList* spDetay;  // "PR_ADISYON_BEKLETME;1" of the current parked receipt

protected:
    void spListAfterScroll() override;
};
