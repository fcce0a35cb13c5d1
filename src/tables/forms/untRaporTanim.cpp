#include "tables/forms/untRaporTanim.h"

#include "tables/forms/BantliBoyama.h"
#include "tables/forms/RaporBasligi.h"

#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untQuestion.h"
#include "core/lists/ListCellDelegate.h"
#include "core/system/untProcessHelpers.h"
#include "core/widgets/Printing.h"
#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFont>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolTip>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numeric>
#include <vector>

namespace {

QDate Today() { return Now().date(); }

// The printed columns' widths: each column at least as wide as it needs, and the page's width that
// is left widens the narrower columns to one common width. A grid whose every column fits an equal
// share of the page is printed in equal shares; the widths may add up to more than the page.
std::vector<qreal> PrintedColumnWidths(const std::vector<qreal>& Needed, qreal PageWidth)
{
    std::vector<qreal> widest(Needed);
    std::sort(widest.begin(), widest.end(), std::greater<>());
    qreal left = PageWidth;
    size_t shared = widest.size();
    for (const qreal need : widest) {
        if (need <= left / qreal(shared))
            break;
        left -= need;
        --shared;
    }
    const qreal common = shared > 0 ? left / qreal(shared) : 0;
    std::vector<qreal> widths;
    for (const qreal need : Needed)
        widths.push_back(std::max(need, common));
    return widths;
}

// The report's rows on paper: the visible columns scaled to the page width, the three title
// lines and the time printed above, the page number and count below. A grid too wide for the
// page is printed smaller, so that no column is cut short.
class GridPrinter {
public:
    GridPrinter(const TRaporTablosu& Tablo, const QString& Baslik)
        : m_tablo(Tablo)
        , m_baslik(Baslik)
    {
    }

    void Print(QPagedPaintDevice& Printer, int Resolution) const
    {
        QPainter painter(&Printer);
        const QRectF page = Printer.pageLayout().paintRectPixels(Resolution);
        const std::vector<qreal> widths = PrintedColumnWidths(NeededWidths(painter), page.width());
        const qreal total = std::accumulate(widths.begin(), widths.end(), qreal(0));
        const qreal scale = total > page.width() ? page.width() / total : 1;
        painter.scale(scale, scale);
        const QRectF area(0, 0, page.width() / scale, page.height() / scale);
        const qreal line = painter.fontMetrics().height() * 1.3;
        const qreal header = line * 5;
        const int perPage = std::max(1, int((area.height() - header - line * 2) / line));
        const int pages = std::max(1, int((m_tablo.Satirlar.size() + size_t(perPage) - 1) / size_t(perPage)));
        const QString printed = FormatDateTimeTr(Now());
        for (int p = 0; p < pages; ++p) {
            if (p > 0)
                Printer.newPage();
            painter.drawText(QRectF(area.left(), area.top(), area.width(), line * 3), Qt::AlignHCenter | Qt::AlignTop,
                             m_baslik);
            painter.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignRight, printed);
            qreal y = area.top() + header;
            Row(painter, m_tablo.Basliklar, widths, y, line, true);
            for (int r = p * perPage; r < std::min<int>(int(m_tablo.Satirlar.size()), (p + 1) * perPage); ++r)
                Row(painter, m_tablo.Satirlar[size_t(r)], widths, y += line, line, false);
            painter.drawText(QRectF(area.left(), area.bottom() - line, area.width(), line), Qt::AlignRight,
                             QStringLiteral("%1 / %2").arg(p + 1).arg(pages));
        }
    }

private:
    // What each column's widest text needs, the captions in bold, with a character's width
    // between it and the next column.
    std::vector<qreal> NeededWidths(const QPainter& Painter) const
    {
        QFont bold = Painter.font();
        bold.setBold(true);
        const QFontMetricsF regular(Painter.font(), Painter.device());
        const QFontMetricsF captions(bold, Painter.device());
        std::vector<qreal> needed;
        for (const QString& caption : m_tablo.Basliklar)
            needed.push_back(captions.horizontalAdvance(caption));
        for (const QStringList& satir : m_tablo.Satirlar) {
            for (int c = 0; c < std::min<int>(satir.size(), int(needed.size())); ++c)
                needed[size_t(c)] = std::max(needed[size_t(c)], regular.horizontalAdvance(satir[c]));
        }
        for (qreal& need : needed)
            need = std::ceil(need) + std::max(regular.averageCharWidth(), CellGap + 1);
        return needed;
    }

    static void Row(QPainter& Painter, const QStringList& Cells, const std::vector<qreal>& Widths, qreal Y, qreal Line,
                    bool Bold)
    {
        QFont font = Painter.font();
        font.setBold(Bold);
        Painter.setFont(font);
        qreal x = 0;
        for (int c = 0; c < std::min<int>(Cells.size(), int(Widths.size())); ++c) {
            const qreal width = Widths[size_t(c)];
            Painter.drawText(QRectF(x, Y, width - CellGap, Line), Qt::AlignLeft | Qt::AlignVCenter,
                             Painter.fontMetrics().elidedText(Cells[c], Qt::ElideRight, int(width - CellGap)));
            x += width;
        }
        font.setBold(false);
        Painter.setFont(font);
    }

    static constexpr qreal CellGap = 4;  // the least room left after a cell's text
    const TRaporTablosu& m_tablo;
    QString m_baslik;
};

// Counts the layout requests the application delivers while it lives.
class LayoutRequestCounter : public QObject {
public:
    LayoutRequestCounter() { qApp->installEventFilter(this); }
    int Count() const { return m_count; }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++m_count;
        return false;
    }

private:
    int m_count = 0;
};

// A tab widget answers a layout request by placing its bar and pages again and repainting itself
// whole, pages and all. A page asks for one whenever a size hint in it changes, e.g. a label's new
// text, so a report's wait line and its rows each repainted the whole window although neither the
// bar nor the pages moved: only the bar's size and the widget's own (which its resize handles)
// place them. Such a request is passed up to the window's layout instead.
class TabsStayPut : public QObject {
public:
    explicit TabsStayPut(QTabWidget* Tabs)
        : QObject(Tabs)
        , m_tabs(Tabs)
    {
        Tabs->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != m_tabs || event->type() != QEvent::LayoutRequest || !m_tabs->isVisible())
            return false;
        const QSize bar = m_tabs->tabBar()->sizeHint();
        if (bar != m_bar) {
            m_bar = bar;
            return false;
        }
        m_tabs->updateGeometry();
        return true;
    }

private:
    QTabWidget* m_tabs;
    QSize m_bar;  // the bar's size when the tabs were last placed on a request
};

// Sizes, hides and moves a grid's columns in one go. A header whose last column stretches, as a
// tree view's does, works every column out anew before it places a column resized after another
// while it paints itself: the report's columns were laid out once for each column set. With its
// updates off for the while, the header lays them out once, the next time it is laid out, and is
// repainted whole when they come back on.
class ColumnsInOneGo {
public:
    explicit ColumnsInOneGo(QHeaderView* Header)
        : m_header(Header)
        , m_updates(Header->updatesEnabled())
    {
        Header->setUpdatesEnabled(false);
    }
    ~ColumnsInOneGo() { m_header->setUpdatesEnabled(m_updates); }
    ColumnsInOneGo(const ColumnsInOneGo&) = delete;
    ColumnsInOneGo& operator=(const ColumnsInOneGo&) = delete;

private:
    QHeaderView* m_header;
    bool m_updates;
};

// Shows or hides the stack of a tab widget's pages. A tab widget places its stack only once it is
// visible itself, after it has shown its children: the stack, shown before it was placed, took the
// size its pages ask for, and the window's whole page was laid out at that size and at once again
// at its own, every control on it resized twice. Kept hidden until the tab widget has been shown
// and has placed it, the stack is shown in its place and the page laid out once.
void ShowPageStack(const QTabWidget* Tabs, bool Show)
{
    if (auto* stack = Tabs->findChild<QStackedWidget*>(QString(), Qt::FindDirectChildrenOnly))
        stack->setVisible(Show);
}

}  // namespace

TfrmRaporTanim::TfrmRaporTanim(const QString& Name, const QString& Caption, const QString& ProcedureName,
                               std::vector<TRaporSutunu> Sutunlar, TTarihAraligi Tarihler, QWidget* parent)
    : QDialog(parent)
    , grdListModel(new TRaporIzgarasi(std::move(Sutunlar), this))
    , spBrowse(dmdPrj->connDB, ProcedureName)
    , fName(Name)
{
    setObjectName(Name);
    // A report over a long date range reads for as long as the server needs.
    spBrowse.setCommandTimeout(RaporCommandTimeout);
    BuildForm(Caption, Tarihler);
    ReportHeader = Caption;
}

// The grid reads spBrowse's rows, and the grid and its views outlive spBrowse: the dialog's own
// teardown (hiding it, telling the accessibility bridge) finds an empty grid.
TfrmRaporTanim::~TfrmRaporTanim() { grdListModel->SetKayitlar(nullptr); }

void TfrmRaporTanim::BuildForm(const QString& Caption, TTarihAraligi Tarihler)
{
    setWindowTitle(Caption);
    pgMain = new QTabWidget(this);
    auto* bantli = new TBantliBoyama;
    bantli->setParent(pgMain);
    pgMain->setStyle(bantli);
    tbsGenel = new QWidget;
    tbsKlavye = new QWidget;
    pgMain->addTab(tbsGenel, QStringLiteral("Genel"));
    pgMain->addTab(tbsKlavye, QStringLiteral("Klavyeyi Aç"));
    connect(pgMain, &QTabWidget::currentChanged, this, &TfrmRaporTanim::KeyboardPageSelected);
    new TabsStayPut(pgMain);
    ShowPageStack(pgMain, false);

    grdList = new QTreeView(tbsGenel);
    grdList->setObjectName(QStringLiteral("grdList"));
    grdList->setHeader(new TRaporBasligi(grdList));
    grdList->setModel(grdListModel);
    grdList->setItemDelegate(new ListCellDelegate(grdList));
    grdList->setUniformRowHeights(true);
    grdList->setAlternatingRowColors(true);
    grdList->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdList->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdList->header()->setSectionsMovable(true);
    grdList->header()->setSortIndicator(-1, Qt::AscendingOrder);
    grdList->setSortingEnabled(true);
    grdList->setContextMenuPolicy(Qt::CustomContextMenu);
    PaintRows();
    const std::vector<TRaporSutunu>& sutunlar = grdListModel->Sutunlar();
    {
        const ColumnsInOneGo columns(grdList->header());
        for (size_t s = 0; s < sutunlar.size(); ++s) {
            grdList->setColumnWidth(int(s), sutunlar[s].Width);
            grdList->setColumnHidden(int(s), !sutunlar[s].Visible);
        }
    }
    PlaceGroupCaptions();
    connect(grdList->header(), &QHeaderView::sectionMoved, this, &TfrmRaporTanim::PlaceGroupCaptions);
    lblNoData = new QLabel(QStringLiteral("<Gösterilecek Veri Bulunamadı>"), grdList->viewport());
    lblNoData->setAlignment(Qt::AlignCenter);
    // The empty text follows the grid's size: sized once, it was cut to its middle letters while
    // the first report was read and when the window was maximised after a run.
    auto* bos = new QVBoxLayout(grdList->viewport());
    bos->setSizeConstraint(QLayout::SetNoConstraint);
    bos->setContentsMargins(0, 0, 0, 0);
    bos->addWidget(lblNoData);
    lblFooter = new QLabel(tbsGenel);
    lblFooter->setObjectName(QStringLiteral("lblFooter"));

    auto* genel = new QVBoxLayout(tbsGenel);
    genel->addWidget(BuildTopPanel(Tarihler));
    genel->addWidget(grdList, 1);
    genel->addWidget(lblFooter);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(pgMain);

    BuildPopupMenu();
    fSutunSeciciYeri = TSonradanKatilan::TYer(this);
    tmrMaximized = new QTimer(this);
    tmrMaximized->setInterval(100);
    connect(tmrMaximized, &QTimer::timeout, this, &TfrmRaporTanim::tmrMaximizedTimer);
    new TKeyPreview(this, [this](QKeyEvent* Key) {
        if (Key->key() == Qt::Key_Escape)
            return true;
        int key = Key->key();
        EnterToNextControl(this, key);
        return key == 0;
    });
    if (const QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
        setGeometry(0, 0, main->width() - 4, main->height() - 4);
    else
        resize(1020, 764);
    ShowNoData();
}

QWidget* TfrmRaporTanim::BuildTopPanel(TTarihAraligi Tarihler)
{
    pnlTop = new QWidget(tbsGenel);
    pnlTop->setObjectName(QStringLiteral("pnlTop"));
    lblInfo = new QLabel(pnlTop);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    auto* row = new QHBoxLayout(pnlTop);
    row->setContentsMargins(0, 0, 0, 0);
    if (Tarihler == TTarihAraligi::Var)
        BuildDateRange(row);
    btnRapor = NewTouchButton(QStringLiteral("Rapor"), TouchRole::Ok, pnlTop);
    btnYazdir = NewTouchButton(QStringLiteral("Yazdır"), TouchRole::Neutral, pnlTop);
    btnKapat = NewTouchButton(QStringLiteral("Kapat"), TouchRole::Cancel, pnlTop);
    btnRapor->setObjectName(QStringLiteral("btnRapor"));
    btnYazdir->setObjectName(QStringLiteral("btnYazdir"));
    btnKapat->setObjectName(QStringLiteral("btnKapat"));
    connect(btnRapor, &QPushButton::clicked, this, &TfrmRaporTanim::btnRaporClick);
    connect(btnYazdir, &QPushButton::clicked, this, &TfrmRaporTanim::btnYazdirClick);
    connect(btnKapat, &QPushButton::clicked, this, &TfrmRaporTanim::btnCloseClick);
    row->addWidget(lblInfo, 1);
    row->addWidget(btnRapor);
    row->addWidget(btnYazdir);
    row->addWidget(btnKapat);
    return pnlTop;
}

// Made before the buttons, which the focus reaches after the dates.
void TfrmRaporTanim::BuildDateRange(QHBoxLayout* Row)
{
    edtIlkTarih = new QDateEdit(Today(), pnlTop);
    edtSonTarih = new QDateEdit(Today(), pnlTop);
    for (QDateEdit* edit : {edtIlkTarih, edtSonTarih}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy"));
    }
    connect(edtIlkTarih, &QDateEdit::editingFinished, this, [this] { RepairDateRange(true); });
    connect(edtSonTarih, &QDateEdit::editingFinished, this, [this] { RepairDateRange(false); });
    Row->addWidget(new QLabel(QStringLiteral("İlk Tarih"), pnlTop));
    Row->addWidget(edtIlkTarih);
    Row->addWidget(new QLabel(QStringLiteral("Son Tarih"), pnlTop));
    Row->addWidget(edtSonTarih);
}

void TfrmRaporTanim::BuildPopupMenu()
{
    popMenu = new QMenu(this);
    const auto add = [this](const QString& Text, const QKeySequence& Keys, auto Slot) {
        QAction* action = popMenu->addAction(Text, this, Slot);
        action->setShortcut(Keys);
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(action);
        return action;
    };
    actTumunuGoster = add(QStringLiteral("Tümünü Göster"), QKeySequence(QStringLiteral("Ctrl+G")),
                          [this] { grdList->expandAll(); });
    actTumunuGizle = add(QStringLiteral("Tümünü Gizle"), QKeySequence(QStringLiteral("Ctrl+H")),
                         [this] { grdList->collapseAll(); });
    actSutunlar = add(QStringLiteral("Sütun Göster / Gizle"), QKeySequence(QStringLiteral("Ctrl+U")),
                      [this] { ShowColumns(); });
    popMenu->addSeparator();
    actGrupla = add(QStringLiteral("Bu Sütuna Göre Grupla"), QKeySequence(), [this] { GroupOnCurrentColumn(); });
    actGruplamaKaldir = add(QStringLiteral("Gruplamayı Kaldır"), QKeySequence(), [this] {
        grdListModel->SetGruplama(QString());
        ShowNoData();
    });
    actFiltrele = add(QStringLiteral("Bu Değere Göre Filtrele"), QKeySequence(), [this] { FilterOnCurrentCell(); });
    actFiltreKaldir = add(QStringLiteral("Filtreyi Kaldır"), QKeySequence(), [this] {
        grdListModel->SetFiltre({});
        ShowNoData();
    });
    popMenu->addSeparator();
    actExcel = add(QStringLiteral("Excel Export Et"), QKeySequence(), [this] { ExcelExportClick(); });
    actCsv = add(QStringLiteral("CSV Dosyası Olarak Export Et"), QKeySequence(), [this] { CsvExportClick(); });
    connect(grdList, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& At) { popMenu->popup(grdList->viewport()->mapToGlobal(At)); });
}

// Made in the place in the focus order that the window kept for it as it was built.
TfrmRaporTanim::TSutunSecici& TfrmRaporTanim::SutunSecici()
{
    if (!fSutunSecici)
        BuildColumnsPanel();
    return *fSutunSecici;
}

void TfrmRaporTanim::BuildColumnsPanel()
{
    auto* panel = new QFrame;
    fSutunSeciciParcasi.emplace(panel, fSutunSeciciYeri);
    panel->setObjectName(QStringLiteral("pnlColumns"));
    panel->setFrameShape(QFrame::Box);
    panel->setAutoFillBackground(true);
    TSutunSecici& secici = fSutunSecici.emplace(TSutunSecici {panel, new QListWidget(panel), nullptr});
    secici.lstColumns->setObjectName(QStringLiteral("lstColumns"));
    secici.btnColumnsOk = NewTouchButton(QStringLiteral("Tamam"), TouchRole::Ok, panel);
    connect(secici.btnColumnsOk, &QPushButton::clicked, this, &TfrmRaporTanim::btnColumnsOkClick);
    auto* layout = new QVBoxLayout(panel);
    layout->addWidget(secici.lstColumns, 1);
    layout->addWidget(secici.btnColumnsOk);
    panel->resize(320, 420);
    panel->hide();
    FillColumnChooser();
    CheckColumnsFromGrid();
}

// Only the columns visible at design time are offered.
void TfrmRaporTanim::FillColumnChooser()
{
    const std::vector<TRaporSutunu>& sutunlar = grdListModel->Sutunlar();
    for (size_t s = 0; s < sutunlar.size(); ++s) {
        if (!sutunlar[s].Visible)
            continue;
        auto* item = new QListWidgetItem(sutunlar[s].Caption, fSutunSecici->lstColumns);
        item->setData(Qt::UserRole, int(s));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
}

void TfrmRaporTanim::CheckColumnsFromGrid()
{
    const QListWidget* list = SutunSecici().lstColumns;
    for (int i = 0; i < list->count(); ++i) {
        QListWidgetItem* item = list->item(i);
        item->setCheckState(grdList->isColumnHidden(item->data(Qt::UserRole).toInt()) ? Qt::Unchecked : Qt::Checked);
    }
}

void TfrmRaporTanim::PaintRows()
{
    QPalette palette = grdList->palette();
    palette.setColor(QPalette::Base, QColor(0xF9, 0xF3, 0xEC));
    palette.setColor(QPalette::AlternateBase, QToolTip::palette().color(QPalette::ToolTipBase));
    grdList->setPalette(palette);
}

void TfrmRaporTanim::PlaceGroupCaptions()
{
    const QHeaderView* header = grdList->header();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical)) {
            grdListModel->SetBaslikSutunu(logical);
            return;
        }
    }
}

void TfrmRaporTanim::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (fFirstActivation) {
        fFirstActivation = false;
        ShowPageStack(pgMain, true);
        tmrMaximized->start();
    }
    if (IsFirstRun)
        FormShow();
}

void TfrmRaporTanim::FormShow()
{
    bool number = false;
    const int stored = ReadIniValue(fName, QStringLiteral("Version")).trimmed().toInt(&number);
    if (number && stored == FormVersion) {
        if (const std::optional<TRaporDuzeni> duzen = ReadRaporDuzeni(fName))
            ApplyGridLayout(*duzen);
    }
    if (fSutunSecici)
        CheckColumnsFromGrid();
    IsFirstRun = false;
    LoadSettings();
}

void TfrmRaporTanim::tmrMaximizedTimer()
{
    tmrMaximized->stop();
    showMaximized();
}

void TfrmRaporTanim::LoadSettings()
{
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        if (combo->objectName().isEmpty())
            continue;
        bool number = false;
        const int index
            = ReadIniValue(fName + u'_' + combo->objectName(), QStringLiteral("ITEMINDEX")).trimmed().toInt(&number);
        if (number)
            combo->setCurrentIndex(index);
    }
}

void TfrmRaporTanim::SaveSettings()
{
    for (const QComboBox* combo : findChildren<QComboBox*>()) {
        if (!combo->objectName().isEmpty())
            WriteIniValue(fName + u'_' + combo->objectName(), QStringLiteral("ITEMINDEX"),
                          QString::number(combo->currentIndex()));
    }
}

int TfrmRaporTanim::ShowMyQuestionDialog(const QString& ACaption, const QString& OkButtonCaption,
                                         const QString& CancelButtonCaption)
{
    TfrmQuestion question(windowTitle(), ACaption, OkButtonCaption, CancelButtonCaption, this);
    question.setObjectName(QStringLiteral("MyDialog"));
    return question.exec() == TfrmQuestion::Accepted ? 1 : 2;
}

void TfrmRaporTanim::done(int r)
{
    if (!fClosed) {
        fClosed = true;
        FormClose();
    }
    QDialog::done(r);
}

void TfrmRaporTanim::reject() { btnCloseClick(); }

void TfrmRaporTanim::FormClose()
{
    WriteIniValue(fName, QStringLiteral("Version"), QString::number(FormVersion));
    SaveSettings();
    const QString hata = SaveRaporDuzeni(fName, GridLayout());
    if (!hata.isEmpty())
        WriteLog(hata);
}

void TfrmRaporTanim::btnRaporClick() { }

void TfrmRaporTanim::btnCloseClick() { done(QDialog::Rejected); }

void TfrmRaporTanim::RefreshGrid()
{
    grdListModel->SetKayitlar(spBrowse.proc().active() ? &spBrowse.proc() : nullptr);
    ShowNoData();
}

// Lays the window out now, so that the next round of events paints it once:
// - the grid lays out its rows when it is painted otherwise, and the scroll bars that this sets
//   were painted again, with the grid's frame, in the round after. The rows are laid out here
//   with every group open, as a report shows them; the scroll bars they show narrow the grid, so
//   the bars are set once more for the grid they leave (laying the day's hundreds of rows out a
//   second time did that as well);
// - a widget whose size hint changes (a label's new text, the grid's scroll bar) asks its parent
//   to lay it out again, and each parent asks its own in the next round of posted events; every
//   round that reaches the page control repaints the whole window.
// The first show of a report painted the window four times, its grid's visible rows each time.
void TfrmRaporTanim::SettleLayout()
{
    grdList->expandAll();
    QMetaObject::invokeMethod(grdList, "updateGeometries", Qt::DirectConnection);
    const LayoutRequestCounter requests;
    for (int passed = -1; passed != requests.Count();) {
        passed = requests.Count();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
}

void TfrmRaporTanim::ShowNoData()
{
    lblNoData->setVisible(grdListModel->rowCount() == 0);
    lblFooter->setText(grdListModel->AltBilgi());
}

int TfrmRaporTanim::CurrentRecord() const { return grdListModel->Kayit(grdList->currentIndex()); }

void TfrmRaporTanim::GotoRecord(int Record)
{
    db::TStoredProc& set = spBrowse.proc();
    set.first();
    for (int i = 0; i < Record && !set.eof(); ++i)
        set.next();
}

TRaporTablosu TfrmRaporTanim::VisibleTable() const
{
    const QHeaderView* header = grdList->header();
    QList<int> columns;
    TRaporTablosu tablo;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!grdList->isColumnHidden(logical)) {
            columns << logical;
            tablo.Basliklar << grdListModel->Sutunlar()[size_t(logical)].Caption;
        }
    }
    for (int k = 0; k < grdListModel->KayitSayisi(); ++k) {
        QStringList satir;
        for (const int c : columns)
            satir << grdListModel->Metin(k, c);
        tablo.Satirlar.push_back(satir);
    }
    return tablo;
}

TRaporDuzeni TfrmRaporTanim::GridLayout() const
{
    const QHeaderView* header = grdList->header();
    const std::vector<TRaporSutunu>& sutunlar = grdListModel->Sutunlar();
    TRaporDuzeni duzen;
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        const QString& field = sutunlar[size_t(logical)].FieldName;
        duzen.Sira << field;
        duzen.Genislik.insert(field, grdList->columnWidth(logical));
        if (grdList->isColumnHidden(logical))
            duzen.Gizli << field;
    }
    duzen.Gruplama = grdListModel->Gruplama();
    const int sorted = header->sortIndicatorSection();
    if (sorted >= 0 && sorted < int(sutunlar.size())) {
        duzen.Siralama = sutunlar[size_t(sorted)].FieldName;
        duzen.Azalan = header->sortIndicatorOrder() == Qt::DescendingOrder;
    }
    duzen.Filtre = grdListModel->Filtre();
    duzen.Toplamlar = grdListModel->Ozetler();
    return duzen;
}

void TfrmRaporTanim::ApplyGridLayout(const TRaporDuzeni& Duzen)
{
    QHeaderView* header = grdList->header();
    {
        const ColumnsInOneGo columns(header);
        for (int visual = 0; visual < Duzen.Sira.size(); ++visual) {
            const int logical = grdListModel->Sutun(Duzen.Sira[visual]);
            if (logical >= 0 && visual < header->count())
                header->moveSection(header->visualIndex(logical), visual);
        }
        for (auto it = Duzen.Genislik.begin(); it != Duzen.Genislik.end(); ++it) {
            const int logical = grdListModel->Sutun(it.key());
            if (logical >= 0 && it.value() > 0)
                grdList->setColumnWidth(logical, it.value());
        }
        for (size_t s = 0; s < grdListModel->Sutunlar().size(); ++s)
            grdList->setColumnHidden(int(s), Duzen.Gizli.contains(grdListModel->Sutunlar()[s].FieldName));
    }
    PlaceGroupCaptions();
    grdListModel->SetOzetler(Duzen.Toplamlar);
    grdListModel->SetGruplama(Duzen.Gruplama);
    grdListModel->SetFiltre(Duzen.Filtre);
    header->setSortIndicator(grdListModel->Sutun(Duzen.Siralama),
                             Duzen.Azalan ? Qt::DescendingOrder : Qt::AscendingOrder);
    ShowNoData();
}

void TfrmRaporTanim::ShowColumns()
{
    QWidget* panel = SutunSecici().pnlColumns;
    CheckColumnsFromGrid();
    fSutunSeciciParcasi->Katil(this);
    panel->move((width() - panel->width()) / 2, (height() - panel->height()) / 2);
    panel->show();
    panel->raise();
}

void TfrmRaporTanim::btnColumnsOkClick()
{
    const TSutunSecici& secici = SutunSecici();
    for (int i = 0; i < secici.lstColumns->count(); ++i) {
        const QListWidgetItem* item = secici.lstColumns->item(i);
        grdList->setColumnHidden(item->data(Qt::UserRole).toInt(), item->checkState() != Qt::Checked);
    }
    PlaceGroupCaptions();
    secici.pnlColumns->hide();
}

void TfrmRaporTanim::GroupOnCurrentColumn()
{
    const int column = grdList->currentIndex().column();
    if (column < 0)
        return;
    grdListModel->SetGruplama(grdListModel->Sutunlar()[size_t(column)].FieldName);
    grdList->expandAll();
    ShowNoData();
}

void TfrmRaporTanim::FilterOnCurrentCell()
{
    const QModelIndex current = grdList->currentIndex();
    const int record = grdListModel->Kayit(current);
    if (record < 0)
        return;
    QHash<QString, QString> filtre = grdListModel->Filtre();
    filtre.insert(grdListModel->Sutunlar()[size_t(current.column())].FieldName,
                  grdListModel->Metin(record, current.column()));
    grdListModel->SetFiltre(filtre);
    grdList->expandAll();
    ShowNoData();
}

void TfrmRaporTanim::RepairDateRange(bool FirstEdited)
{
    for (QDateEdit* edit : {edtIlkTarih, edtSonTarih}) {
        if (!edit->date().isValid())
            edit->setDate(Today());
    }
    if (edtIlkTarih->date() <= edtSonTarih->date())
        return;
    if (FirstEdited)
        edtSonTarih->setDate(edtIlkTarih->date());
    else
        edtIlkTarih->setDate(edtSonTarih->date());
}

void TfrmRaporTanim::KeyboardPageSelected(int Index)
{
    if (pgMain->widget(Index) != tbsKlavye) {
        fSonSayfa = Index;
        return;
    }
    pgMain->setCurrentIndex(fSonSayfa);
    RestartScreenKeyboard();
}

void TfrmRaporTanim::btnYazdirClick()
{
    const QPageLayout page(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 12, 10, 10),
                           QPageLayout::Millimeter);
    const TRaporTablosu tablo = VisibleTable();
    const GridPrinter grid(tablo, BaskiBasligi(windowTitle(), ReportHeader));
    QString problem;
    const TPaintPages paint = [&grid](QPagedPaintDevice& Printer, int Resolution) { grid.Print(Printer, Resolution); };
    if (!ShowPrintPreview(QStringLiteral("Yazdırma Önizleme"), page, paint, this, problem))
        ShowMessageForm(QStringLiteral("Yazdırma önizlemesi açılamadı (") + problem + u')', mtError, true);
}

QString TfrmRaporTanim::AskFileName(const QString& Filter, const QString& DefaultSuffix)
{
    QFileDialog dialog(this);
    dialog.setDefaultSuffix(DefaultSuffix);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilter(Filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

void TfrmRaporTanim::CsvExportClick()
{
    const QString name = AskFileName(QStringLiteral("CSV Dosyası (*.csv);;Tüm Dosyalar (*.*)"), QString());
    if (!name.isEmpty())
        ExportCsv(name);
}

void TfrmRaporTanim::ExcelExportClick()
{
    const QString name
        = AskFileName(QStringLiteral("Excel Dosyası (*.xls);;Tüm Dosyalar (*.*)"), QStringLiteral("xls"));
    if (!name.isEmpty())
        ExportExcel(name);
}

bool TfrmRaporTanim::ExportCsv(const QString& ChosenName)
{
    QMessageBox question(QMessageBox::Question, QStringLiteral("Uyarı"),
                         QStringLiteral("Raporu CSV Formatında Export Etmek İstiyor musunuz?"),
                         QMessageBox::Yes | QMessageBox::No, this);
    question.button(QMessageBox::Yes)->setText(QStringLiteral("Evet"));
    question.button(QMessageBox::No)->setText(QStringLiteral("Hayır"));
    question.setDefaultButton(QMessageBox::No);
    if (question.exec() != QMessageBox::Yes)
        return false;
    const QString hata = DosyayaYaz(CsvDosyaAdi(ChosenName), CsvMetni(VisibleTable()));
    ShowMessageForm(hata.isEmpty() ? QStringLiteral("İşlem Tamalandı.") : hata, hata.isEmpty() ? mtOk : mtError, true);
    return hata.isEmpty();
}

bool TfrmRaporTanim::ExportExcel(const QString& FileName)
{
    const QString hata = DosyayaYaz(FileName, ExcelMetni(VisibleTable(), windowTitle()));
    if (!hata.isEmpty())
        ShowMessageForm(hata, mtError, true);
    return hata.isEmpty();
}
