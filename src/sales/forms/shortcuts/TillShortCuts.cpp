#include "sales/forms/shortcuts/TillShortCuts.h"

#include "ui_untMain.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/keypad/KeypadPanel.h"
#include "sales/forms/keypad/TillKeyboard.h"
#include "sales/forms/shortcuts/FunctionMenus.h"
#include "sales/forms/shortcuts/ShortCutButton.h"
#include "sales/forms/shortcuts/ShortCutPictureSize.h"
#include "sales/forms/shortcuts/ShortCutPopup.h"
#include "sales/forms/untMain.h"
#include "sales/forms/widgets/ShortCutTabBar.h"
#include "sales/model/keypad/MessageLines.h"
#include "sales/model/parked/Bekletme.h"
#include "sales/model/receipt/MenuPriceSplit.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/shortcuts/ShortCutData.h"
#include "sales/model/shortcuts/ShortCutKind.h"
#include "sales/model/shortcuts/ShortCutLayout.h"
#include "sales/model/shortcuts/ShortCutLetters.h"

#include "core/data/untIniSettings.h"
#include "core/dialogs/untKisiSayisi.h"
#include "core/lists/untlstBekletme.h"
#include "core/lists/untlstStok.h"
#include "core/widgets/LongPress.h"
#include "platform/AppDir.h"

#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabBar>
#include <QTimer>

namespace {

constexpr int LetterKeySize = 20;
constexpr int DefaultCaptionSize = 10;
// In e-mail entry this button deletes the last character.
constexpr int EMailDeleteKey = 36;

// The keys the simple screen leaves out.
const char* const SimpleScreenHidden[] = {"btnCekmeceAc",     "btnUp",        "btnDown",   "btnMusteri",
                                          "btnFiyat",         "btnTutar",     "btnBelge",  "btnArttirimYuzde",
                                          "btnArttirimTutar", "btnKrediMenu", "btnKredi2", "btnKredi3"};

// The simple screen hides the arrow keys under İPTAL and the surcharge keys beside TOPLAM:
// İPTAL takes the surcharge keys' row, so that the digits get the keypad's whole width and no
// hole is left. The full screen puts it back beside the digits, in a column of its own.
void PlaceIptal(TfrmMain& Form, bool Simple)
{
    constexpr int IptalColumn = 3;
    constexpr int IptalColumnStretch = 4;
    auto* indirim = Form.findChild<QFrame*>(QStringLiteral("pnlIndirim"));
    auto* indirimGrid = indirim ? qobject_cast<QGridLayout*>(indirim->layout()) : nullptr;
    if (!indirimGrid)
        return;
    QPushButton* iptal = Form.Keypad().Iptal();
    QGridLayout* keypad = Form.Keypad().Grid();
    if ((Simple ? indirimGrid : keypad)->indexOf(iptal) >= 0)
        return;
    (Simple ? keypad : indirimGrid)->removeWidget(iptal);
    keypad->setColumnStretch(IptalColumn, Simple ? 0 : IptalColumnStretch);
    if (Simple)
        indirimGrid->addWidget(iptal, 1, 0, 1, 2);
    else
        keypad->addWidget(iptal, 0, IptalColumn, 2, 1);
}

QString PictureFile(const QString& Resim)
{
    if (Resim.trimmed().isEmpty())
        return QString();
    const QString file = ResolvePath(AppDir(), ReadIniValue("SETTINGS", "PATHRESIM") + Resim);
    return QFileInfo::exists(file) ? file : QString();
}

// Runs the action when the scope ends, whatever way it ends.
template <typename F> struct OnExit {
    F action;
    ~OnExit() { action(); }
};
template <typename F> OnExit(F) -> OnExit<F>;

// Re-arranges the grid whenever the pages change size.
class PageResizeWatcher : public QObject {
public:
    PageResizeWatcher(TillShortCuts& ShortCuts, TfrmMain& Form, QObject* parent)
        : QObject(parent)
        , m_shortCuts(ShortCuts)
        , m_form(Form)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_shortCuts.ArrangeScreen(m_form);
        return QObject::eventFilter(watched, event);
    }

private:
    TillShortCuts& m_shortCuts;
    TfrmMain& m_form;
};

}  // namespace

TillShortCuts::TillShortCuts(TShortCutSeams Seams)
    : m_seams(Seams)
{
}

TillShortCuts::~TillShortCuts() = default;

bool TillShortCuts::TurnMenuPage()
{
    if (!m_menus || !m_menus->IsMenuShown())
        return false;
    m_menus->pgIslemMenu->setCurrentIndex(1 - m_menus->pgIslemMenu->currentIndex());
    return true;
}

void TillShortCuts::CreateShortCuts(TfrmMain& Form)
{
    m_buttonCount = ShortCutButtonCount(ReadIniValue("ZENTORIA", "BUTTONSAYISI"));
    m_openGroup = 0;
    m_loaded = false;
    m_popup = new ShortCutPopup(Form, *this);
    CreatePages(Form);
    LoadShortCutPages(Form);
    m_menus = new FunctionMenus(Form, m_seams);
    m_keyboard = new TillKeyboard(Form, *this);
}

// The pages are made empty; only the shown one gets its buttons at once, the others when first
// shown: most tills use a few of the fifteen pages.
void TillShortCuts::CreatePages(TfrmMain& Form)
{
    m_pages = Form.ui->pgShortCuts;
    QTabWidget* pages = m_pages;
    pages->clear();
    pages->tabBar()->setExpanding(true);
    m_madePages.assign(ShortCutPageTotal, false);
    for (int page = 0; page < ShortCutPageTotal; ++page) {
        auto* sheet = new QWidget(pages);
        sheet->setObjectName(QStringLiteral("tsMenu%1").arg(page + 1));
        pages->addTab(sheet, QString());
    }
    MakePage(Form, pages->currentIndex());
    pages->widget(0)->installEventFilter(new PageResizeWatcher(*this, Form, pages));
    QObject::connect(pages, &QTabWidget::currentChanged, &Form,
                     [this, &Form](int Page) { RunGuarded([&] { PageShown(Form, Page); }); });
}

bool TillShortCuts::MakePage(TfrmMain& Form, int Page)
{
    QTabWidget* pages = m_pages;
    if (Page < 0 || size_t(Page) >= m_madePages.size() || m_madePages[size_t(Page)])
        return false;
    m_madePages[size_t(Page)] = true;
    QWidget* sheet = pages->widget(Page);
    QWidget* firstPage = pages->widget(0);
    const int count = std::max(m_buttonCount, DesignedShortCutCount);
    for (int number = 1; number <= count; ++number) {
        auto* button = new ShortCutButton(Page, number, sheet);
        OpenContextMenuOnLongPress(button);
        QObject::connect(button, &QPushButton::clicked, &Form,
                         [this, &Form, button] { RunGuarded([&] { btnSc001Click(Form, *button); }); });
        // A mode that locked the shortcut keys holds for the keys made while it lasts.
        const QString twin = QStringLiteral("btnSc0%1").arg(number, 2, 10, QLatin1Char('0'));
        if (auto* first = firstPage->findChild<ShortCutButton*>(twin, Qt::FindDirectChildrenOnly))
            button->setEnabled(first->isEnabled());
    }
    PlaceButtons(*sheet, Grid());
    return true;
}

// Another page closes an open group; the page that showed it shows its own buttons again. A page
// shown the first time gets its buttons and their definitions.
void TillShortCuts::PageShown(TfrmMain& Form, int Page)
{
    const bool made = MakePage(Form, Page);
    if (!m_loadingPages && m_openGroup != 0) {
        m_openGroup = 0;
        m_loaded = false;
        LoadShortCuts(Form);
        return;
    }
    if (made)
        FillPages(Form, Page);
}

void TillShortCuts::LoadShortCutPages(TfrmMain& /*Form*/)
{
    m_loadingPages = true;
    OnExit done {[this] { m_loadingPages = false; }};
    QTabWidget* pages = m_pages;
    bool anyVisible = false;
    for (const TMenuPage& row : ReadMenuPages()) {
        const int index = row.SiraNo - 1;
        if (index < 0 || index >= pages->count())
            continue;
        pages->setTabText(index, ShortCutTabBar::Caption(row.Menu));
        pages->setTabToolTip(index, row.Menu);
        pages->setTabVisible(index, row.Visible);
        anyVisible = anyVisible || row.Visible;
    }
    // Without a visible page there is nowhere to sell from.
    if (!anyVisible)
        pages->setTabVisible(0, true);
}

ShortCutButton* TillShortCuts::ActiveButton(TfrmMain& /*Form*/, int Number) const
{
    QWidget* page = m_pages ? m_pages->currentWidget() : nullptr;
    if (!page)
        return nullptr;
    const int index = m_pages->currentIndex();
    return page->findChild<ShortCutButton*>(QStringLiteral("btnSc%1%2").arg(index).arg(Number, 2, 10, QLatin1Char('0')),
                                            Qt::FindDirectChildrenOnly);
}

QString TillShortCuts::MenuNo(TfrmMain& /*Form*/) const
{
    return QString::number(m_pages ? m_pages->currentIndex() + 1 : 0);
}

void TillShortCuts::SetReyonNo(TfrmMain& Form, const QString& Value)
{
    const int index = Value.trimmed().toInt() - 1;
    if (!m_pages || index < 0 || index >= m_pages->count())
        return;
    m_pages->setCurrentIndex(index);
    m_loaded = false;
    LoadActivePage(Form);
}

void TillShortCuts::SetOpenGroup(TfrmMain& Form, int AdisyonDetayID)
{
    m_openGroup = AdisyonDetayID;
    m_loaded = false;
    LoadActivePage(Form);
}

void TillShortCuts::CloseGroup(TfrmMain& Form) { SetOpenGroup(Form, 0); }

void TillShortCuts::LoadShortCuts(TfrmMain& Form) { LoadPages(Form, true); }

void TillShortCuts::LoadActivePage(TfrmMain& Form) { LoadPages(Form, false); }

int TillShortCuts::CaptionSize() const
{
    const int size = ReadIniValue("FONTS", "ShortCuts").trimmed().toInt();
    return size < 1 ? DefaultCaptionSize : size;
}

void TillShortCuts::LoadPages(TfrmMain& Form, bool AllPages)
{
    if (m_loaded || !m_pages)
        return;
    QTabWidget* pages = m_pages;
    if (!AllPages)
        ArrangeScreen(Form);
    FillPages(Form, AllPages ? std::nullopt : std::optional<int>(pages->currentIndex()));
    m_loaded = true;
}

void TillShortCuts::FillPages(TfrmMain& Form, std::optional<int> Page)
{
    QTabWidget* pages = m_pages;
    const int first = Page.value_or(0);
    const int last = Page.value_or(pages->count() - 1);
    const int captionSize = CaptionSize();
    for (int page = first; page <= last; ++page) {
        for (ShortCutButton* button : pages->widget(page)->findChildren<ShortCutButton*>()) {
            button->Empty();
            button->SetCaptionSize(captionSize);
        }
    }
    const std::optional<int> menuSiraNo = Page ? std::optional<int>(*Page + 1) : std::nullopt;
    for (const TShortCutRow& row : ReadShortCuts(m_openGroup, menuSiraNo)) {
        const int page = row.MenuSiraNo - 1;
        if (page < 0 || page >= pages->count() || row.SiraNo < 1 || row.SiraNo > m_buttonCount)
            continue;
        const QString name = QStringLiteral("btnSc%1%2").arg(page).arg(row.SiraNo, 2, 10, QLatin1Char('0'));
        if (auto* button = pages->widget(page)->findChild<ShortCutButton*>(name, Qt::FindDirectChildrenOnly))
            ShowDefinition(Form, *button, row);
    }
}

void TillShortCuts::ShowDefinition(TfrmMain& Form, ShortCutButton& Button, const TShortCutRow& Row)
{
    TShortCutItem item;
    item.SetBarkod(Row.Barkod);
    item.SetFileName(Row.Resim);
    item.SetTip(Row.Tip);
    item.SetAdisyonDetayID(QString::number(Row.ID));
    item.SetFiyat(Row.Fiyat);
    item.SetDaraMiktari(Row.DaraMiktari);
    Button.SetItem(item);
    const TShortCutCaption caption = ShortCutCaption(Row.Barkod, Row.Tip, Row.StokAdi, Row.Fiyat, Row.UrunFiyat,
                                                     Form.Session().Ayarlar.ShortCutFiyat);
    Button.setText(caption.Text);
    Button.SetSpecial(caption.Special);
    const QString file = PictureFile(Row.Resim);
    const QPixmap picture = file.isEmpty() ? QPixmap() : QPixmap(file);
    // The pictures are made to the size the settings give; the button draws them smaller where
    // it has less room.
    const QSize size = ShortCutPictureSize::PictureSize(Button.size());
    Button.SetPicture(picture.isNull() || size.isEmpty()
                          ? picture
                          : picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TillShortCuts::ArrangeScreen(TfrmMain& Form)
{
    QTabWidget* pages = m_pages;
    if (!pages || pages->count() != ShortCutPageTotal)
        return;
    const bool simple = Form.Session().Ayarlar.SimpleScreen;
    for (const char* name : SimpleScreenHidden) {
        if (QWidget* key = Form.findChild<QWidget*>(QString::fromLatin1(name)))
            key->setVisible(!simple);
    }
    if (QWidget* urunler = Form.findChild<QWidget*>(QStringLiteral("btnUrunler")))
        urunler->hide();
    PlaceIptal(Form, simple);
    QLabel* logo = Form.ui->ImgFirmaLogo;
    const bool logoWanted = ReadIniValue("SETTINGS", "FIRMALOGOHIDE").trimmed().toInt() != 0;
    logo->setVisible(logoWanted && !logo->pixmap().isNull());

    const TShortCutGrid grid = Grid();
    for (int page = 0; page < pages->count(); ++page)
        PlaceButtons(*pages->widget(page), grid);
}

TShortCutGrid TillShortCuts::Grid() const
{
    const QSize area = m_pages->widget(0)->size();
    const QString sutunSayisi = ReadIniValue("ZENTORIA", "SUTUNSAYISI");
    const bool free = !sutunSayisi.trimmed().isEmpty();
    return free ? FreeShortCutGrid(area, m_buttonCount, ShortCutColumnCount(sutunSayisi)) : ClassicShortCutGrid(area);
}

void TillShortCuts::PlaceButtons(QWidget& Page, const TShortCutGrid& Grid) const
{
    if (Grid.Buttons.empty())
        return;
    for (ShortCutButton* button : Page.findChildren<ShortCutButton*>(Qt::FindDirectChildrenOnly)) {
        const size_t index = size_t(button->Number() - 1);
        const bool placed = index < Grid.Buttons.size();
        if (placed)
            button->setGeometry(Grid.Buttons[index]);
        button->setVisible(placed);
    }
}

void TillShortCuts::ShowLetterKeys(TfrmMain& Form)
{
    m_loaded = false;
    ArrangeScreen(Form);
    const bool email = m_seams.ItemEntry.Mode(TKeypadMode::IsEMailGirisi) != 0;
    for (int number = 1; number <= m_buttonCount; ++number) {
        ShortCutButton* button = ActiveButton(Form, number);
        if (!button)
            break;
        button->SetPicture(QPixmap());
        button->SetSpecial(false);
        button->SetCaptionSize(LetterKeySize);
        button->setText(ShortCutLetter(number, email));
    }
}

// ---- the press of a button ------------------------------------------------------------------

void TillShortCuts::btnSc001Click(TfrmMain& Form, ShortCutButton& Button)
{
    if (TypeLetter(Form, Button))
        return;
    if (!Button.Item()) {
        if (m_openGroup != 0)
            CloseGroup(Form);
        return;
    }
    RunDefinition(Form, Button);
}

bool TillShortCuts::TypeLetter(TfrmMain& Form, ShortCutButton& Button)
{
    IItemEntry& entry = m_seams.ItemEntry;
    QString prompt;
    bool lastPart = false;
    if (entry.Mode(TKeypadMode::IsMusteriGor) != 0) {
        prompt = QStringLiteral("    MÜŞTERİ  ADI    ");
    } else if (entry.Mode(TKeypadMode::IsVergiDairesiGirisi) != 0) {
        prompt = QStringLiteral("   VERGİ  DAİRESİ   ");
    } else if (entry.Mode(TKeypadMode::IsEMailGirisi) != 0) {
        if (Button.Number() == EMailDeleteKey) {
            PressFormKey(Form, QStringLiteral("btnBack"));
            return true;
        }
        prompt = QStringLiteral("   E-POSTA ADRESİ   ");
        lastPart = true;
    } else if (entry.Mode(TKeypadMode::IsKasaGiris) == 1 || entry.Mode(TKeypadMode::IsKasaCikis) == 1) {
        prompt = QStringLiteral(" AÇIKLAMAYI GİRİNİZ ");
    } else {
        return false;
    }
    Form.Session().Barkod += Button.text();
    const QString typed = Form.Session().Barkod + QLatin1Char('_');
    Form.ShowMyMessage(prompt,
                       lastPart && typed.size() > TMessageLines::Width ? typed.right(TMessageLines::Width) : typed);
    return true;
}

void TillShortCuts::RunDefinition(TfrmMain& Form, ShortCutButton& Button)
{
    const TShortCutItem item = *Button.Item();
    switch (ShortCutKindOf(item.Barkod(), item.Tip())) {
    case TShortCutKind::Cekmece: Form.btnCekmeceAcClick(); return;
    case TShortCutKind::CariKart: QuickCustomer(Form); return;
    case TShortCutKind::Bekletme: Park(Form); return;
    case TShortCutKind::BekletmeListesi: RecallParked(Form); return;
    case TShortCutKind::Yuvarlama: m_seams.LineEdits.btnYuvarlamaClick(Form); return;
    case TShortCutKind::Simge: Form.showMinimized(); return;
    case TShortCutKind::Dara: m_seams.ItemEntry.DaraAl(Form.Session()); return;
    case TShortCutKind::Back: CloseGroup(Form); return;
    case TShortCutKind::Group: SetOpenGroup(Form, item.AdisyonDetayID().toInt()); return;
    case TShortCutKind::Portion: SetPortion(Form, Button, item); return;
    case TShortCutKind::Menu: SellMenu(Form, item); return;
    case TShortCutKind::Loyalty: Loyalty(Form, Button); return;
    case TShortCutKind::Product: SellProduct(Form, item); return;
    }
}

void TillShortCuts::SellProduct(TfrmMain& Form, const TShortCutItem& Item)
{
    Form.Session().Barkod = Item.Barkod();
    m_seams.ItemEntry.SetUrunDara(Item.DaraMiktari());
    m_seams.ItemEntry.PressEnter(Form.Session());
    if (!Form.Session().Ayarlar.Grup && m_openGroup != 0)
        CloseGroup(Form);
}

void TillShortCuts::SellMenu(TfrmMain& Form, const TShortCutItem& Item)
{
    IItemEntry& entry = m_seams.ItemEntry;
    OnExit pricedOff {[&] { entry.SetIsFiyatliSatis(Form.Session(), false, Currency()); }};
    bool ok = false;
    int fiyatTipi = ReadIniValue("SETTINGS", "FIYATTIPID1").trimmed().toInt(&ok);
    if (!ok)
        fiyatTipi = 2;
    const Currency menuFiyat = Item.Fiyat();
    QStringList barkodlar;
    QStringList secilenler;
    std::vector<Currency> fiyatlar;
    std::vector<Currency> secilenFiyatlar;
    const auto listPrice = [&](const QString& Barkod) {
        return menuFiyat.isZero() ? Currency() : ReadStokBilgi(Barkod, fiyatTipi).value_or(TStokBilgi()).Fiyat;
    };
    for (const TShortCutRow& row : ReadShortCuts(Item.AdisyonDetayID().toInt())) {
        if (!row.Barkod.isEmpty()) {
            barkodlar << row.Barkod;
            fiyatlar.push_back(listPrice(row.Barkod));
        } else if (row.Tip.compare(u"G", Qt::CaseInsensitive) == 0) {
            TfrmlstStok list(false, QString(), QString(), QString(), &Form);
            list.AdisyonDetayID = row.ID;
            const bool chosen = list.exec() == QDialog::Accepted && !list.spList.eof();
            if (!chosen)
                return;
            secilenler << list.spList.fieldByName("BARKOD").asString();
            secilenFiyatlar.push_back(listPrice(secilenler.last()));
        }
    }
    barkodlar += secilenler;
    fiyatlar.insert(fiyatlar.end(), secilenFiyatlar.begin(), secilenFiyatlar.end());
    const std::optional<std::vector<Currency>> satisFiyatlari = MenuLinePrices(menuFiyat, fiyatlar);
    const Currency miktar = Form.Session().Miktar;
    for (int i = 0; i < barkodlar.size(); ++i) {
        Form.Session().Miktar = miktar;
        Form.Session().Barkod = barkodlar[i];
        if (satisFiyatlari)
            entry.SetIsFiyatliSatis(Form.Session(), true, (*satisFiyatlari)[size_t(i)]);
        m_seams.ItemEntry.PressEnter(Form.Session());
    }
}

void TillShortCuts::QuickCustomer(TfrmMain& Form)
{
    const QString cariKodu = m_seams.TablePlan.ShowHizliCariTanim(Form.Session());
    if (cariKodu.isEmpty())
        return;
    auto* listeSec = Form.findChild<QCheckBox*>(QStringLiteral("chkMusteriListeSec"));
    const bool wasChecked = listeSec && listeSec->isChecked();
    if (listeSec)
        listeSec->setChecked(false);
    OnExit restore {[&] {
        if (listeSec)
            listeSec->setChecked(wasChecked);
    }};
    PressFormKey(Form, QStringLiteral("btnMusteri"));
    PressFormKey(Form, QStringLiteral("btnMusteri"));
    Form.Session().Barkod = cariKodu;
    m_seams.ItemEntry.PressEnter(Form.Session());
}

// The keys are unlocked on every way out, refused or not: a park that failed must not leave
// the till locked.
void TillShortCuts::Park(TfrmMain& Form)
{
    IItemEntry& entry = m_seams.ItemEntry;
    OnExit unlock {[&] { entry.SetMode(Form.Session(), TKeypadMode::IsLockAllKeys, 0); }};
    QString kod;
    if (IsBekletmeKartNo()) {
        TfrmKisiSayisi dialog(&Form);
        dialog.setWindowTitle(QStringLiteral("Bekletme Kodunu Giriniz"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        kod = dialog.edtKisiSayisi->text().trimmed();
        if (kod.isEmpty())
            return;
    }
    if (m_seams.ParkedReceipts.SaveBekletme(Form.Session(), kod) <= 0)
        return;
    Form.Clear();
    Form.tmrMasa->start();
}

void TillShortCuts::RecallParked(TfrmMain& Form)
{
    TfrmlstBekletme list(false, QString(), QString(), QString(), &Form);
    if (list.exec() != QDialog::Accepted || list.spList.eof())
        return;
    Form.Session().Miktar = Currency(1);
    Form.Session().Barkod = list.spList.fieldByName("ISLEMKODU").asString();
    if (Form.Session().Barkod.isEmpty())
        return;
    // The chosen code is a parking code whatever its length; only this press carries it.
    m_seams.ParkedReceipts.SetBekletmeKoduGirisi(true);
    const auto reset = qScopeGuard([this] { m_seams.ParkedReceipts.SetBekletmeKoduGirisi(false); });
    m_seams.ItemEntry.PressEnter(Form.Session());
}

void TillShortCuts::SetPortion(TfrmMain& Form, ShortCutButton& Button, const TShortCutItem& Item)
{
    QString text = Item.Barkod();
    m_seams.ItemEntry.SetPorsiyon(Currency::fromString(text.remove(QLatin1Char('.'))));
    Form.ShowMyMessage(Button.text().leftJustified(TMessageLines::Width, QLatin1Char(' '), true),
                       QStringLiteral("     ÜRÜN SEÇİNİZ   "));
}

void TillShortCuts::Loyalty(TfrmMain& Form, ShortCutButton& Button)
{
    if (Form.Session().Fis->ToplamTutar() <= Currency())
        return;
    m_seams.LineEdits.btnAraToplamClick(Form.Session());
    if (m_seams.LoyaltyCard.ShortCutClick(Form.Session(), Button))
        ServiceOrNone(Form.Services().PaymentKeys).OdemeAl(Form.Session(), 98);
}
