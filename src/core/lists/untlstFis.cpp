#include "core/lists/untlstFis.h"

#include "core/lists/untlstDetail.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTableView>

const QColor TfrmlstFis::PaidColor(136, 250, 103);

TfrmlstFis::TfrmlstFis(bool AMultiSelect, const QString& AIndexFieldName, const QString& ASetFieldName,
                       const QString& ASetFieldValue, QWidget* parent)
    : TfrmlstMain({QStringLiteral("frmlstFis"),
                   QStringLiteral("Fiş Listesi"),
                   QStringLiteral("SP_POS_FIS_MAIN_BROWSE;1"),
                   {
                       {QString(), QStringLiteral("Seç"), 60},
                       {QStringLiteral("BELGEKODU"), QStringLiteral("Belge Kodu"), 140},
                       {QStringLiteral("TIPADI"), QStringLiteral("Tip Adı"), 140},
                       {QStringLiteral("TARIH"), QStringLiteral("Tarih"), 190, TColumnFormat::DateTime},
                       {QStringLiteral("CARIADI"), QStringLiteral("Cari Adı"), 280},
                       {QStringLiteral("TUTAR"), QStringLiteral("Tutar"), 130, TColumnFormat::Money},
                   }},
                  AMultiSelect, AIndexFieldName, ASetFieldName, ASetFieldValue, parent)
{
    btnAllSelect = new QPushButton(QStringLiteral("Tümünü Seç"), this);
    btnAllSelect->setAutoDefault(false);
    chkOdenmeyenler = new QCheckBox(QStringLiteral("Sadece Ödenmeyenler"), this);
    lblBelgeTotal = new QLabel(this);
    lblBelgeTotal->setObjectName(QStringLiteral("lblBelgeTotal"));
    AddToBottomPanel(btnAllSelect);
    AddToBottomPanel(chkOdenmeyenler);
    AddToBottomPanel(lblBelgeTotal);

    spDetay = new TDetailList(QStringLiteral("SP_POS_FIS_LOG_LIST;1"), QStringLiteral("@FISID"),
                              {{QStringLiteral("ACIKLAMA"), QStringLiteral("Açıklama"), 600}}, 110, this);
    AddBelowGrid(spDetay->grid);

    connect(btnAllSelect, &QPushButton::clicked, this, &TfrmlstFis::btnAllSelectClick);
    connect(chkOdenmeyenler, &QCheckBox::clicked, this, &TfrmlstFis::chkOdenmeyenlerClick);
    connect(grdList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this](const QItemSelection& selected, const QItemSelection& deselected) {
                for (const QItemSelection& range : {selected, deselected}) {
                    for (const QItemSelectionRange& part : range)
                        srcList->refreshRows(part.top(), part.bottom());
                }
            });
}

bool TfrmlstFis::ForCollection() const { return !FisListeCariKodu.isEmpty(); }

void TfrmlstFis::FormCreate()
{
    grdList->setColumnHidden(colCheck, !ForCollection());
    btnAllSelect->setVisible(ForCollection());
    chkOdenmeyenler->setVisible(ForCollection());
    chkOdenmeyenler->setChecked(ForCollection());
    TfrmlstMain::FormCreate();
    SecilenFisler.clear();
    SecilenFisTutari = Currency();
    lblBelgeTotal->setText(QStringLiteral("Seçilen Belge Tutarı = 0.00 TL"));
}

void TfrmlstFis::FormClose(int Result)
{
    TfrmlstMain::FormClose(Result);
    if (Result != QDialog::Accepted) {
        SecilenFisler.clear();
        SecilenFisTutari = Currency();
    }
}

// The typed filters reach the procedure as well; the customer and the unpaid filter come on top.
void TfrmlstFis::spListBeforeOpen()
{
    TfrmlstMain::spListBeforeOpen();
    if (ForCollection())
        spList.paramByName(QStringLiteral("@CARIKODU")).setValue(FisListeCariKodu);
    if (!chkOdenmeyenler->isHidden() && chkOdenmeyenler->isChecked())
        spList.paramByName(QStringLiteral("@ODENDI")).setValue(false);
}

void TfrmlstFis::spListAfterScroll()
{
    TfrmlstMain::spListAfterScroll();
    const int row = CurrentRow();
    spDetay->ShowFor(row < 0 ? QVariant() : srcList->field(row, QStringLiteral("ID")).value());
}

void TfrmlstFis::chkOdenmeyenlerClick() { Search(); }

int TfrmlstFis::RowID(int Row) const { return srcList->field(Row, QStringLiteral("ID")).asInteger(); }

// Only a true boolean (or bit) marks an unpaid receipt; anything else counts as paid and is
// never added to the total.
bool TfrmlstFis::RowIsPaid(int Row) const
{
    const QVariant paid = srcList->field(Row, QStringLiteral("ODENDI")).value();
    switch (paid.metaType().id()) {
    case QMetaType::Bool: return paid.toBool();
    case QMetaType::Int:
    case QMetaType::LongLong: return paid.toLongLong() != 0;
    default: return true;
    }
}

void TfrmlstFis::ToggleRow(int Row)
{
    if (Row < 0 || Row >= srcList->rowCount())
        return;
    const int id = RowID(Row);
    SetRowTicked(Row, !RowIsPaid(Row) && !SecilenFisler.value(id, false));
    ShowTotal();
    srcList->refreshRows(Row, Row);
}

void TfrmlstFis::SetRowTicked(int Row, bool Ticked)
{
    const int id = RowID(Row);
    if (RowIsPaid(Row)) {
        SecilenFisler[id] = false;
        return;
    }
    const bool was = SecilenFisler.value(id, false);
    const Currency amount = srcList->field(Row, QStringLiteral("TUTAR")).asCurrency();
    if (Ticked && !was)
        SecilenFisTutari += amount;
    else if (!Ticked && was)
        SecilenFisTutari -= amount;
    SecilenFisler[id] = Ticked;
}

void TfrmlstFis::btnAllSelectClick()
{
    const bool tick = fAllSelectTag == 0;
    srcList->fetchAll();
    for (int row = 0; row < srcList->rowCount(); ++row)
        SetRowTicked(row, tick);
    ShowTotal();
    srcList->refreshRows(0, srcList->rowCount() - 1);
    fAllSelectTag = tick ? 1 : 0;
}

void TfrmlstFis::ShowTotal()
{
    lblBelgeTotal->setText(QStringLiteral("Seçilen Belge Tutarı = ") + SecilenFisTutari.display(2)
                           + QStringLiteral(" TL"));
}

QVariant TfrmlstFis::CellDecoration(int Row, int Column, int Role) const
{
    switch (Role) {
    case Qt::CheckStateRole:
        if (Column != colCheck)
            return QVariant();
        return SecilenFisler.value(RowID(Row), false) ? Qt::Checked : Qt::Unchecked;
    case Qt::BackgroundRole:
        if (chkOdenmeyenler->isHidden())
            return QVariant();
        return RowIsPaid(Row) ? PaidColor : QColor(Qt::white);
    case Qt::ForegroundRole: return QColor(Qt::black);
    case Qt::FontRole: {
        if (!grdList->selectionModel()->isRowSelected(Row, QModelIndex()))
            return QVariant();
        QFont bold = grdList->font();
        bold.setBold(true);
        return bold;
    }
    default: return QVariant();
    }
}

// A touch on the "Seç" cell ticks the receipt without moving the grid's cursor.
bool TfrmlstFis::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (watched == grdList->viewport()
        && (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick
            || type == QEvent::MouseButtonRelease)) {
        const QModelIndex index = grdList->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (index.isValid() && index.column() == colCheck && !grdList->isColumnHidden(colCheck)) {
            if (type != QEvent::MouseButtonRelease)
                ToggleRow(index.row());
            return true;
        }
    }
    return TfrmlstMain::eventFilter(watched, event);
}
