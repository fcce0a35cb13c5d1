#include "core/lists/untlstDetail.h"

#include "core/data/untDataModule.h"
#include "core/dialogs/untShowMessage.h"
#include "platform/db/DbCall.h"

#include <QHeaderView>
#include <QTableView>

TDetailList::TDetailList(const QString& ProcedureName, const QString& KeyParameter, std::vector<TListColumn> Columns,
                         int Height, QWidget* parent)
    : QObject(parent)
    , sp(dmdPrj->connDB)
    , fKeyParameter(KeyParameter)
{
    sp.setProcedureName(ProcedureName);
    grid = new QTableView(parent);
    source = new TRecordSetModel(this);
    source->setColumns(Columns);
    grid->setModel(source);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setFocusPolicy(Qt::NoFocus);
    grid->setWordWrap(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(32);
    grid->horizontalHeader()->setStretchLastSection(true);
    grid->setFixedHeight(Height);
    for (size_t i = 0; i < Columns.size(); ++i)
        grid->setColumnWidth(int(i), Columns[i].Width);
}

TDetailList::~TDetailList() { source->setRecordSet(nullptr); }

void TDetailList::ShowFor(const QVariant& Key)
{
    source->setRecordSet(nullptr);
    sp.close();
    if (Key.isNull() || Key.toString().isEmpty())
        return;
    try {
        db::ResetCall(sp);
        sp.paramByName(fKeyParameter).setValue(Key);
        sp.open();
        source->setRecordSet(sp.currentRecordset());
    } catch (const db::EDatabaseError& e) {
        sp.close();
        ShowMessage(QStringLiteral("Parametre Hatalı\r\n") + e.message(), grid->window());
    }
}
