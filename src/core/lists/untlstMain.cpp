#include "core/lists/untlstMain.h"

#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untShowMessage.h"
#include "core/lists/ListCellDelegate.h"
#include "core/lists/ListHeader.h"
#include "core/lists/ListScrollBarStyle.h"
#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchKeyboard.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/db/DbCall.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>

bool TfrmlstMain::FirstOpen = false;

namespace {

const QString NoDataText = QStringLiteral("Gösterilecek Veri Bulunamadı");
constexpr int RowHeight = 40;
constexpr int FilterTop = 4;
constexpr int FilterHeight = 52;
constexpr int SubListHeight = 120;
constexpr int RowsPerRefresh = 256;  // sub-list rows copied between two event-loop runs
const QString RecordCountParam = QStringLiteral("@RECORDCOUNT");

QString CriteriaSection(const QObject* form) { return form->objectName() + QStringLiteral("_Kriter"); }

void ConfigureGrid(QTableView* grid, int rowHeight)
{
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    grid->setWordWrap(false);
    grid->setTabKeyNavigation(false);
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(rowHeight);
    grid->horizontalHeader()->setHighlightSections(false);
    grid->horizontalHeader()->setMinimumHeight(38);
}

void ApplyColumns(QTableView* grid, const std::vector<TListColumn>& columns)
{
    for (size_t i = 0; i < columns.size(); ++i) {
        grid->setColumnWidth(int(i), columns[i].Width);
        grid->setColumnHidden(int(i), !columns[i].Visible);
    }
}

QPushButton* MakeButton(const QString& caption, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

// Runs the given step when the scope is left, however it is left.
template <typename F> class ScopeExit {
public:
    explicit ScopeExit(F f)
        : m_f(std::move(f))
    {
    }
    ~ScopeExit() { m_f(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F m_f;
};

}  // namespace

TfrmlstMain::TfrmlstMain(TLayout Layout, bool AMultiSelect, const QString& AIndexFieldName,
                         const QString& ASetFieldName, const QString& ASetFieldValue, QWidget* parent)
    : QDialog(parent)
    , spList(dmdPrj->connDB)
    , fLayout(std::move(Layout))
    , fMultiSelect(AMultiSelect)
    , SetFieldName(ASetFieldName)
    , SetFieldValue(ASetFieldValue)
    , IndexFieldName(AIndexFieldName)
{
    FirstOpen = true;
    setObjectName(fLayout.Name);
    setWindowTitle(fLayout.Caption);
    setWindowFlag(Qt::WindowStaysOnTopHint);
    spList.setProcedureName(fLayout.ProcedureName);
    BuildForm();
}

TfrmlstMain::~TfrmlstMain()
{
    // The grids outlive this part of the form while the widget base tears them down: they must
    // not call back into it, and their models point into spList's rows and csSubList. Only the
    // form's own connections are cut: Qt's stay, among them the one by which the style sheet
    // forgets the header when it goes, or the next change of the skin restyles it after its end.
    for (QObject* sender : std::initializer_list<QObject*> {grdList->horizontalHeader(), grdList->selectionModel(),
                                                            grdSubList->selectionModel(), srcList, srcSubList})
        sender->disconnect(this);
    srcList->setRecordSet(nullptr);
    srcSubList->setRecordSet(nullptr);
}

void TfrmlstMain::BuildForm()
{
    const QScreen* display = screen();
    resize(1000, display ? std::min(860, display->availableGeometry().height()) : 860);

    pnlTop = new QWidget(this);
    pnlTop->setFixedHeight(FilterTop * 2 + FilterHeight);
    edtDefault = new QLineEdit(pnlTop);
    edtDefault->setObjectName(QStringLiteral("edtDefault"));
    edtDefault->setGeometry(0, FilterTop, 120, FilterHeight);
    edtDefault->hide();
    BuildGrid();
    BuildSubList();
    pBar = new QProgressBar(this);
    pBar->setTextVisible(false);
    pBar->setValue(0);
    pBar->setVisible(fMultiSelect);
    pnlBottom = BuildBottomPanel();
    TouchKeyboard1 = new TTouchKeyboard(this);
    sBar = new QStatusBar(this);
    sBar->setSizeGripEnabled(false);
    sBarPanel0 = new QLabel(sBar);
    sBarPanel1 = new QLabel(sBar);
    sBarPanel0->setMinimumWidth(260);
    sBar->addWidget(sBarPanel0);
    sBar->addWidget(sBarPanel1, 1);

    fFormLayout = new QVBoxLayout(this);
    fFormLayout->setContentsMargins(8, 8, 8, 0);
    fFormLayout->setSpacing(6);
    for (QWidget* part :
         std::initializer_list<QWidget*> {pnlTop, grdList, grdSubList, pBar, pnlBottom, TouchKeyboard1, sBar})
        fFormLayout->addWidget(part, part == grdList ? 1 : 0);
    new TKeyPreview(this, [this](QKeyEvent* Key) { return FormKeyDown(Key); });
    fBuilt = true;
}

void TfrmlstMain::BuildGrid()
{
    grdList = new QTableView(this);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setHorizontalHeader(new ListHeader(grdList));
    srcList = new TRecordSetModel(this);
    srcList->setColumns(fLayout.Columns);
    srcList->setDecoration([this](int Row, int Column, int Role) { return CellDecoration(Row, Column, Role); });
    grdList->setModel(srcList);
    grdList->setItemDelegate(new ListCellDelegate(grdList));
    auto* scrollBarStyle = new ListScrollBarStyle;
    scrollBarStyle->setParent(grdList);
    grdList->verticalScrollBar()->setStyle(scrollBarStyle);
    ConfigureGrid(grdList, RowHeight);
    ApplyColumns(grdList, fLayout.Columns);
    grdList->setSelectionMode(fMultiSelect ? QAbstractItemView::ExtendedSelection : QAbstractItemView::SingleSelection);
    grdList->setDragEnabled(fMultiSelect);
    grdList->setDragDropMode(QAbstractItemView::DragOnly);
    grdList->installEventFilter(this);
    grdList->viewport()->installEventFilter(this);

    lblNoData = new QLabel(NoDataText, grdList->viewport());
    lblNoData->setAlignment(Qt::AlignCenter);
    lblNoData->setAttribute(Qt::WA_TransparentForMouseEvents);
    lblNoData->setObjectName(QStringLiteral("lblNoData"));

    connect(grdList, &QAbstractItemView::doubleClicked, this, &TfrmlstMain::grdListDBTableView1DblClick);
    connect(grdList->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { CurrentRowChanged(current.row()); });
    connect(grdList->horizontalHeader(), &QHeaderView::sectionResized, this, &TfrmlstMain::LayoutFilterEdits);
    connect(grdList->horizontalHeader(), &QHeaderView::geometriesChanged, this, &TfrmlstMain::LayoutFilterEdits);
    const auto showNoData = [this] { lblNoData->setVisible(srcList->rowCount() == 0); };
    connect(srcList, &QAbstractItemModel::rowsInserted, this, showNoData);
    connect(srcList, &QAbstractItemModel::rowsRemoved, this, showNoData);
    connect(srcList, &QAbstractItemModel::rowsInserted, this, &TfrmlstMain::ShowRecordCount);
    // The view asks for more rows while it lays itself out: the message waits until it is done.
    connect(
        srcList, &TRecordSetModel::fetchFailed, this,
        [this](const QString& Message) { ShowMessage(QStringLiteral("Parametre Hatalı\r\n") + Message, this); },
        Qt::QueuedConnection);
}

// The sub list shows every column of the grid that has a field.
void TfrmlstMain::BuildSubList()
{
    std::vector<TListColumn> subColumns;
    std::copy_if(fLayout.Columns.begin(), fLayout.Columns.end(), std::back_inserter(subColumns),
                 [](const TListColumn& c) { return !c.FieldName.isEmpty(); });
    grdSubList = new QTableView(this);
    grdSubList->setObjectName(QStringLiteral("grdSubList"));
    srcSubList = new TRecordSetModel(this);
    srcSubList->setColumns(subColumns);
    srcSubList->setRecordSet(&csSubList);
    grdSubList->setModel(srcSubList);
    ConfigureGrid(grdSubList, 34);
    ApplyColumns(grdSubList, subColumns);
    grdSubList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    grdSubList->setFixedHeight(SubListHeight);
    grdSubList->setAcceptDrops(true);
    grdSubList->installEventFilter(this);
    grdSubList->viewport()->installEventFilter(this);
    grdSubList->setVisible(fMultiSelect);
    connect(grdSubList, &QAbstractItemView::doubleClicked, this, &TfrmlstMain::grdSubListDBTableView1DblClick);
}

QWidget* TfrmlstMain::BuildBottomPanel()
{
    auto* panel = new QWidget(this);
    btnOk = MakeButton(QStringLiteral("Tamam"), panel);
    btnCancel = MakeButton(QStringLiteral("Kapat"), panel);
    btnSelectAll = MakeButton(QStringLiteral("Tümünü Seç"), panel);
    btnDeleteAll = MakeButton(QStringLiteral("Tümünü Temizle"), panel);
    btnKeyboard = MakeButton(QStringLiteral("Klavye Gizle"), panel);
    chkIsCriterSave = new QCheckBox(QStringLiteral("Kriterleri Kaydet"), panel);
    SetTouchRole(btnOk, TouchRole::Ok);
    SetTouchRole(btnCancel, TouchRole::Cancel);
    btnSelectAll->setVisible(fMultiSelect);
    btnDeleteAll->setVisible(fMultiSelect);
    chkIsCriterSave->setVisible(false);

    nvgList = new QWidget(panel);
    nvgList->setObjectName(QStringLiteral("nvgList"));
    auto* navigator = new QHBoxLayout(nvgList);
    navigator->setContentsMargins(0, 0, 0, 0);
    navigator->setSpacing(2);
    struct Move {
        const char* caption;
        bool toTheEnd;  // past the rows read so far: reads the rest first
        std::function<int(int, int)> row;  // (current row, row count) -> new row
    };
    const Move moves[] = {
        {"<<", false, [](int, int) { return 0; }},
        {"<", false, [](int row, int) { return std::max(0, row - 1); }},
        {">", false, [](int row, int count) { return std::min(count - 1, row + 1); }},
        {">>", true, [](int, int count) { return count - 1; }},
    };
    for (const Move& move : moves) {
        QPushButton* button = MakeButton(QString::fromLatin1(move.caption), nvgList);
        button->setFocusPolicy(Qt::NoFocus);
        navigator->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, move] {
            if (move.toTheEnd)
                srcList->fetchAll();
            const int count = srcList->rowCount();
            if (count > 0)
                SelectRow(move.row(std::max(0, CurrentRow()), count));
        });
    }

    // A descendant's own controls get a row of their own above the buttons.
    fBottomLayout = new QHBoxLayout;
    fBottomLayout->setContentsMargins(0, 0, 0, 0);
    fBottomLayout->setSpacing(8);
    fBottomLayout->addWidget(btnSelectAll);
    fBottomLayout->addWidget(btnDeleteAll);
    fBottomLayout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(8);
    buttons->addWidget(btnKeyboard);
    buttons->addWidget(chkIsCriterSave);
    buttons->addStretch(1);
    buttons->addWidget(nvgList);
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnOk);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(6);
    rows->addLayout(fBottomLayout);
    rows->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, &TfrmlstMain::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmlstMain::btnCancelClick);
    connect(btnSelectAll, &QPushButton::clicked, this, &TfrmlstMain::btnSelectAllClick);
    connect(btnDeleteAll, &QPushButton::clicked, this, &TfrmlstMain::btnDeleteAllClick);
    connect(btnKeyboard, &QPushButton::clicked, this, &TfrmlstMain::btnKeyboardClick);
    return panel;
}

void TfrmlstMain::AddBelowGrid(QWidget* Widget)
{
    fFormLayout->insertWidget(fFormLayout->indexOf(grdList) + 1, Widget);
}

void TfrmlstMain::AddToBottomPanel(QWidget* Widget)
{
    Widget->setParent(pnlBottom);
    fBottomLayout->insertWidget(fBottomLayout->count() - 1, Widget);
}

void TfrmlstMain::SetParameters(QLineEdit* AIDObj, const QString& AIDFieldName, QLineEdit* ARetObj,
                                const QString& ARetFieldName)
{
    IDObj = AIDObj;
    IDFieldName = AIDFieldName;
    RetObj = ARetObj;
    RetFieldName = ARetFieldName;
}

// ---- creation, show, close -------------------------------------------------------------------

void TfrmlstMain::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!fFormCreated) {
        fFormCreated = true;
        FormCreate();
    }
    FormShow();
    LayoutFilterEdits();
}

void TfrmlstMain::FormCreate()
{
    try {
        db::ResetCall(spList);
    } catch (const db::EDatabaseError& e) {
        ShowMessage(QStringLiteral("Parametre Hatalı\r\n") + e.message(), this);
        return;
    }
    BuildFilterEdits();
    try {
        OpenList();
    } catch (const db::EDatabaseError& e) {
        ShowMessage(QStringLiteral("Parametre Hatalı\r\n") + e.message(), this);
    }
    sBarPanel0->setText(QStringLiteral("Lütfen Arama Yapınız"));
    if (!SetFieldName.isEmpty() && FilterEdit(SetFieldName))
        Search();
    if (ReadIniValue(QStringLiteral("KEYBOARD"), QStringLiteral("HIDE")) == QStringLiteral("1"))
        ShowKeyboard(false);
}

void TfrmlstMain::FormShow()
{
    LoadCriteria();
    if (!fFilterEdits.isEmpty())
        fFilterEdits.first()->setFocus(Qt::OtherFocusReason);
}

void TfrmlstMain::FormClose(int) { }

void TfrmlstMain::done(int r)
{
    FormClose(r);
    QDialog::done(r);
}

// ---- filter edits ----------------------------------------------------------------------------

void TfrmlstMain::BuildFilterEdits()
{
    const std::vector<TListColumn>& columns = srcList->columns();
    QWidget* previous = nullptr;
    for (size_t i = 0; i < columns.size(); ++i) {
        const TListColumn& column = columns[i];
        if (!column.Visible || column.FieldName.isEmpty()
            || !spList.parameters().findParam(QStringLiteral("@") + column.FieldName))
            continue;
        QLineEdit* edit = MakeFilterEdit(column);
        if (previous)
            setTabOrder(previous, edit);
        previous = edit;
        fFilterEdits << edit;
        fFilterColumns.push_back(int(i));
    }
    LayoutFilterEdits();
}

QLineEdit* TfrmlstMain::MakeFilterEdit(const TListColumn& Column)
{
    auto* edit = new QLineEdit(pnlTop);
    edit->setObjectName(Column.FieldName);
    edit->setFont(edtDefault->font());
    edit->setStyleSheet(edtDefault->styleSheet());
    edit->setPlaceholderText(Column.Caption.isEmpty() ? Column.FieldName : Column.Caption);
    edit->setText(Column.FieldName.compare(SetFieldName, Qt::CaseInsensitive) == 0 ? SetFieldValue : QString());
    edit->installEventFilter(this);
    edit->show();
    return edit;
}

// Each filter edit stands above its column, as wide as the column.
void TfrmlstMain::LayoutFilterEdits()
{
    if (fFilterEdits.isEmpty())
        return;
    const QHeaderView* header = grdList->horizontalHeader();
    const int origin = pnlTop->mapFrom(this, grdList->viewport()->mapTo(this, QPoint(0, 0))).x();
    for (qsizetype k = 0; k < fFilterEdits.size(); ++k) {
        const int column = fFilterColumns[size_t(k)];
        fFilterEdits[k]->setGeometry(origin + header->sectionViewportPosition(column), FilterTop,
                                     header->sectionSize(column), FilterHeight);
    }
}

QLineEdit* TfrmlstMain::FilterEdit(const QString& FieldName) const
{
    for (QLineEdit* edit : fFilterEdits) {
        if (edit->objectName().compare(FieldName, Qt::CaseInsensitive) == 0)
            return edit;
    }
    return nullptr;
}

// ---- search and open -------------------------------------------------------------------------

bool TfrmlstMain::Search()
{
    lblNoData->setText(NoDataText);
    try {
        srcList->setRecordSet(nullptr);
        db::ResetCall(spList);
        SetFilterParameters();
        OpenList();
        return true;
    } catch (const db::EDatabaseError& e) {
        srcList->setRecordSet(nullptr);
        spList.close();
        spListAfterScroll();
        ShowMessage(QStringLiteral("Parametre Hatalı\r\n") + e.message(), this);
    }
    return false;
}

// The typed texts travel as bound parameters only, "*" becoming the "%" of the procedures' LIKE
// filters; a blank edit leaves its parameter to the procedure's default.
void TfrmlstMain::SetFilterParameters()
{
    for (QLineEdit* edit : std::as_const(fFilterEdits)) {
        db::TParameter* parameter = spList.parameters().findParam(QStringLiteral("@") + edit->objectName());
        if (parameter && !edit->text().trimmed().isEmpty())
            parameter->setValue(QString(edit->text()).replace(u'*', u'%'));
    }
}

void TfrmlstMain::OpenList()
{
    srcList->setRecordSet(nullptr);
    spList.close();
    spListBeforeOpen();
    spList.openPaged(TRecordSetModel::PageRows);
    if (const db::TRecordSet* rows = spList.currentRecordset()) {
        DefineSubList(*rows);
        srcList->setRecordSet(rows, &spList);
    }
    if (srcList->rowCount() > 0)
        SelectRow(0);
    else
        spListAfterScroll();  // nothing is current now
    spListAfterOpen();
}

void TfrmlstMain::spListBeforeOpen()
{
    if (FirstOpen) {
        if (db::TParameter* count = spList.parameters().findParam(RecordCountParam))
            count->setValue(50);
    }
    FirstOpen = false;
}

void TfrmlstMain::spListAfterOpen()
{
    sBarPanel0->setText(QStringLiteral("Gösterilen Kayıt Sayısı"));
    ShowRecordCount();
}

// The rows read so far; "+" while the list has more to read as it is scrolled.
void TfrmlstMain::ShowRecordCount()
{
    const QString more = spList.canFetchMore() ? QStringLiteral("+") : QString();
    sBarPanel1->setText(QString::number(spList.recordCount()) + more);
}

void TfrmlstMain::spListAfterScroll() { }

QVariant TfrmlstMain::CellDecoration(int, int, int) const { return QVariant(); }

QString TfrmlstMain::StatusText(int Panel) const { return Panel == 0 ? sBarPanel0->text() : sBarPanel1->text(); }

// ---- cursor ----------------------------------------------------------------------------------

int TfrmlstMain::CurrentRow() const
{
    const QModelIndex current = grdList->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TfrmlstMain::SelectRow(int Row)
{
    if (Row < 0 || Row >= srcList->rowCount())
        return;
    int column = 0;
    while (column < srcList->columnCount() && grdList->isColumnHidden(column))
        ++column;
    const QModelIndex index = srcList->index(Row, column);
    grdList->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    grdList->scrollTo(index);
}

// spList's cursor follows the grid, so a caller can read the chosen row from spList.
void TfrmlstMain::CurrentRowChanged(int Row)
{
    if (!spList.active() || Row < 0 || Row >= spList.recordCount())
        return;
    spList.first();
    for (int i = 0; i < Row; ++i)
        spList.next();
    spListAfterScroll();
}

void TfrmlstMain::SetColumnCaption(const QString& FieldName, const QString& Caption)
{
    srcList->setColumnCaption(FieldName, Caption);
    srcSubList->setColumnCaption(FieldName, Caption);
}

// ---- keys ------------------------------------------------------------------------------------

bool TfrmlstMain::eventFilter(QObject* watched, QEvent* event)
{
    if (!fBuilt)
        return QDialog::eventFilter(watched, event);
    if (watched == grdList->viewport() && event->type() == QEvent::Resize)
        lblNoData->setGeometry(grdList->viewport()->rect());
    if (watched == grdSubList->viewport()) {
        const QEvent::Type type = event->type();
        if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)
            return grdSubListDrop(event);
    }
    if (event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == grdList)
        return grdListDBTableView1KeyDown(key);
    if (watched == grdSubList)
        return grdSubListDBTableView1KeyDown(key);
    if (auto* edit = qobject_cast<QLineEdit*>(watched); edit && fFilterEdits.contains(edit))
        return edtDefaultKeyDown(edit, key);
    return QDialog::eventFilter(watched, event);
}

bool TfrmlstMain::FormKeyDown(QKeyEvent* Key)
{
    if (Key->key() != Qt::Key_Escape)
        return false;
    if (fCopying)
        fEscapeDuringCopy = true;
    else
        reject();
    return true;
}

bool TfrmlstMain::edtDefaultKeyDown(QLineEdit*, QKeyEvent* Key)
{
    switch (Key->key()) {
    case Qt::Key_Down: grdList->setFocus(Qt::OtherFocusReason); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: Search(); return true;
    default: return false;
    }
}

bool TfrmlstMain::grdListDBTableView1KeyDown(QKeyEvent* Key)
{
    switch (Key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: ChooseRows(!fMultiSelect); return true;
    case Qt::Key_Up:
        if (spList.active() && (srcList->rowCount() == 0 || CurrentRow() <= 0) && !fFilterEdits.isEmpty()) {
            fFilterEdits.first()->setFocus(Qt::OtherFocusReason);
            return true;
        }
        return false;
    default: return false;
    }
}

// The sub list's own key: Delete removes its selected rows.
bool TfrmlstMain::grdSubListDBTableView1KeyDown(QKeyEvent* Key)
{
    if (Key->key() != Qt::Key_Delete)
        return false;
    QList<int> rows;
    for (const QModelIndex& index : grdSubList->selectionModel()->selectedRows())
        rows << index.row();
    DeleteSubListRows(rows);
    return true;
}

// Rows dragged from the grid are copied; nothing else may be dropped on the sub list. The drag's
// data names the grid's model, so the check needs no drag source from the platform (the
// offscreen platform keeps none).
bool TfrmlstMain::grdSubListDrop(QEvent* event)
{
    auto* drop = static_cast<QDropEvent*>(event);
    if (!srcList->isOwnRowsDrag(drop->mimeData())) {
        drop->ignore();
        return true;
    }
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
    if (event->type() == QEvent::Drop)
        CopySelectedToSubList();
    return true;
}

// ---- choosing --------------------------------------------------------------------------------

void TfrmlstMain::ChooseRows(bool PressOk)
{
    CopySelectedToSubList();
    if (PressOk)
        btnOkClick();
}

void TfrmlstMain::grdListDBTableView1DblClick() { ChooseRows(!fMultiSelect); }

void TfrmlstMain::btnSelectAllClick()
{
    srcList->fetchAll();
    grdList->selectAll();
    grdList->setFocus(Qt::OtherFocusReason);
    ChooseRows(!fMultiSelect);
}

void TfrmlstMain::grdSubListDBTableView1DblClick()
{
    const QModelIndex current = grdSubList->currentIndex();
    if (current.isValid())
        DeleteSubListRows({current.row()});
}

void TfrmlstMain::btnDeleteAllClick()
{
    grdSubList->selectAll();
    grdSubList->setFocus(Qt::OtherFocusReason);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(grdSubList, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Delete, Qt::NoModifier);
    QApplication::sendEvent(grdSubList, &release);
}

void TfrmlstMain::btnOkClick()
{
    SaveCriteria();
    if (csSubList.isEmpty())
        CopySelectedToSubList();
    if (spList.active() && !spList.isEmpty()) {
        if (RetObj && !RetFieldName.isEmpty() && spList.hasField(RetFieldName))
            RetObj->setText(spList.fieldByName(RetFieldName).asString());
        if (IDObj && !IDFieldName.isEmpty() && spList.hasField(IDFieldName))
            IDObj->setText(spList.fieldByName(IDFieldName).asString());
    }
    accept();
}

void TfrmlstMain::btnCancelClick() { reject(); }

// ---- sub list --------------------------------------------------------------------------------

void TfrmlstMain::DefineSubList(const db::TRecordSet& Source)
{
    if (!csSubList.fieldNames.isEmpty())
        return;
    csSubList.fieldNames = Source.fieldNames;
    csSubList.setFieldTypes(Source.fieldTypes());
    srcSubList->setRecordSet(&csSubList);
}

db::TField TfrmlstMain::SubListField(int Row, const QString& FieldName) const
{
    const int column = csSubList.indexOf(FieldName);
    if (column < 0 || Row < 0 || Row >= SubListCount())
        throw db::EDatabaseError(QStringLiteral("Field '%1' not found").arg(FieldName));
    return db::TField(&csSubList, column, Row);
}

bool TfrmlstMain::AddRowToSubList(int Row)
{
    const db::TRecordSet* rows = srcList->recordSet();
    if (!rows || Row < 0 || Row >= rows->rowCount())
        return false;
    if (!IndexFieldName.isEmpty()) {
        const int column = rows->indexOf(IndexFieldName);
        if (column >= 0) {
            const QString key = rows->value(Row, column).toString();
            if (fSubListIndex.contains(key))
                return false;
            fSubListIndex.insert(key);
        }
    }
    csSubList.appendRow(*rows, Row);
    return true;
}

void TfrmlstMain::CopySelectedToSubList()
{
    QList<int> rows;
    for (const QModelIndex& index : grdList->selectionModel()->selectedRows())
        rows << index.row();
    if (rows.isEmpty())
        return;
    std::sort(rows.begin(), rows.end());

    fCopying = true;
    fEscapeDuringCopy = false;
    // The event loop runs between batches: a search typed then would swap the rows being copied.
    pnlTop->setEnabled(false);
    grdList->setEnabled(false);
    pnlBottom->setEnabled(false);
    pBar->setMaximum(int(rows.size()) - 1);
    pBar->setValue(0);
    const ScopeExit restore([&] {
        srcSubList->rowsAppended();
        pBar->setValue(0);
        pnlTop->setEnabled(true);
        grdList->setEnabled(true);
        pnlBottom->setEnabled(true);
        grdList->setFocus(Qt::OtherFocusReason);
        fCopying = false;
    });
    int sinceRefresh = 0;
    for (const int row : std::as_const(rows)) {
        if (fEscapeDuringCopy) {
            fEscapeDuringCopy = false;
            if (AskStopCopy())
                break;
        }
        pBar->setValue(pBar->value() + 1);
        AddRowToSubList(row);
        if (++sinceRefresh == RowsPerRefresh) {
            sinceRefresh = 0;
            srcSubList->rowsAppended();
            QApplication::processEvents();
        }
    }
}

bool TfrmlstMain::AskStopCopy() { return ConfirmYesNo(this, QStringLiteral("Aktarım durdurulsun mu ?")); }

void TfrmlstMain::DeleteSubListRows(QList<int> Rows)
{
    if (Rows.isEmpty())
        return;
    std::sort(Rows.begin(), Rows.end(), std::greater<int>());
    Rows.erase(std::unique(Rows.begin(), Rows.end()), Rows.end());
    srcSubList->setRecordSet(nullptr);
    for (const int row : std::as_const(Rows)) {
        if (row >= 0 && row < SubListCount())
            csSubList.removeRow(row);
    }
    srcSubList->setRecordSet(&csSubList);
    RebuildSubListIndex();
}

void TfrmlstMain::RebuildSubListIndex()
{
    fSubListIndex.clear();
    const int column = IndexFieldName.isEmpty() ? -1 : csSubList.indexOf(IndexFieldName);
    if (column < 0)
        return;
    for (int row = 0; row < csSubList.rowCount(); ++row)
        fSubListIndex.insert(csSubList.value(row, column).toString());
}

// ---- criteria and keyboard -------------------------------------------------------------------

void TfrmlstMain::SaveCriteria()
{
    const QString section = CriteriaSection(this);
    const bool save = chkIsCriterSave->isChecked();
    WriteIniValue(section, QStringLiteral("KRITERKAYIT"), save ? QStringLiteral("1") : QStringLiteral("0"));
    for (QLineEdit* edit : std::as_const(fFilterEdits))
        WriteIniValue(section, edit->objectName(), save ? edit->text() : QString());
}

void TfrmlstMain::LoadCriteria()
{
    const QString section = CriteriaSection(this);
    chkIsCriterSave->setChecked(ReadIniValue(section, QStringLiteral("KRITERKAYIT")) == QStringLiteral("1"));
    bool restored = false;
    for (QLineEdit* edit : std::as_const(fFilterEdits)) {
        const QString value = ReadIniValue(section, edit->objectName());
        if (!value.isEmpty()) {
            edit->setText(value);
            restored = true;
        }
    }
    if (restored)
        Search();
}

void TfrmlstMain::ShowKeyboard(bool Visible)
{
    TouchKeyboard1->setVisible(Visible);
    btnKeyboard->setText(Visible ? QStringLiteral("Klavye Gizle") : QStringLiteral("Klavye Göster"));
}

void TfrmlstMain::btnKeyboardClick()
{
    const bool show = TouchKeyboard1->isHidden();
    ShowKeyboard(show);
    WriteIniValue(QStringLiteral("KEYBOARD"), QStringLiteral("HIDE"), show ? QStringLiteral("0") : QStringLiteral("1"));
}

void TfrmlstMain::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayoutFilterEdits();
}
