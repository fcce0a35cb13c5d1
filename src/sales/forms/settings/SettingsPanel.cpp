/*
 * Moves the sales screen's settings between a SettingsStore and the panel's controls, using the
 * list in SettingsKeys: each key's kind decides how a control shows a stored text and how its
 * state is read back. load fills the printer lists first, then the values, the printer-group grid,
 * the advertising file list and the marketplace fields; save collects them again through values()
 * and printerGrid(). The constructor wraps every tab page in a touch-scrolling area, adds the
 * template design buttons and hooks money and number fields to the screen keypad through
 * eventFilter. A caption search lists matching labels and check boxes; picking one opens its page
 * and marks the control with a dynamic property.
 */
#include "sales/forms/settings/SettingsPanel.h"

#include "core/data/SettingsKeys.h"
#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/dialogs/untFiyatDegisiklik.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untQuestion.h"
#include "core/dialogs/untYetkiAyarlari.h"
#include "core/widgets/untCurrencyEdit.h"
#include "core/widgets/untPrintHelpers.h"
#include "platform/AppDir.h"
#include "platform/Currency.h"
#include "platform/IniFile.h"
#include "sales/model/payment/TillPrinter.h"
#include "ui_SettingsPanel.h"

#include <QAction>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QScroller>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>

namespace {

// Item data of the search list: the found control's object name and the index of its page in
// pgSettings.
constexpr int ControlRole = Qt::UserRole;
constexpr int PageRole = Qt::UserRole + 1;
// The header labels name seven grid columns: 0 row number, 1 group name, 2 to 5 printer lists, 6
// the hidden group id.
constexpr int GroupIdColumn = 6;
constexpr int FirstPrinterColumn = 2;
// Dynamic property on a highlighted control, so ResetSearchHighlights can find every one again.
const char* const SearchHit = "searchHit";
// Advertising files sit under keys 0 to 100 of [FILES]; load reads all 101 keys and S1Click blanks
// the ones past the list's end.
constexpr int LastReklamFile = 100;
// Rows a finger can hit: the printer grid's rows hold a printer list each.
constexpr int FingerRow = 44;

// Only the letters A to Z change case, as the till's search always did: "Ö" stays "Ö".
QString asciiLower(const QString& text)
{
    // Example: "ÇAY" becomes "Çay", so a search for "ay" finds it but "çay" does not.
    QString lower = text;
    for (QChar& letter : lower) {
        if (letter >= u'A' && letter <= u'Z')
            letter = QChar(letter.unicode() + (u'a' - u'A'));
    }
    return lower;
}

// Only labels and check boxes have a caption for the search; any other control gives an empty one,
// which SearchSettingControl skips.
QString captionOf(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (const auto* check = qobject_cast<const QCheckBox*>(control))
        return check->text();
    return {};
}

// Item 0 is always the no-printer entry, so printerGrid can treat index 0 as "none" and a
// printer's index is its place in printers plus one.
void fillPrinterList(QComboBox* list, const QStringList& printers)
{
    list->clear();
    list->addItem(QString::fromUtf8(NoPrinter));
    list->addItems(printers);
}

// A name not in the list chooses item 0, "Yazıcıya Gönderilmesin".
void choosePrinter(QComboBox* list, const QString& name) { list->setCurrentIndex(std::max(0, list->findText(name))); }

// The marketplace registration page: loaded with the settings, saved by the marketplace's own
// button.
const struct {
    const char* key;
    const char* control;
} DerinovaTexts[] = {
    {"FIRMAID", "edtDerinovaFirmaId"},
    {"STORENAME", "edtDerinovaStoreName"},
    {"USERFULLNAME", "edtDerinovaUserFullName"},
    {"TAXNAME", "edtDerinovaTaxName"},
    {"TAXNO", "edtDerinovaTaxNo"},
    {"IBAN", "edtDerinovaIban"},
    {"GSMNUMBER", "edtDerinovaGsmNumber"},
    {"ADDRESS", "edtDerinovaAddress"},
    {"BUILDINGNO", "edtDerinovaBuildingNo"},
    {"DOORNO", "edtDerinovaDoorNo"},
};

// A check key whose value is missing or not a whole number shows its box checked; "0" unchecks it.
const struct {
    const char* key;
    const char* control;
} DerinovaChecks[] = {
    {"PAYMENTTYPECASH", "chkDerinovaCash"},
    {"PAYMENTTYPECREDITCARD", "chkDerinovaCreditCard"},
    {"PAYMENTTYPEONLINECREDITCARD", "chkDerinovaOnlineCreditCard"},
    {"ISDELIVERY", "chkDerinovaDelivery"},
};

}  // namespace

SettingsPanel::SettingsPanel(QWidget* parent)
    : QWidget(parent)
    , ui(std::make_unique<Ui::SettingsPanel>())
    , m_lstSearch(new QListWidget(this))
{
    // setupUi comes first: every later step finds its controls among the children it creates.
    ui->setupUi(this);
    setObjectName("pnlSettings");
    // The skin gives the panel its own face over the sales screen.
    setAttribute(Qt::WA_StyledBackground);
    // The list is a child of the panel, not of a page, so it floats over the pages;
    // placeSearchList keeps it under pnlSearch.
    m_lstSearch->setObjectName("lstSearch");
    m_lstSearch->hide();
    m_yetkiler = new TYetkiAyarlari(ui->tsYetkiler);
    ui->layYetkiler->addWidget(m_yetkiler);
    // The administrator's password belongs with the service settings.
    m_yetkiler->grpAdminSifre->setObjectName(QStringLiteral("grpAdminSifre"));
    // insertWidget reparents the password group, so it leaves the permissions editor and heads the
    // service page.
    ui->layServis->insertWidget(0, m_yetkiler->grpAdminSifre);
    ui->grdPrinters->setHorizontalHeaderLabels(
        {"No", "Grup Adı", "Yazıcı", "Kopya Yazıcı-1", "Kopya Yazıcı-2", "Kopya Yazıcı-3", "GrupID"});
    // Hidden, but printerGrid reads it back so save knows which group each row belongs to.
    ui->grdPrinters->setColumnHidden(GroupIdColumn, true);
    ui->grdPrinters->verticalHeader()->hide();
    // Minimum and default section sizes are both FingerRow, so rows cannot be dragged below 44
    // pixels.
    ui->grdPrinters->verticalHeader()->setMinimumSectionSize(FingerRow);
    ui->grdPrinters->verticalHeader()->setDefaultSectionSize(FingerRow);
    ui->grdPrinters->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    ui->grdPrinters->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    ui->grdPrinters->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Both filters feed eventFilter, which handles Escape, Down and Up for the search.
    ui->edtSearch->installEventFilter(this);
    m_lstSearch->installEventFilter(this);
    connect(ui->edtSearch, &QLineEdit::textChanged, this, &SettingsPanel::edtSearchChange);
    connect(m_lstSearch, &QListWidget::itemClicked, this, &SettingsPanel::lstSearchClick);
    connect(m_lstSearch, &QListWidget::itemActivated, this, &SettingsPanel::lstSearchClick);
    connect(ui->cbxYazarKasaTip, &QComboBox::currentIndexChanged, this, &SettingsPanel::cbxYazarKasaTipChange);
    connect(ui->btnSettingsOk, &QPushButton::clicked, this, &SettingsPanel::settingsOk);
    connect(ui->btnSettingsClose, &QPushButton::clicked, this, &SettingsPanel::settingsClose);
    connect(ui->btnKuver, &QPushButton::clicked, this, &SettingsPanel::kuverClicked);
    connect(ui->btnPairing, &QPushButton::clicked, this, &SettingsPanel::pairingClicked);
    connect(ui->btnZSave, &QPushButton::clicked, this, &SettingsPanel::zSaveClicked);
    connect(ui->btnGorselEkle, &QPushButton::clicked, this, &SettingsPanel::MenuItem5Click);
    connect(ui->btnListedenSil, &QPushButton::clicked, this, &SettingsPanel::S1Click);
    // Until load passes the installed printers, every printer list holds only the no-printer
    // entry.
    setPrinters({});
    // Sets the interface fields' enabled state for the designed starting choice before any value
    // is loaded.
    cbxYazarKasaTipChange();
    addPrintingControls();
    makePagesScroll();
    attachKeypads();
}

SettingsPanel::~SettingsPanel() = default;

QTabWidget* SettingsPanel::pgSettings() const { return ui->pgSettings; }

QTableWidget* SettingsPanel::grdPrinters() const { return ui->grdPrinters; }

QWidget* SettingsPanel::control(const QString& name) const { return findChild<QWidget*>(name); }

bool SettingsPanel::Holds(const QWidget* control)
{
    // Walks up the parent chain; the panel itself counts, and a null control gives false.
    for (const QWidget* widget = control; widget; widget = widget->parentWidget()) {
        if (qobject_cast<const SettingsPanel*>(widget))
            return true;
    }
    return false;
}

QString SettingsPanel::load(const SettingsStore& store)
{
    // Printers come first: showValues chooses printer entries by index or name, which needs the
    // filled lists.
    setPrinters(InstalledPrinters());
    QString error;
    showValues(store.load(&error));
    showPrinterGrid(store.loadPrinterGrid());
    QStringList files;
    // Empty keys are skipped, not a stop: keys 0, 1 and 3 set give a three-item list.
    for (int n = 0; n <= LastReklamFile; ++n) {
        const QString file = ReadReklamIniValue("FILES", QString::number(n));
        if (!file.isEmpty())
            files.append(file);
    }
    showMusteriEkraniFiles(files);
    showDerinova();
    // The store's error text; the grid, file list and marketplace fields are shown even when it is
    // set.
    return error;
}

// With finger-high rows a page can be taller than the panel: each page scrolls up and down, by a
// finger's drag as well as by its scroll bar.
void SettingsPanel::makePagesScroll()
{
    QTabWidget* pages = ui->pgSettings;
    for (int index = 0; index < pages->count(); ++index) {
        QWidget* page = pages->widget(index);
        const QString title = pages->tabText(index);
        auto* area = new QScrollArea;
        // The area's name is "scr" plus the page name after its first two letters: "tsYetkiler"
        // gives "scrYetkiler".
        area->setObjectName(QStringLiteral("scr") + page->objectName().mid(2));
        area->setFrameShape(QFrame::NoFrame);
        area->setWidgetResizable(true);
        area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Removing a tab does not delete the page; setWidget then reparents it into the area, and
        // insertTab puts the area back at the same index with the same title, so page indices stay
        // as designed.
        pages->removeTab(index);
        area->setWidget(page);
        pages->insertTab(index, area, title);
        // A left-button press drags the page as a finger would.
        QScroller::grabGesture(area->viewport(), QScroller::LeftMouseButtonGesture);
    }
    // Taking tabs out and back moves the current page, so the first page is chosen again.
    pages->setCurrentIndex(0);
}

void SettingsPanel::showDerinova()
{
    for (const auto& field : DerinovaTexts)
        findChild<QLineEdit*>(field.control)->setText(ReadIniValue("DERINOVA", field.key));
    for (const auto& field : DerinovaChecks) {
        bool ok = false;
        // Example: " 0 " trims to "0" and unchecks; "" or "yes" fail toInt and check.
        const int value = ReadIniValue("DERINOVA", field.key).trimmed().toInt(&ok);
        findChild<QCheckBox*>(field.control)->setChecked(ok ? value != 0 : true);
    }
    const double minOrder = StrToFloatNoGroup(ReadIniValue("DERINOVA", "MINORDERPRICE"), 0);
    // A comma replaces the decimal point: 12.5 shows as "12,5".
    ui->edtDerinovaMinOrderPrice->setText(QString::number(minOrder).replace(u'.', u','));
}

SaveOutcome SettingsPanel::save(const SettingsStore& store, QString* error) const
{
    return store.save(values(), printerGrid(), error);
}

void SettingsPanel::setPrinters(const QStringList& printers)
{
    // Kept for the combo boxes showPrinterGrid makes later; refilling each list here drops its
    // current choice.
    m_printers = printers;
    for (const SettingKey& key : SettingsKeys()) {
        if (key.kind == SettingKind::PrinterIndex || key.kind == SettingKind::PrinterName)
            fillPrinterList(findChild<QComboBox*>(key.control), printers);
    }
}

void SettingsPanel::showValues(const SettingValues& values)
{
    for (const SettingKey& key : SettingsKeys()) {
        // A key missing from values gives empty text, which reads as 0, unchecked or no choice
        // below.
        const QString value = values.value(key.control);
        QWidget* widget = control(key.control);
        switch (key.kind) {
        case SettingKind::Check: static_cast<QCheckBox*>(widget)->setChecked(value.toInt() != 0); break;
        case SettingKind::Spin: static_cast<QSpinBox*>(widget)->setValue(value.toInt()); break;
        case SettingKind::Money:
        case SettingKind::Text: static_cast<QLineEdit*>(widget)->setText(value); break;
        case SettingKind::ChoiceText:
            // A text not in the list gives findText -1, so nothing is chosen.
            static_cast<QComboBox*>(widget)->setCurrentIndex(static_cast<QComboBox*>(widget)->findText(value));
            break;
        case SettingKind::ChoiceIndex:
        case SettingKind::PrinterIndex: {
            auto* list = static_cast<QComboBox*>(widget);
            const int index = value.toInt();
            // An index past the list's end clears the choice: 7 in a five-item list gives no
            // selection.
            list->setCurrentIndex(index < list->count() ? index : -1);
            break;
        }
        case SettingKind::ChoiceNumber:
            static_cast<QComboBox*>(widget)->setCurrentIndex(ChoiceNumberIndex(key, value.toInt()));
            break;
        case SettingKind::PrinterName: choosePrinter(static_cast<QComboBox*>(widget), value); break;
        }
    }
    // setCurrentIndex emits no change when the index is unchanged, so the dependent fields are set
    // here directly.
    cbxYazarKasaTipChange();
}

SettingValues SettingsPanel::values() const
{
    SettingValues values;
    for (const SettingKey& key : SettingsKeys()) {
        const QWidget* widget = control(key.control);
        switch (key.kind) {
        case SettingKind::Check:
            // Check boxes are kept as "1" or "0", the form showValues reads back with toInt.
            values.insert(key.control, static_cast<const QCheckBox*>(widget)->isChecked() ? "1" : "0");
            break;
        case SettingKind::Spin:
            values.insert(key.control, QString::number(static_cast<const QSpinBox*>(widget)->value()));
            break;
        case SettingKind::Money:
            // The typed text is parsed as a money amount and kept in Currency's own text form.
            values.insert(key.control, TypedCurrency(static_cast<const QLineEdit*>(widget)->text()).toString());
            break;
        case SettingKind::Text: values.insert(key.control, static_cast<const QLineEdit*>(widget)->text()); break;
        case SettingKind::ChoiceText:
        case SettingKind::PrinterName:
            // A printer name is saved as shown; item 0 saves the no-printer caption, which
            // choosePrinter finds again as item 0.
            values.insert(key.control, static_cast<const QComboBox*>(widget)->currentText());
            break;
        case SettingKind::ChoiceIndex:
            values.insert(key.control, QString::number(static_cast<const QComboBox*>(widget)->currentIndex()));
            break;
        case SettingKind::ChoiceNumber:
            values.insert(key.control,
                          QString::number(ChoiceNumberOf(static_cast<const QComboBox*>(widget)->currentText())));
            break;
        case SettingKind::PrinterIndex:
            // With no choice (-1) the key is left out of the map, not saved as "-1".
            if (static_cast<const QComboBox*>(widget)->currentIndex() >= 0)
                values.insert(key.control, QString::number(static_cast<const QComboBox*>(widget)->currentIndex()));
            break;
        }
    }
    return values;
}

void SettingsPanel::showPrinterGrid(const QList<PrinterGroupRow>& rows)
{
    QTableWidget* grid = ui->grdPrinters;
    // clearContents deletes the old items and the combo boxes set as cell widgets.
    grid->clearContents();
    grid->setRowCount(int(rows.size()));
    for (int row = 0; row < rows.size(); ++row) {
        grid->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
        grid->setItem(row, 1, new QTableWidgetItem(rows[row].grupAdi));
        grid->setItem(row, GroupIdColumn, new QTableWidgetItem(QString::number(rows[row].id)));
        for (int column = 0; column < PrinterGridSections().size(); ++column) {
            auto* list = new QComboBox(grid);
            fillPrinterList(list, m_printers);
            // A missing or unknown name matches no item and falls back to item 0, no printer.
            choosePrinter(list, rows[row].printers.value(column));
            grid->setCellWidget(row, FirstPrinterColumn + column, list);
        }
    }
}

QList<PrinterGroupRow> SettingsPanel::printerGrid() const
{
    QList<PrinterGroupRow> rows;
    const QTableWidget* grid = ui->grdPrinters;
    for (int row = 0; row < grid->rowCount(); ++row) {
        // Reads the id and name items showPrinterGrid set; a row without them cannot be read.
        PrinterGroupRow group {grid->item(row, GroupIdColumn)->text().toInt(), grid->item(row, 1)->text(), {}};
        for (int column = 0; column < PrinterGridSections().size(); ++column) {
            const auto* list = static_cast<const QComboBox*>(grid->cellWidget(row, FirstPrinterColumn + column));
            // Unlike PrinterName settings, "no printer" here is saved as empty text, not the
            // caption.
            group.printers.append(list->currentIndex() > 0 ? list->currentText() : QString());
        }
        rows.append(group);
    }
    return rows;
}

void SettingsPanel::showMusteriEkraniFiles(const QStringList& files)
{
    ui->lstMusteriEkrani->clear();
    ui->lstMusteriEkrani->addItems(files);
}

void SettingsPanel::addPrintingControls()
{
    // Small keys named after their template; the hint says which document it is.
    constexpr int ButtonsPerRow = 7;
    int index = 0;
    for (const TemplateDesignButton& design : TemplateDesignButtons()) {
        // The key's caption is the template file name up to its first dot: "Fis.rep" gives "Fis".
        auto* button = new QPushButton(QString::fromLatin1(design.templateFile).section(u'.', 0, 0), ui->grpDizayn);
        button->setObjectName(QString::fromLatin1(design.button));
        button->setToolTip(QString::fromUtf8(design.caption));
        // Seven keys a row: the ninth key (index 8) goes to row 1, column 1.
        ui->layDizayn->addWidget(button, index / ButtonsPerRow, index % ButtonsPerRow);
        // The name is captured by value, so each key reports its own name through designClicked.
        connect(button, &QPushButton::clicked, this, [this, name = button->objectName()] { emit designClicked(name); });
        ++index;
    }
    auto* a1 = new QAction(QStringLiteral("Yazıcı Bilgisini Diğer Satırlara Kopyala"), ui->grdPrinters);
    a1->setObjectName("A1");
    ui->grdPrinters->addAction(a1);
    // ActionsContextMenu shows the grid's actions, here only A1, on a right-click.
    ui->grdPrinters->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(a1, &QAction::triggered, this, &SettingsPanel::A1Click);
}

QPushButton* SettingsPanel::designButton(const QString& name) const
{
    return ui->grpDizayn->findChild<QPushButton*>(name);
}

void SettingsPanel::A1Click()
{
    // Nothing happens without a current row; the copy is asked for first.
    const int row = ui->grdPrinters->currentRow();
    if (row < 0)
        return;
    TfrmQuestion question(QStringLiteral("Yazıcılar"),
                          QStringLiteral("Yazıcıyı Alt Satırlara Kopyalamak İstiyor musunuz?"), QStringLiteral("Evet"),
                          QStringLiteral("Hayır"), this);
    if (question.exec() == TfrmQuestion::Accepted)
        CopyPrintersDown(row);
}

void SettingsPanel::CopyPrintersDown(int Row)
{
    QTableWidget* grid = ui->grdPrinters;
    for (int column = FirstPrinterColumn; column < FirstPrinterColumn + PrinterGridSections().size(); ++column) {
        // The index is copied, not the name: every grid list is filled from the same m_printers,
        // so one index names one printer in each. Copying row 1 of four sets rows 2 and 3; rows
        // above stay as they are.
        const int chosen = static_cast<QComboBox*>(grid->cellWidget(Row, column))->currentIndex();
        for (int below = Row + 1; below < grid->rowCount(); ++below)
            static_cast<QComboBox*>(grid->cellWidget(below, column))->setCurrentIndex(chosen);
    }
}

void SettingsPanel::cbxYetkiTipiChange()
{
    // The blocker keeps the editor's own change signal quiet while the index goes to 0, so its
    // handler runs once, by the direct call below, even when the index was already 0.
    const QSignalBlocker quiet(m_yetkiler->cbxYetkiTipi);
    m_yetkiler->cbxYetkiTipi->setCurrentIndex(0);
    m_yetkiler->cbxYetkiTipiChange();
}

void SettingsPanel::setZDays(QDate day)
{
    // Both ends get the same day, a one-day range.
    ui->edtZIlkTarih->setDate(day);
    ui->edtZSonTarih->setDate(day);
}

QDate SettingsPanel::zIlkTarih() const { return ui->edtZIlkTarih->date(); }

QDate SettingsPanel::zSonTarih() const { return ui->edtZSonTarih->date(); }

void SettingsPanel::MenuItem5Click()
{
    const QString folder = AppFile(QStringLiteral("REKLAM"));
    // The folder is made if missing; only the chosen file's name is kept, the file itself is not
    // copied.
    QDir().mkpath(folder);
    QFileDialog dialog(this, QString(), folder);
    dialog.setObjectName(QStringLiteral("dlgGorselEkle"));
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString name = QFileInfo(dialog.selectedFiles().constFirst()).fileName();
    ui->lstMusteriEkrani->addItem(name);
    // The new item's key is its row: with three files listed, it is written as key 3.
    WriteReklamIniValue("FILES", QString::number(ui->lstMusteriEkrani->count() - 1), name);
}

void SettingsPanel::S1Click()
{
    const int row = ui->lstMusteriEkrani->currentRow();
    if (row < 0)
        return;
    // The whole [FILES] section is rewritten in one call: the kept files are numbered again from 0
    // and every key after them, up to 100, is blanked. Removing b from a, b, c writes 0=a, 1=c and
    // empties 2 to 100.
    QList<IniEntry> entries;
    int next = 0;
    for (int n = 0; n < ui->lstMusteriEkrani->count(); ++n) {
        if (n != row)
            entries.append({"FILES", QString::number(next++), ui->lstMusteriEkrani->item(n)->text()});
    }
    for (; next <= LastReklamFile; ++next)
        entries.append({"FILES", QString::number(next), QString()});
    QString error;
    if (!IniWriteMany(AppFile(QString::fromLatin1(ReklamIni)), entries, &error)) {
        ShowMessageForm(QStringLiteral("Görsel Listeden Silinemedi.\nHata : ") + error, mtError, true);
        return;
    }
    // The item leaves the list only after the write succeeds, so list and file stay in step.
    delete ui->lstMusteriEkrani->takeItem(row);
}

void SettingsPanel::cbxYazarKasaTipChange()
{
    const int tip = ui->cbxYazarKasaTip->currentIndex();
    // Types 4 and 5 use the interface address and port; only type 5 enables the serial number,
    // paper size and pairing, and only type 3 shows chkEftPos.
    const bool arabirim = tip == 4 || tip == 5;
    ui->edtArabirimIpAdresi->setEnabled(arabirim);
    ui->edtArabirimPortNo->setEnabled(arabirim);
    ui->edtPosSeriNo->setEnabled(tip == 5);
    ui->cbxPosPaperSize->setEnabled(tip == 5);
    ui->btnPairing->setEnabled(tip == 5);
    ui->chkEftPos->setVisible(tip == 3);
}

void SettingsPanel::SetSearchHighlight(QWidget* control, bool reset)
{
    // reset true clears the property and sets an empty style sheet; false marks the control and
    // paints it yellow.
    control->setProperty(SearchHit, !reset);
    control->setAutoFillBackground(!reset);
    control->setStyleSheet(reset ? QString() : QStringLiteral("background-color: yellow;"));
}

bool SettingsPanel::IsSearchHighlighted(const QWidget* control) { return control->property(SearchHit).toBool(); }

void SettingsPanel::ResetSearchHighlights()
{
    // Searches every descendant of the pages, not only those the search list found.
    for (QWidget* control : ui->pgSettings->findChildren<QWidget*>()) {
        if (IsSearchHighlighted(control))
            SetSearchHighlight(control, true);
    }
}

void SettingsPanel::SearchSettingControl(QWidget* control, QWidget* tabSheet, const QString& text)
{
    const QString caption = captionOf(control);
    // Both sides are folded by asciiLower, so the match ignores case only for A to Z.
    if (caption.isEmpty() || !asciiLower(caption).contains(asciiLower(text)))
        return;
    auto* item = new QListWidgetItem(caption, m_lstSearch);
    item->setData(ControlRole, control->objectName());
    // tabSheet is the page's scroll area, the widget pgSettings holds, so indexOf finds its index.
    item->setData(PageRole, ui->pgSettings->indexOf(tabSheet));
}

void SettingsPanel::edtSearchChange()
{
    // Each change starts over: old hits and highlights go before the new text is searched.
    m_lstSearch->clear();
    ResetSearchHighlights();
    const QString text = ui->edtSearch->text();
    // Empty text only hides the list; nothing is searched.
    if (text.isEmpty()) {
        m_lstSearch->hide();
        return;
    }
    for (int page = 0; page < ui->pgSettings->count(); ++page) {
        QWidget* tabSheet = ui->pgSettings->widget(page);
        // Hits come in page order, then in the order findChildren returns a page's controls.
        for (QWidget* control : tabSheet->findChildren<QWidget*>())
            SearchSettingControl(control, tabSheet, text);
    }
    placeSearchList();
    m_lstSearch->raise();
    m_lstSearch->show();
}

void SettingsPanel::lstSearchClick()
{
    const QListWidgetItem* item = m_lstSearch->currentItem();
    if (!item)
        return;
    ResetSearchHighlights();
    // The page opens even when the control is no longer found.
    ui->pgSettings->setCurrentIndex(item->data(PageRole).toInt());
    QWidget* found = ui->pgSettings->findChild<QWidget*>(item->data(ControlRole).toString());
    if (!found)
        return;
    SetSearchHighlight(found, false);
    if (auto* area = qobject_cast<QScrollArea*>(ui->pgSettings->currentWidget()))
        area->ensureWidgetVisible(found);
}

void SettingsPanel::placeSearchList()
{
    const QRect search = ui->pnlSearch->geometry();
    // Two pixels under pnlSearch, as wide, and at most 300 tall: a 600-high panel with the
    // search's bottom at 40 gets min(300, 558) = 300.
    m_lstSearch->setGeometry(search.left(), search.top() + search.height() + 2, search.width(),
                             std::min(300, height() - search.bottom() - 2));
}

void SettingsPanel::resizeEvent(QResizeEvent* event)
{
    // The list is a child placed by hand, so each resize places it again.
    QWidget::resizeEvent(event);
    placeSearchList();
}

// A till is worked by touch: the field of a money or number setting asks its value on the screen
// keypad when a finger lifts from it, unless the screen keyboard is not to open by itself
// ("Ekran Klavyesi Otomatik Açılmasın").
void SettingsPanel::attachKeypads()
{
    for (const SettingKey& key : SettingsKeys()) {
        if (key.kind != SettingKind::Money && key.kind != SettingKind::Spin)
            continue;
        QWidget* widget = control(key.control);
        auto* field
            = key.kind == SettingKind::Money ? qobject_cast<QLineEdit*>(widget) : widget->findChild<QLineEdit*>();
        // Typed on a keyboard, an amount is written as the till's money fields take it ("1.250,50").
        if (key.kind == SettingKind::Money)
            AcceptOnlyTypedCurrency(field);
        field->installEventFilter(this);
        // The one number without a caption of its own, the interface's port, shares its row's label
        // with the interface's address.
        m_keypadFields.insert(
            field, {widget, *key.caption ? QString::fromUtf8(key.caption) : ui->lblArabirimIpAdresi->text()});
    }
    // The minimum order price is not in SettingsKeys, so it is hooked up here by hand; askNumber
    // treats it as a line edit.
    ui->edtDerinovaMinOrderPrice->installEventFilter(this);
    m_keypadFields.insert(ui->edtDerinovaMinOrderPrice,
                          {ui->edtDerinovaMinOrderPrice, ui->lblDerinovaMinOrderPrice->text()});
}

void SettingsPanel::askNumber(const KeypadField& Field)
{
    // chkKeyboard checked means the keypad never opens; the field is then typed as usual.
    if (findChild<QCheckBox*>(QStringLiteral("chkKeyboard"))->isChecked())
        return;
    auto* spin = qobject_cast<QSpinBox*>(Field.control);
    auto* edit = qobject_cast<QLineEdit*>(Field.control);
    TfrmFiyatDegisiklik dialog(this);
    dialog.setWindowTitle(Field.caption);
    // A till's screen shows no window titles: the setting's name stands over its value.
    auto* caption = new QLabel(Field.caption, &dialog);
    caption->setObjectName(QStringLiteral("lblAyarAdi"));
    qobject_cast<QBoxLayout*>(dialog.layout())->insertWidget(0, caption);
    // The keypad starts at the current value; a spin box's whole number becomes a money amount.
    dialog.edtFiyat->SetValue(spin ? Currency(spin->value()) : TypedCurrency(edit->text()));
    // Cancel leaves the field as it was.
    if (dialog.exec() != QDialog::Accepted)
        return;
    const Currency value = dialog.edtFiyat->Value();
    if (spin)
        spin->setValue(int(value.raw() / Currency::Scale));
    else
        edit->setText(value.toString());
}

bool SettingsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease) {
        // The release still goes on to the field after the keypad closes; it is not consumed.
        if (const auto field = m_keypadFields.constFind(watched); field != m_keypadFields.cend())
            askNumber(*field);
        return QWidget::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Escape on the search field or the list empties the search, which hides the list through
    // edtSearchChange.
    if (key == Qt::Key_Escape) {
        ui->edtSearch->clear();
        ui->edtSearch->setFocus();
        return true;
    }
    // Down from the field jumps to the first hit and opens it at once.
    if (watched == ui->edtSearch && key == Qt::Key_Down && m_lstSearch->count() > 0) {
        m_lstSearch->setCurrentRow(0);
        lstSearchClick();
        m_lstSearch->setFocus();
        return true;
    }
    // Up on the first hit, or with none chosen, returns to the field with its text selected for
    // typing over.
    if (watched == m_lstSearch && key == Qt::Key_Up && m_lstSearch->currentRow() <= 0) {
        ui->edtSearch->setFocus();
        ui->edtSearch->selectAll();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
