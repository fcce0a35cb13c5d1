#include "core/data/untlstRecordModel.h"

#include "platform/TurkishLocale.h"

#include <QMimeData>

#include <algorithm>
#include <limits>

const char* const TRecordSetModel::RowsMimeType = "application/x-zentoria-list-rows";

namespace {

// What names a model in the data of a drag of its rows.
QByteArray DragOrigin(const TRecordSetModel* Model) { return QByteArray::number(reinterpret_cast<quintptr>(Model)); }

}  // namespace

TRecordSetModel::TRecordSetModel(QObject* parent)
    : QAbstractTableModel(parent)
{
}

void TRecordSetModel::setColumns(std::vector<TListColumn> Columns)
{
    beginResetModel();
    m_columns = std::move(Columns);
    resolveFields();
    endResetModel();
}

void TRecordSetModel::setColumnCaption(const QString& FieldName, const QString& Caption)
{
    for (size_t i = 0; i < m_columns.size(); ++i) {
        if (m_columns[i].FieldName.compare(FieldName, Qt::CaseInsensitive) == 0) {
            m_columns[i].Caption = Caption;
            emit headerDataChanged(Qt::Horizontal, int(i), int(i));
        }
    }
}

// The rows go and come as a removal and an insertion rather than a reset: a reset has a grid's
// header measure its captions again and repaint itself, at every search of a list.
void TRecordSetModel::setRecordSet(const db::TRecordSet* Set, db::TCustomDataSet* Source)
{
    if (m_count > 0) {
        beginRemoveRows(QModelIndex(), 0, m_count - 1);
        m_count = 0;
        endRemoveRows();
    }
    m_set = Set;
    m_source = Set ? Source : nullptr;
    resolveFields();
    rowsAppended();
}

void TRecordSetModel::rowsAppended()
{
    const int count = m_set ? m_set->rowCount() : 0;
    if (count <= m_count)
        return;
    beginInsertRows(QModelIndex(), m_count, count - 1);
    m_count = count;
    endInsertRows();
}

bool TRecordSetModel::canFetchMore(const QModelIndex& parent) const
{
    return !parent.isValid() && m_source && m_source->canFetchMore();
}

void TRecordSetModel::fetchMore(const QModelIndex& parent)
{
    if (!parent.isValid())
        fetch(PageRows);
}

void TRecordSetModel::fetchAll() { fetch(std::numeric_limits<int>::max()); }

// A view asks for rows from deep inside its painting and layout, where an exception must not
// pass: a failure is reported by a signal instead.
void TRecordSetModel::fetch(int Rows)
{
    if (!m_source || !m_source->canFetchMore())
        return;
    try {
        m_source->fetchMore(Rows);
    } catch (const db::EDatabaseError& e) {
        emit fetchFailed(e.message());
    }
    rowsAppended();
}

void TRecordSetModel::beginRemove(int First, int Last) { beginRemoveRows(QModelIndex(), First, Last); }

void TRecordSetModel::endRemove()
{
    m_count = m_set ? m_set->rowCount() : 0;
    endRemoveRows();
}

void TRecordSetModel::resolveFields()
{
    m_fields.clear();
    for (const TListColumn& column : m_columns)
        m_fields.push_back(m_set && !column.FieldName.isEmpty() ? m_set->indexOf(column.FieldName) : -1);
}

int TRecordSetModel::fieldIndex(int Column) const
{
    return Column >= 0 && size_t(Column) < m_fields.size() ? m_fields[size_t(Column)] : -1;
}

db::TField TRecordSetModel::field(int Row, const QString& FieldName) const
{
    const int column = m_set ? m_set->indexOf(FieldName) : -1;
    if (column < 0)
        throw db::EDatabaseError(QStringLiteral("Field '%1' not found").arg(FieldName));
    return db::TField(m_set, column, Row);
}

QString TRecordSetModel::displayText(int Row, int Column) const
{
    const int fieldColumn = fieldIndex(Column);
    if (fieldColumn < 0 || Row < 0 || Row >= rowCount())
        return QString();
    const db::TField value(m_set, fieldColumn, Row);
    if (value.isNull())
        return QString();
    switch (m_columns[size_t(Column)].Format) {
    case TColumnFormat::Money: return value.asCurrency().display(2);
    case TColumnFormat::Quantity: return value.asCurrency().fixed(3, true);
    case TColumnFormat::DateTime: return value.asDateTime().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    case TColumnFormat::Date: return FormatDateTr(value.asDateTime().date());
    case TColumnFormat::Auto: break;
    }
    return value.dataType() == db::TFieldType::Currency ? value.asCurrency().toString() : value.asString();
}

void TRecordSetModel::refreshRows(int First, int Last)
{
    First = std::max(First, 0);
    Last = std::min(Last, rowCount() - 1);
    if (First > Last || columnCount() == 0)
        return;
    emit dataChanged(index(First, 0), index(Last, columnCount() - 1));
}

int TRecordSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_count; }

int TRecordSetModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QVariant TRecordSetModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return QVariant();
    if (m_decorate) {
        QVariant decorated = m_decorate(index.row(), index.column(), role);
        if (decorated.isValid())
            return decorated;
    }
    switch (role) {
    case Qt::DisplayRole: return displayText(index.row(), index.column());
    case Qt::TextAlignmentRole: {
        const int fieldColumn = fieldIndex(index.column());
        if (fieldColumn < 0)
            return QVariant();
        const db::TFieldType type = m_set->fieldTypes()[size_t(fieldColumn)];
        const bool number
            = type == db::TFieldType::Currency || type == db::TFieldType::Float || type == db::TFieldType::Integer;
        return QVariant::fromValue(Qt::AlignVCenter | (number ? Qt::AlignRight : Qt::AlignLeft));
    }
    default: return QVariant();
    }
}

QVariant TRecordSetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || size_t(section) >= m_columns.size())
        return QAbstractTableModel::headerData(section, orientation, role);
    const TListColumn& column = m_columns[size_t(section)];
    return column.Caption.isEmpty() ? column.FieldName : column.Caption;
}

Qt::ItemFlags TRecordSetModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsDragEnabled;
}

QStringList TRecordSetModel::mimeTypes() const { return {QString::fromLatin1(RowsMimeType)}; }

// The dragged rows travel as the view's selection; the drop target copies that selection, so
// the data only names the model the rows come from.
QMimeData* TRecordSetModel::mimeData(const QModelIndexList& indexes) const
{
    if (indexes.isEmpty())
        return nullptr;
    auto* data = new QMimeData;
    data->setData(QString::fromLatin1(RowsMimeType), DragOrigin(this));
    return data;
}

bool TRecordSetModel::isOwnRowsDrag(const QMimeData* Data) const
{
    return Data && Data->data(QString::fromLatin1(RowsMimeType)) == DragOrigin(this);
}

Qt::DropActions TRecordSetModel::supportedDragActions() const { return Qt::CopyAction; }
