/*
 * Gives each list item a colour and font chosen by the kind of row it shows. It keeps the item
 * list in step with Qt's insert, remove and reset notifications as rows are appended, deleted or
 * replaced wholesale. The styles are computed on each data() call rather than stored.
 */
#include "sales/model/receipt/ReceiptListModel.h"

#include <QFont>

namespace {

// A missing parent line counts as not voided.
bool LineVoided(const TSatisRow* Line) { return Line && Line->IsIptal(); }

TReceiptItemStyle BoldIn(const QColor& Color) { return {Color, true, false, false, 0}; }

TReceiptItemStyle SatisStyle(const TSatisRow& Line)
{
    if (Line.IsIptal())
        return {QColor(255, 0, 0), true, false, true, 0};
    if (Line.IsIkram())
        return BoldIn(QColor(255, 128, 0));
    return {};
}

}  // namespace

TReceiptItemStyle ReceiptItemStyle(const TReceiptListItem& Item)
{
    TRow* row = Item.Row;
    // Report lines are checked first, so they keep the list's own look even when they carry a row.
    if (Item.Report)
        return {};
    // A null row is the note under a sale line: brown, bold, size 9.
    if (!row)
        return {QColor(128, 64, 64), true, false, false, 9};
    if (auto* satis = dynamic_cast<TSatisRow*>(row))
        return SatisStyle(*satis);
    // Options and discounts take their strike-out from the parent line, so voiding a line strikes
    // them out too.
    if (auto* ozellik = dynamic_cast<TOzellikRow*>(row))
        return {QColor(0, 128, 128), true, true, LineVoided(ozellik->SatisRow()), 11};
    if (auto* indirim = dynamic_cast<TIndirimRow*>(row))
        return {QColor(128, 0, 128), true, true, LineVoided(indirim->SatisRow()), 0};
    // Surcharges are never struck out, even under a voided line.
    if (dynamic_cast<TArttirimRow*>(row))
        return {QColor(128, 128, 0), true, true, false, 0};
    if (dynamic_cast<TAraToplamRow*>(row))
        return BoldIn(QColor(0, 0, 255));
    if (dynamic_cast<TOdemeRow*>(row))
        return BoldIn(QColor(0, 128, 0));
    if (dynamic_cast<TParaUstuRow*>(row))
        return BoldIn(QColor(128, 128, 128));
    if (dynamic_cast<TToplamRow*>(row) || dynamic_cast<TKDVToplamRow*>(row))
        return BoldIn(QColor(128, 0, 0));
    return {};
}

TReceiptListModel::TReceiptListModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

int TReceiptListModel::AddItem(const QString& Caption, const QString& Status, TRow* Row)
{
    // The index is the count before the append, so it is the new item's row.
    const int index = int(fItems.size());
    beginInsertRows(QModelIndex(), index, index);
    fItems.append({Caption, Status, Row});
    endInsertRows();
    return index;
}

void TReceiptListModel::DeleteItemOf(const TRow* Row)
{
    // Only the first item showing the row is removed; the return right after removeAt also keeps
    // the loop from running on past the shifted indexes.
    for (int i = 0; i < fItems.size(); ++i) {
        if (fItems.at(i).Row != Row)
            continue;
        beginRemoveRows(QModelIndex(), i, i);
        fItems.removeAt(i);
        endRemoveRows();
        return;
    }
}

void TReceiptListModel::SetItems(QList<TReceiptListItem> Items)
{
    beginResetModel();
    fItems = std::move(Items);
    endResetModel();
}

// Items have no children, so any valid parent has zero rows and zero columns.
int TReceiptListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : int(fItems.size()); }

int TReceiptListModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 2; }

QVariant TReceiptListModel::data(const QModelIndex& index, int role) const
{
    // A row past the end of the list yields an empty variant rather than an out-of-range access.
    if (!index.isValid() || index.row() >= fItems.size())
        return {};
    const TReceiptListItem& item = fItems.at(index.row());
    switch (role) {
    // Any column other than the caption column shows the status text.
    case Qt::DisplayRole: return index.column() == CaptionColumn ? item.Caption : item.Status;
    case Qt::ForegroundRole: {
        const QColor color = ReceiptItemStyle(item).Color;
        // An invalid colour returns an empty variant so that the view keeps its own palette.
        return color.isValid() ? QVariant(color) : QVariant();
    }
    case Qt::FontRole: {
        // Only what differs from the list's own font is set, so the view keeps its family
        // and size wherever the item does not choose one.
        const TReceiptItemStyle style = ReceiptItemStyle(item);
        if (!style.Bold && !style.Italic && !style.StrikeOut && style.PointSize == 0)
            return {};
        QFont font;
        if (style.Bold)
            font.setBold(true);
        if (style.Italic)
            font.setItalic(true);
        if (style.StrikeOut)
            font.setStrikeOut(true);
        if (style.PointSize > 0)
            font.setPointSize(style.PointSize);
        return font;
    }
    default: return {};
    }
}
