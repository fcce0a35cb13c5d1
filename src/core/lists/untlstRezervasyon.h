#pragma once
// The reservation pick list ("Rezervasyon Listesi"): the active reservations, of one table when
// the table plan names it.

#include "core/lists/untlstMain.h"

class TfrmlstRezervasyon : public TfrmlstMain {
    Q_OBJECT
public:
    explicit TfrmlstRezervasyon(bool AMultiSelect = false, const QString& AIndexFieldName = QString(),
                                const QString& ASetFieldName = QString(), const QString& ASetFieldValue = QString(),
                                QWidget* parent = nullptr);

    // Set by the table plan before the list opens: the table whose reservations are shown;
    // 0 shows the reservations of every table.
    int MasaID = 0;

protected:
    void spListBeforeOpen() override;
};
