#pragma once
// The base of every searchable list of the till (products, customers, receipts, reservations,
// parked receipts, special codes, groups, payment types). A list is a stored procedure shown in
// a grid; above the grid stands one filter edit for every column whose field the procedure
// also takes as a parameter, and Enter in a filter runs the search with the typed texts bound
// as parameters ("*" standing for any text). A descendant only names its procedure and its
// columns and adds the little it needs through the protected handlers.
//
// The list returns the chosen row into two edits of the caller (SetParameters), leaves its
// cursor on the chosen row of spList, and copies the chosen rows into the sub list csSubList,
// which a multi-select list shows under the grid. Filter texts can be kept in "Zentoria.ini".

#include "core/data/untlstRecordModel.h"
#include "platform/db/Database.h"

#include <QDialog>
#include <QSet>
#include <QString>

#include <vector>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QStatusBar;
class QTableView;
class TTouchKeyboard;

class TfrmlstMain : public QDialog {
    Q_OBJECT
public:
    // What a descendant's layout gives the base.
    struct TLayout {
        QString Name;  // component name, e.g. "frmlstStok"; also the criteria section
        QString Caption;  // window title
        QString ProcedureName;  // e.g. "SP_STOK_MAIN_BROWSE;1"
        std::vector<TListColumn> Columns;
    };

    TfrmlstMain(TLayout Layout, bool AMultiSelect, const QString& AIndexFieldName, const QString& ASetFieldName,
                const QString& ASetFieldValue, QWidget* parent = nullptr);
    ~TfrmlstMain() override;

    // The caller's edits that OK fills from the chosen row: AIDObj with AIDFieldName, ARetObj
    // with ARetFieldName. Either may be nullptr.
    void SetParameters(QLineEdit* AIDObj, const QString& AIDFieldName, QLineEdit* ARetObj,
                       const QString& ARetFieldName);

    // Runs the search as Enter in a filter edit does. Returns false when the procedure refused
    // (its message was shown and the list stays closed, ready for another try).
    bool Search();

    // The filter edit of a field (named after it); nullptr when the list has none.
    QLineEdit* FilterEdit(const QString& FieldName) const;
    const QList<QLineEdit*>& FilterEdits() const { return fFilterEdits; }

    // The chosen rows (multi-select), or the one chosen row, after OK.
    int SubListCount() const { return csSubList.rowCount(); }
    db::TField SubListField(int Row, const QString& FieldName) const;

    // The two panels of the status bar.
    QString StatusText(int Panel) const;
    bool IsMultiSelect() const { return fMultiSelect; }

    // Cleared by the first opening of a list after a list was made; while set, a procedure that
    // takes "@RECORDCOUNT" shows only its first 50 rows.
    static bool FirstOpen;

    QWidget* pnlTop = nullptr;
    QLineEdit* edtDefault = nullptr;  // hidden template of the filter edits
    QTableView* grdList = nullptr;
    TRecordSetModel* srcList = nullptr;
    db::TStoredProc spList;
    QLabel* lblNoData = nullptr;
    QTableView* grdSubList = nullptr;
    TRecordSetModel* srcSubList = nullptr;
    db::TRecordSet csSubList;
    QWidget* pnlBottom = nullptr;
    QPushButton* btnOk = nullptr;  // "Tamam"
    QPushButton* btnCancel = nullptr;  // "Kapat"
    QWidget* nvgList = nullptr;  // first, previous, next, last row
    QPushButton* btnSelectAll = nullptr;  // "Tümünü Seç"
    QPushButton* btnDeleteAll = nullptr;  // "Tümünü Temizle"
    QPushButton* btnKeyboard = nullptr;  // "Klavye Gizle" / "Klavye Göster"
    QCheckBox* chkIsCriterSave = nullptr;  // "Kriterleri Kaydet"
    QStatusBar* sBar = nullptr;
    QProgressBar* pBar = nullptr;
    TTouchKeyboard* TouchKeyboard1 = nullptr;

public slots:
    void btnOkClick();
    void btnCancelClick();
    void btnSelectAllClick();
    void btnDeleteAllClick();
    void btnKeyboardClick();
    void grdListDBTableView1DblClick();
    void grdSubListDBTableView1DblClick();

protected:
    // Handlers a descendant may redeclare; each calls the inherited one first unless it says
    // otherwise.
    virtual void FormCreate();  // builds the filters and opens the list (at the first show)
    virtual void FormShow();
    virtual void FormClose(int Result);
    virtual void spListBeforeOpen();
    virtual void spListAfterOpen();
    virtual void spListAfterScroll();  // the current row changed (CurrentRow() -1: none)
    // Colours, fonts and ticks of a cell; an invalid value leaves the cell as it is.
    virtual QVariant CellDecoration(int Row, int Column, int Role) const;

    // Opens spList with the parameters as they stand, around the before- and after-open steps.
    // Database errors pass to the caller.
    void OpenList();
    // The row the grid's cursor is on; -1 when the list is empty or closed.
    int CurrentRow() const;
    // Renames a column of the grid and of the sub list.
    void SetColumnCaption(const QString& FieldName, const QString& Caption);
    // Copies the selected rows of the grid into the sub list.
    void CopySelectedToSubList();
    // Places of a descendant's own controls: under the grid, and in the bottom panel before the
    // navigator.
    void AddBelowGrid(QWidget* Widget);
    void AddToBottomPanel(QWidget* Widget);

    void showEvent(QShowEvent* event) override;
    void done(int r) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void BuildForm();
    void BuildGrid();
    void BuildSubList();
    QWidget* BuildBottomPanel();
    void BuildFilterEdits();
    void LayoutFilterEdits();
    QLineEdit* MakeFilterEdit(const TListColumn& Column);
    bool FormKeyDown(class QKeyEvent* Key);
    bool edtDefaultKeyDown(QLineEdit* Edit, class QKeyEvent* Key);
    bool grdListDBTableView1KeyDown(class QKeyEvent* Key);
    bool grdSubListDBTableView1KeyDown(class QKeyEvent* Key);
    bool grdSubListDrop(class QEvent* event);
    void SetFilterParameters();
    void ChooseRows(bool PressOk);
    bool AddRowToSubList(int Row);
    void DefineSubList(const db::TRecordSet& Source);
    void DeleteSubListRows(QList<int> Rows);
    void RebuildSubListIndex();
    void LoadCriteria();
    void SaveCriteria();
    void CurrentRowChanged(int Row);
    void ShowRecordCount();
    void SelectRow(int Row);
    void ShowKeyboard(bool Visible);
    bool AskStopCopy();

    TLayout fLayout;
    bool fMultiSelect;
    bool fFormCreated = false;
    QLineEdit* IDObj = nullptr;
    QLineEdit* RetObj = nullptr;
    QString IDFieldName;
    QString SetFieldName;
    QString SetFieldValue;
    QString RetFieldName;
    QString IndexFieldName;
    QList<QLineEdit*> fFilterEdits;
    std::vector<int> fFilterColumns;  // grid column of each filter edit
    QSet<QString> fSubListIndex;  // IndexFieldName values already in the sub list
    QLabel* sBarPanel0 = nullptr;
    QLabel* sBarPanel1 = nullptr;
    class QVBoxLayout* fFormLayout = nullptr;
    class QHBoxLayout* fBottomLayout = nullptr;
    bool fBuilt = false;  // every control exists
    bool fCopying = false;
    bool fEscapeDuringCopy = false;
};
