#include "headoffice/forms/untMerkezTransfer.h"

#include "core/data/untDataModule.h"
#include "core/data/untlstRecordModel.h"
#include "core/dialogs/GuardedHandler.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untShowMessage.h"
#include "core/widgets/untFormHelpers.h"
#include "headoffice/model/TransferPages.h"
#include "headoffice/model/TransferState.h"
#include "ui_untMerkezTransfer.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHeaderView>
#include <QMessageBox>
#include <QPushButton>
#include <QSplitter>
#include <QTableView>
#include <QTimer>

namespace {

// The grids of each page: the level (tab) a grid stands on, the set it shows and its columns.
// "#deleted" is the page's deleted-records view. Pages 4 and 5 show their two sets one above
// the other, without levels.
struct TGridSpec {
    int page;
    const char* level;
    const char* set;
    const char* columns;
};

constexpr TGridSpec GridSpecs[] = {
    {0, "Yeni ve Değişen Kayıtlar", "dsUrunNew", "STOKKODU BARKOD STOKADI SATISFIYAT AKTIF FIYATAKTIF MENSEI"},
    {0, "Silinen Kayıtlar", "#deleted", "Stok Kodu|Stok Adı"},
    {1, "Yeni ve Değişen Kayıtlar", "dsCariNew", "CARIKODU CARIADI"},
    {1, "Silinen Kayıtlar", "#deleted", "Cari Kodu|Cari Adı"},
    {1, "EFatura Kullanan Cari Listesi", "dsCariEFatura", "IDENTIFIER TITLE AKTIF"},
    {2, "Yeni ve Değişen Kayıtlar", "dsKasiyerNew", "KASIYERNO KASIYERADI AKTIF"},
    {2, "Silinen Kayıtlar", "#deleted", "Kasiyer Kodu|Kasiyer Adı"},
    {3, "Ürün Promosyonu", "dsProUrunMain", "BELGEKODU ILKTARIH ILKSAAT SONTARIH SONSAAT"},
    {3, "Tutar Promosyonu", "dsProTutarMain", "BELGEKODU ILKTARIH ILKSAAT SONTARIH SONSAAT"},
    {3, "Reyon Promosyonu", "dsProReyonMain", "BELGEKODU ILKTARIH ILKSAAT SONTARIH SONSAAT ISKADEMELI"},
    {3, "Limit Promosyonu", "dsProLimitMain", "BELGEKODU BASLANGICTARIHI BITISTARIHI ACIKLAMA"},
    {4, nullptr, "dsOzelKodStok", "OZELKODNO OZELKOD"},
    {4, nullptr, "dsStokOzelKod",
     "STOKKODU STOKADI OZELKOD1 OZELKOD2 OZELKOD3 OZELKOD4 OZELKOD5 OZELKOD6 OZELKOD7 OZELKOD8 OZELKOD9 OZELKOD10"},
    {5, nullptr, "dsOzelKodCari", "OZELKODNO OZELKOD"},
    {5, nullptr, "dsCariOzelKod",
     "CARIKODU CARIADI OZELKOD1 OZELKOD2 OZELKOD3 OZELKOD4 OZELKOD5 OZELKOD6 OZELKOD7 OZELKOD8 OZELKOD9 OZELKOD10"},
    {6, "Hızlı Satış Kısayolları", "spShMain", "ACIKLAMA REYONADI"},
    {7, "Zentoria Kısayolları", "spMenuDetay", "MENU STOKADI RESIM"},
};

// Every row with its own background: even rows blue-grey, odd ones the tooltip yellow.
QVariant RowBackground(int Row, int /*Column*/, int Role)
{
    if (Role != Qt::BackgroundRole)
        return QVariant();
    return Row % 2 == 0 ? QColor(0xEC, 0xF2, 0xF9) : QColor(0xFF, 0xFF, 0xE1);
}

db::TRecordSet DeletedRows(const std::vector<headoffice::TDeletedRow>& Rows)
{
    db::TRecordSet set;
    set.fieldNames = QStringList {"KOD", "ADI", "ID"};
    set.setFieldTypes(std::vector<db::TFieldType>(3, db::TFieldType::String));
    for (const headoffice::TDeletedRow& row : Rows)
        set.appendRow({row.kod, row.adi, row.id});
    return set;
}

}  // namespace

struct TfrmMerkezTransfer::TGrid {
    int page;
    QString set;
    TRecordSetModel* model;
    db::TRecordSet deleted;  // the rows of a deleted-records view
};

TfrmMerkezTransfer::TfrmMerkezTransfer(int AMesajID, int AMerkezID, int ALogID, const QString& AMesajNo,
                                       QWidget* parent)
    : QDialog(parent)
    , Timer1(new QTimer(this))
    , ui(std::make_unique<Ui::TfrmMerkezTransfer>())
{
    ui->setupUi(this);
    m_transfer = std::make_unique<headoffice::TMerkezTransfer>(AMesajID, AMerkezID, ALogID, AMesajNo, dmdPrj->connDB,
                                                               dmdPrj->ConnMrk, *this);
    buildGrids();
    for (int page = 0; page < headoffice::PageCount; ++page)
        ui->pgMain->setTabVisible(page, m_transfer->PageVisible(page));
    ui->pgMain->setCurrentIndex(m_transfer->ActivePage());
    showRange();
    connect(ui->btnList, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnListClick(); }); });
    connect(ui->btnImport, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnImportClick(); }); });
    connect(ui->btnClose, &QPushButton::clicked, this, &TfrmMerkezTransfer::btnCloseClick);
    connect(ui->btnFormClose, &QPushButton::clicked, this, &TfrmMerkezTransfer::btnCloseClick);
    connect(ui->pgMain, &QTabWidget::currentChanged, this,
            [this](int Page) { RunGuarded([this, Page] { pgMainChange(Page); }); });
    TKeyPreview::EnterMovesFocus(this);
    Timer1->setInterval(1000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TfrmMerkezTransfer::Timer1Timer);
    Timer1->start();
}

TfrmMerkezTransfer::~TfrmMerkezTransfer() = default;

QTabWidget* TfrmMerkezTransfer::pgMain() const { return ui->pgMain; }

void TfrmMerkezTransfer::buildGrids()
{
    std::vector<QWidget*> holders(headoffice::PageCount, nullptr);
    for (const TGridSpec& spec : GridSpecs) {
        QWidget* page = ui->pgMain->widget(spec.page);
        QWidget*& holder = holders.at(size_t(spec.page));
        if (!holder) {
            holder = spec.level ? static_cast<QWidget*>(new QTabWidget(page)) : new QSplitter(Qt::Vertical, page);
            page->layout()->addWidget(holder);
            if (spec.page == headoffice::pgPromosyon)
                m_promotionPages = static_cast<QTabWidget*>(holder);
        }
        QTableView* grid = addGrid(holder, QString::fromLatin1(spec.set), spec.columns);
        // "grdUrunNew" for dsUrunNew; the deleted-records views keep the names the importers read.
        static const char* const DeletedViews[] = {"grdUrunTableView1", "grdCariTableView1", "grdKasiyerTableView1"};
        grid->setObjectName(std::string_view(spec.set) == "#deleted" ? QString::fromLatin1(DeletedViews[spec.page])
                                                                     : "grd" + QString::fromLatin1(spec.set).mid(2));
        if (spec.level)
            static_cast<QTabWidget*>(holder)->addTab(grid, QString::fromUtf8(spec.level));
        else
            static_cast<QSplitter*>(holder)->addWidget(grid);
        m_grids.back()->page = spec.page;
    }
}

QTableView* TfrmMerkezTransfer::addGrid(QWidget* Parent, const QString& Set, const char* Columns)
{
    auto* grid = new QTableView(Parent);
    auto* model = new TRecordSetModel(grid);
    std::vector<TListColumn> columns;
    if (Set == "#deleted") {
        const QStringList captions = QString::fromUtf8(Columns).split(u'|');
        columns = {{"KOD", captions.at(0), 140}, {"ADI", captions.at(1), 320}, {"ID", "ID", 80}};
    } else {
        for (const QString& field : QString::fromLatin1(Columns).split(u' '))
            columns.push_back({field, field, 140});
    }
    model->setColumns(std::move(columns));
    model->setDecoration(RowBackground);
    grid->setModel(model);
    grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grid->setSelectionBehavior(QAbstractItemView::SelectRows);
    grid->verticalHeader()->hide();
    grid->horizontalHeader()->setStretchLastSection(true);
    m_grids.push_back(std::make_unique<TGrid>(TGrid {0, Set, model, {}}));
    return grid;
}

void TfrmMerkezTransfer::showLists()
{
    const headoffice::THeadOfficeLists& lists = m_transfer->Lists();
    for (const std::unique_ptr<TGrid>& grid : m_grids) {
        if (grid->set == "#deleted") {
            grid->deleted = DeletedRows(lists.deleted(grid->page));
            grid->model->setRecordSet(&grid->deleted);
        } else {
            const headoffice::TListedSet& set = lists.set(grid->set);
            grid->model->setRecordSet(set.open ? &set.rows : nullptr);
        }
    }
    const char* const captions[]
        = {"Ürün Promosyonu [", "Tutar Promosyonu [", "Reyon Promosyonu [", "Limit Promosyonu ["};
    const char* const sets[] = {"dsProUrunMain", "dsProTutarMain", "dsProReyonMain", "dsProLimitMain"};
    for (int i = 0; i < 4; ++i)
        m_promotionPages->setTabText(
            i, QString::fromUtf8(captions[i]) + QString::number(lists.set(QString::fromLatin1(sets[i])).count()) + "]");
}

void TfrmMerkezTransfer::showRange()
{
    ui->edtIlkTarih->setDateTime(m_transfer->IlkTarih());
    ui->edtSonTarih->setDateTime(m_transfer->SonTarih());
    for (QWidget* w : {static_cast<QWidget*>(ui->edtIlkTarih), static_cast<QWidget*>(ui->edtSonTarih)})
        w->setEnabled(m_transfer->PickersEnabled());
    for (QWidget* w : {static_cast<QWidget*>(ui->edtIlkTarih), static_cast<QWidget*>(ui->edtSonTarih),
                       static_cast<QWidget*>(ui->lblIlkTarih), static_cast<QWidget*>(ui->lblSonTarih)})
        w->setVisible(m_transfer->PickersVisible());
}

void TfrmMerkezTransfer::takeRange() { m_transfer->SetRange(ui->edtIlkTarih->dateTime(), ui->edtSonTarih->dateTime()); }

void TfrmMerkezTransfer::btnListClick()
{
    takeRange();
    m_transfer->List();
    showLists();
}

void TfrmMerkezTransfer::btnImportClick()
{
    takeRange();
    m_transfer->Import();
    showLists();
}

void TfrmMerkezTransfer::btnCloseClick() { close(); }

void TfrmMerkezTransfer::pgMainChange(int Page)
{
    m_transfer->PageChanged(Page);
    showRange();
}

// Once, a second after creation: the layout is worked out again for the shown size.
void TfrmMerkezTransfer::Timer1Timer()
{
    resize(width() + 10, height());
    resize(width() - 10, height());
}

void TfrmMerkezTransfer::showEvent(QShowEvent* Event)
{
    QDialog::showEvent(Event);
    if (!IsFirstShow)
        return;
    IsFirstShow = false;
    // After the form has painted: the automatic mode works it as a user would.
    QTimer::singleShot(0, this, &TfrmMerkezTransfer::FormShow);
}

void TfrmMerkezTransfer::FormShow()
{
    if (!m_transfer->Otomatik()) {
        repaint();
        return;
    }
    takeRange();
    m_transfer->RunAutomatic();
    showLists();
    close();
}

void TfrmMerkezTransfer::closeEvent(QCloseEvent* Event)
{
    // The import holds its transaction: the form stays until it has ended.
    if (headoffice::ImportRunning()) {
        Event->ignore();
        return;
    }
    QDialog::closeEvent(Event);
}

void TfrmMerkezTransfer::done(int Result)
{
    if (headoffice::ImportRunning())
        return;
    if (!m_answered) {
        m_answered = true;
        m_transfer->AnswerOnClose();
    }
    QDialog::done(Result);
}

void TfrmMerkezTransfer::AddLog(const QString& Line) { ui->mMoLog->appendPlainText(Line); }

void TfrmMerkezTransfer::ClearLog() { ui->mMoLog->clear(); }

void TfrmMerkezTransfer::SetProgress(const QString& Text) { ui->lblInfo->setText(Text); }

// Repaints and moves the progress line; user input waits for the import to end.
void TfrmMerkezTransfer::ServeEvents() { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); }

void TfrmMerkezTransfer::ShowWarning(const QString& Text) { ShowMessageForm(Text, mtWarning, true); }

void TfrmMerkezTransfer::ShowError(const QString& Text) { ShowMessageForm(Text, mtError, true); }

void TfrmMerkezTransfer::ShowPlain(const QString& Text) { ShowMessage(Text, this); }

bool TfrmMerkezTransfer::Confirm(const QString& Question)
{
    QMessageBox box(QMessageBox::Question, windowTitle(), Question, QMessageBox::Yes | QMessageBox::No, this);
    box.button(QMessageBox::Yes)->setText("Evet");
    box.button(QMessageBox::No)->setText("Hayır");
    return box.exec() == QMessageBox::Yes;
}

void TfrmMerkezTransfer::SetControlsEnabled(bool Enabled)
{
    ui->pnlTop->setEnabled(Enabled);
    ui->pgMain->setEnabled(Enabled);
}
