#pragma once
// A read-only table model over a result set held in memory: the grids of the pick lists show
// their stored procedure's rows through it without copying them. Only the rows on screen are
// formatted, and a data set opened a page at a time reads on as the view scrolls (canFetchMore,
// fetchMore), so a list of half a million rows opens as fast as one of fifty and holds only the
// rows the cashier has scrolled through.

#include "platform/db/Database.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <vector>

// How a column shows its field.
enum class TColumnFormat {
    Auto,  // as the field reads as text
    Money,  // "0,.#0": 1.234,50
    Quantity,  // "0,.##0": 1.234,500
    DateTime,  // dd.mm.yyyy hh:nn
    Date,  // dd.mm.yyyy
};

// One grid column of a list layout.
struct TListColumn {
    QString FieldName;  // empty: a column of its own without a field (a tick column)
    QString Caption;  // empty: the field name
    int Width = 120;
    TColumnFormat Format = TColumnFormat::Auto;
    bool Visible = true;
};

class TRecordSetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // What a list adds to a cell (colours, fonts, a tick); an invalid value leaves the cell as
    // the field gives it.
    using Decoration = std::function<QVariant(int Row, int Column, int Role)>;

    explicit TRecordSetModel(QObject* parent = nullptr);

    void setColumns(std::vector<TListColumn> Columns);
    // Renames the columns of a field, keeping rows, cursor and selection.
    void setColumnCaption(const QString& FieldName, const QString& Caption);
    const std::vector<TListColumn>& columns() const { return m_columns; }
    void setDecoration(Decoration Decorate) { m_decorate = std::move(Decorate); }

    // The rows shown; nullptr shows none. The set must stay alive and unchanged until it is
    // replaced; a set that grew at its end is announced with rowsAppended. Source: the data set
    // the rows come from when it was opened a page at a time (openPaged); the model reads its
    // further pages as the view asks for them.
    void setRecordSet(const db::TRecordSet* Set, db::TCustomDataSet* Source = nullptr);
    const db::TRecordSet* recordSet() const { return m_set; }
    // Announces the rows the set gained at its end since it was last announced.
    void rowsAppended();
    // Reads every row the source has left (before selecting or walking all rows).
    void fetchAll();
    // Rows read by one fetchMore, and by the opening of a paged list.
    static constexpr int PageRows = 100;
    // Rows removed from the set behind the model; the caller removes them between the calls.
    void beginRemove(int First, int Last);
    void endRemove();

    // The field of a column in the current set; -1 for a column without one.
    int fieldIndex(int Column) const;
    // The field of a row by name; an unknown name raises EDatabaseError.
    db::TField field(int Row, const QString& FieldName) const;
    // The text a cell shows.
    QString displayText(int Row, int Column) const;
    // Repaints the whole of the given rows (after a tick or a selection change).
    void refreshRows(int First, int Last);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    bool canFetchMore(const QModelIndex& parent) const override;
    void fetchMore(const QModelIndex& parent) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QStringList mimeTypes() const override;
    QMimeData* mimeData(const QModelIndexList& indexes) const override;
    Qt::DropActions supportedDragActions() const override;

    // Whether a drag carries rows of this model (and not of another list or program).
    bool isOwnRowsDrag(const QMimeData* Data) const;

    // The type of the drag of list rows onto a sub list.
    static const char* const RowsMimeType;

signals:
    // Reading on failed (the rows read before stay, nothing more is read); the engine's message.
    void fetchFailed(const QString& Message);

private:
    void resolveFields();
    void fetch(int Rows);

    std::vector<TListColumn> m_columns;
    std::vector<int> m_fields;  // field index per column in m_set
    const db::TRecordSet* m_set = nullptr;
    db::TCustomDataSet* m_source = nullptr;
    int m_count = 0;  // rows of m_set announced to the views
    Decoration m_decorate;
};
