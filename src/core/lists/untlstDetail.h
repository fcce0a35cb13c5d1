#pragma once
// The detail grid of a list: the rows of a second procedure for the list's current row (the
// screen lines of a receipt, the lines of a parked receipt). Each change of the current row
// closes the detail; a row with a key opens it again for that key.

#include "core/data/untlstRecordModel.h"
#include "platform/db/Database.h"

#include <QObject>
#include <QString>
#include <QVariant>

class QTableView;
class QWidget;

class TDetailList : public QObject {
    Q_OBJECT
public:
    TDetailList(const QString& ProcedureName, const QString& KeyParameter, std::vector<TListColumn> Columns, int Height,
                QWidget* parent);
    ~TDetailList() override;

    // Shows the rows for the key; a null or empty key leaves the detail empty. A procedure that
    // refuses shows its message and leaves the detail empty.
    void ShowFor(const QVariant& Key);

    QTableView* grid;
    TRecordSetModel* source;
    db::TStoredProc sp;

private:
    QString fKeyParameter;
};
