#include "sales/forms/shortcuts/TillShortCuts.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/keypad/TillKeyboard.h"
#include "sales/forms/seams/SalesFormServices.h"
#include "sales/forms/shortcuts/FunctionMenus.h"
#include "sales/forms/shortcuts/ShortCutButton.h"
#include "sales/forms/shortcuts/ShortCutPanel.h"
#include "sales/forms/shortcuts/ShortCutPictureSize.h"
#include "sales/forms/shortcuts/ShortCutPopup.h"
#include "sales/forms/widgets/ShortCutTabBar.h"
#include "sales/model/keypad/MessageLines.h"
#include "sales/model/parked/Bekletme.h"
#include "sales/model/payment/KrediTipi.h"
#include "sales/model/receipt/MenuPriceSplit.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/shortcuts/ShortCutData.h"
#include "sales/model/shortcuts/ShortCutKind.h"
#include "sales/model/shortcuts/ShortCutLayout.h"
#include "sales/model/shortcuts/ShortCutLetters.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/session/SalesScreen.h"

#include "core/data/untIniSettings.h"
#include "core/dialogs/untKisiSayisi.h"
#include "core/lists/untlstBekletme.h"
#include "core/lists/untlstStok.h"
#include "core/widgets/LongPress.h"
#include "platform/AppDir.h"

#include <QEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <stdexcept>

namespace {

constexpr int LetterKeySize = 20;
constexpr int DefaultCaptionSize = 10;
// In e-mail entry this button deletes the last character.
constexpr int EMailDeleteKey = 36;

QString PictureFile(const QString& Resim)
{
    if (Resim.trimmed().isEmpty())
        return QString();
    const QString file = ResolvePath(AppDir(), ReadIniValue("SETTINGS", "PATHRESIM") + Resim);
    return QFileInfo::exists(file) ? file : QString();
}

// Re-arranges the grid whenever the pages change size.
class PageResizeWatcher : public QObject {
public:
    PageResizeWatcher(TillShortCuts& ShortCuts, QObject* parent)
        : QObject(parent)
        , m_shortCuts(ShortCuts)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Resize)
            m_shortCuts.ArrangeScreen();
        return QObject::eventFilter(watched, event);
    }

private:
    TillShortCuts& m_shortCuts;
};

}  // namespace

TillShortCuts::TillShortCuts(TShortCutSeams Seams)
    : m_seams(Seams)
{
}

TillShortCuts::~TillShortCuts() = default;

TSaleSession& TillShortCuts::Session() const
{
    if (!m_session)
        throw std::logic_error("the shortcut pages are not made");
    return *m_session;
}

bool TillShortCuts::TurnMenuPage()
{
    if (!m_menus || !m_menus->IsMenuShown())
        return false;
    m_menus->pgIslemMenu->setCurrentIndex(1 - m_menus->pgIslemMenu->currentIndex());
    return true;
}

bool TillShortCuts::MenusShown() const { return m_menus && (m_menus->IsMenuShown() || m_menus->IsRaporShown()); }

void TillShortCuts::CreateShortCuts(TSaleSession& Session, ShortCutPanel& Panel)
{
    m_session = &Session;
    m_panel = &Panel;
    m_buttonCount = ShortCutButtonCount(ReadIniValue("ZENTORIA", "BUTTONSAYISI"));
    m_openGroup = 0;
    m_loaded = false;
    m_popup = new ShortCutPopup(Session, Panel, *this);
    CreatePages();
    LoadShortCutPages();
    m_menus = new FunctionMenus(Session, Panel, m_seams);
    m_keyboard = new TillKeyboard(Session, *this);
}

// The pages are made empty; only the shown one gets its buttons at once, the others when first
// shown: most tills use a few of the fifteen pages.
void TillShortCuts::CreatePages()
{
    m_pages = &m_panel->Pages();
    QTabWidget* pages = m_pages;
    pages->clear();
    pages->tabBar()->setExpanding(true);
    m_buttons.assign(ShortCutPageTotal, {});
    for (int page = 0; page < ShortCutPageTotal; ++page) {
        auto* sheet = new QWidget(pages);
        sheet->setObjectName(QStringLiteral("tsMenu%1").arg(page + 1));
        pages->addTab(sheet, QString());
    }
    MakePage(pages->currentIndex());
    pages->widget(0)->installEventFilter(new PageResizeWatcher(*this, pages));
    QObject::connect(pages, &QTabWidget::currentChanged, m_panel,
                     [this](int Page) { RunGuarded([&] { PageShown(Page); }); });
}

bool TillShortCuts::MakePage(int Page)
{
    QTabWidget* pages = m_pages;
    if (Page < 0 || size_t(Page) >= m_buttons.size() || !m_buttons[size_t(Page)].empty())
        return false;
    QWidget* sheet = pages->widget(Page);
    const int count = std::max(m_buttonCount, DesignedShortCutCount);
    std::vector<QPointer<ShortCutButton>>& made = m_buttons[size_t(Page)];
    for (int number = 1; number <= count; ++number) {
        auto* button = new ShortCutButton(Page, number, sheet);
        OpenContextMenuOnLongPress(button);
        QObject::connect(button, &QPushButton::clicked, m_panel,
                         [this, button] { RunGuarded([&] { btnSc001Click(*button); }); });
        // A mode that locked the shortcut keys holds for the keys made while it lasts.
        if (const ShortCutButton* first = Button(0, number))
            button->setEnabled(first->isEnabled());
        made.push_back(button);
    }
    PlaceButtons(*sheet, Grid());
    return true;
}

// Another page closes an open group; the page that showed it shows its own buttons again. A page
// shown the first time gets its buttons and their definitions.
void TillShortCuts::PageShown(int Page)
{
    const bool made = MakePage(Page);
    if (!m_loadingPages && m_openGroup != 0) {
        m_openGroup = 0;
        m_loaded = false;
        LoadShortCuts();
        return;
    }
    if (made)
        FillPages(Page);
}

void TillShortCuts::LoadShortCutPages()
{
    m_loadingPages = true;
    const auto done = qScopeGuard([this] { m_loadingPages = false; });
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

ShortCutButton* TillShortCuts::Button(int Page, int Number) const
{
    if (Page < 0 || size_t(Page) >= m_buttons.size())
        return nullptr;
    const std::vector<QPointer<ShortCutButton>>& page = m_buttons[size_t(Page)];
    return Number >= 1 && size_t(Number) <= page.size() ? page[size_t(Number - 1)].data() : nullptr;
}

ShortCutButton* TillShortCuts::ActiveButton(int Number) const
{
    return m_pages ? Button(m_pages->currentIndex(), Number) : nullptr;
}

QString TillShortCuts::MenuNo() const { return QString::number(m_pages ? m_pages->currentIndex() + 1 : 0); }

void TillShortCuts::ShowPage(int Index)
{
    if (m_panel)
        m_panel->ShowPage(Index);
}

void TillShortCuts::SetReyonNo(const QString& Value)
{
    const int index = Value.trimmed().toInt() - 1;
    if (!m_pages || index < 0 || index >= m_pages->count())
        return;
    m_pages->setCurrentIndex(index);
    m_loaded = false;
    LoadActivePage();
}

void TillShortCuts::SetOpenGroup(int AdisyonDetayID)
{
    m_openGroup = AdisyonDetayID;
    m_loaded = false;
    LoadActivePage();
}

void TillShortCuts::CloseGroup() { SetOpenGroup(0); }

void TillShortCuts::LoadShortCuts(TSaleSession& /*Session*/) { LoadPages(true); }

void TillShortCuts::LoadActiveShortCuts(TSaleSession& /*Session*/) { LoadActivePage(); }

void TillShortCuts::LoadActivePage() { LoadPages(false); }

int TillShortCuts::CaptionSize() const
{
    const int size = ReadIniValue("FONTS", "ShortCuts").trimmed().toInt();
    return size < 1 ? DefaultCaptionSize : size;
}

void TillShortCuts::LoadPages(bool AllPages)
{
    if (m_loaded || !m_pages)
        return;
    QTabWidget* pages = m_pages;
    if (!AllPages)
        ArrangeScreen();
    FillPages(AllPages ? std::nullopt : std::optional<int>(pages->currentIndex()));
    m_loaded = true;
}

void TillShortCuts::FillPages(std::optional<int> Page)
{
    QTabWidget* pages = m_pages;
    const int first = Page.value_or(0);
    const int last = Page.value_or(pages->count() - 1);
    const int captionSize = CaptionSize();
    for (int page = first; page <= last; ++page) {
        for (ShortCutButton* button : m_buttons[size_t(page)]) {
            if (!button)
                continue;
            button->Empty();
            button->SetCaptionSize(captionSize);
        }
    }
    const std::optional<int> menuSiraNo = Page ? std::optional<int>(*Page + 1) : std::nullopt;
    for (const TShortCutRow& row : ReadShortCuts(m_openGroup, menuSiraNo)) {
        const int page = row.MenuSiraNo - 1;
        if (page < 0 || page >= pages->count() || row.SiraNo < 1 || row.SiraNo > m_buttonCount)
            continue;
        if (ShortCutButton* button = Button(page, row.SiraNo))
            ShowDefinition(*button, row);
    }
}

void TillShortCuts::ShowDefinition(ShortCutButton& Button, const TShortCutRow& Row)
{
    TShortCutItem item;
    item.SetBarkod(Row.Barkod);
    item.SetFileName(Row.Resim);
    item.SetTip(Row.Tip);
    item.SetAdisyonDetayID(QString::number(Row.ID));
    item.SetFiyat(Row.Fiyat);
    item.SetDaraMiktari(Row.DaraMiktari);
    Button.SetItem(item);
    const TShortCutCaption caption
        = ShortCutCaption(Row.Barkod, Row.Tip, Row.StokAdi, Row.Fiyat, Row.UrunFiyat, Session().Ayarlar.ShortCutFiyat);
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

void TillShortCuts::ArrangeScreen(TSaleSession& /*Session*/) { ArrangeScreen(); }

void TillShortCuts::ArrangeScreen()
{
    QTabWidget* pages = m_pages;
    if (!pages || pages->count() != ShortCutPageTotal)
        return;
    ISalesScreen& screen = Session().Screen();
    screen.ShowSimpleScreen(Session().Ayarlar.SimpleScreen);
    screen.ShowFirmaLogo(ReadIniValue("SETTINGS", "FIRMALOGOHIDE").trimmed().toInt() != 0);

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

void TillShortCuts::ShowLetterKeys(TSaleSession& /*Session*/)
{
    m_loaded = false;
    ArrangeScreen();
    const bool email = m_seams.ItemEntry.Mode(TKeypadMode::IsEMailGirisi) != 0;
    for (int number = 1; number <= m_buttonCount; ++number) {
        ShortCutButton* button = ActiveButton(number);
        if (!button)
            break;
        button->SetPicture(QPixmap());
        button->SetSpecial(false);
        button->SetCaptionSize(LetterKeySize);
        button->setText(ShortCutLetter(number, email));
    }
}

// ---- the press of a button ------------------------------------------------------------------

void TillShortCuts::btnSc001Click(ShortCutButton& Button)
{
    if (TypeLetter(Button))
        return;
    if (!Button.Item()) {
        if (m_openGroup != 0)
            CloseGroup();
        return;
    }
    RunDefinition(Button);
}

bool TillShortCuts::TypeLetter(ShortCutButton& Button)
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
            Session().Screen().PressKey(QStringLiteral("btnBack"));
            return true;
        }
        prompt = QStringLiteral("   E-POSTA ADRESİ   ");
        lastPart = true;
    } else if (entry.Mode(TKeypadMode::IsKasaGiris) == 1 || entry.Mode(TKeypadMode::IsKasaCikis) == 1) {
        prompt = QStringLiteral(" AÇIKLAMAYI GİRİNİZ ");
    } else {
        return false;
    }
    TSaleSession& session = Session();
    session.Barkod += Button.text();
    const QString typed = session.Barkod + QLatin1Char('_');
    session.Screen().ShowMyMessage(
        prompt, lastPart && typed.size() > TMessageLines::Width ? typed.right(TMessageLines::Width) : typed);
    return true;
}

void TillShortCuts::RunDefinition(ShortCutButton& Button)
{
    const TShortCutItem item = *Button.Item();
    switch (ShortCutKindOf(item.Barkod(), item.Tip())) {
    case TShortCutKind::Cekmece: Session().Screen().OpenCekmece(); return;
    case TShortCutKind::CariKart: QuickCustomer(); return;
    case TShortCutKind::Bekletme: Park(); return;
    case TShortCutKind::BekletmeListesi: RecallParked(); return;
    case TShortCutKind::Yuvarlama: m_seams.LineEdits.btnYuvarlamaClick(Session()); return;
    case TShortCutKind::Simge:
        if (QWidget* form = Session().Screen().Form())
            form->showMinimized();
        return;
    case TShortCutKind::Dara: m_seams.ItemEntry.DaraAl(Session()); return;
    case TShortCutKind::Back: CloseGroup(); return;
    case TShortCutKind::Group: SetOpenGroup(item.AdisyonDetayID().toInt()); return;
    case TShortCutKind::Portion: SetPortion(Button, item); return;
    case TShortCutKind::Menu: SellMenu(item); return;
    case TShortCutKind::Loyalty: Loyalty(Button); return;
    case TShortCutKind::Product: SellProduct(item); return;
    }
}

void TillShortCuts::SellProduct(const TShortCutItem& Item)
{
    TSaleSession& session = Session();
    session.Barkod = Item.Barkod();
    m_seams.ItemEntry.SetUrunDara(Item.DaraMiktari());
    m_seams.ItemEntry.PressEnter(session);
    if (!session.Ayarlar.Grup && m_openGroup != 0)
        CloseGroup();
}

void TillShortCuts::SellMenu(const TShortCutItem& Item)
{
    TSaleSession& session = Session();
    IItemEntry& entry = m_seams.ItemEntry;
    const auto pricedOff = qScopeGuard([&] { entry.SetIsFiyatliSatis(session, false, Currency()); });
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
            TfrmlstStok list(false, QString(), QString(), QString(), session.Screen().Form());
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
    const Currency miktar = session.Miktar;
    for (int i = 0; i < barkodlar.size(); ++i) {
        session.Miktar = miktar;
        session.Barkod = barkodlar[i];
        if (satisFiyatlari)
            entry.SetIsFiyatliSatis(session, true, (*satisFiyatlari)[size_t(i)]);
        m_seams.ItemEntry.PressEnter(session);
    }
}

void TillShortCuts::QuickCustomer()
{
    TSaleSession& session = Session();
    const QString cariKodu = m_seams.TablePlan.ShowHizliCariTanim(session);
    if (cariKodu.isEmpty())
        return;
    m_seams.ModeEntry.EnterCariKodu(session, cariKodu);
}

// The keys are unlocked on every way out, refused or not: a park that failed must not leave
// the till locked.
void TillShortCuts::Park()
{
    TSaleSession& session = Session();
    IItemEntry& entry = m_seams.ItemEntry;
    const auto unlock = qScopeGuard([&] { entry.SetMode(session, TKeypadMode::IsLockAllKeys, 0); });
    QString kod;
    if (IsBekletmeKartNo()) {
        TfrmKisiSayisi dialog(session.Screen().Form());
        dialog.setWindowTitle(QStringLiteral("Bekletme Kodunu Giriniz"));
        if (dialog.exec() != QDialog::Accepted)
            return;
        kod = dialog.edtKisiSayisi->text().trimmed();
        if (kod.isEmpty())
            return;
    }
    if (m_seams.ParkedReceipts.SaveBekletme(session, kod) <= 0)
        return;
    session.Screen().Clear();
    session.Screen().ResumeMasaPlani();
}

void TillShortCuts::RecallParked()
{
    TSaleSession& session = Session();
    TfrmlstBekletme list(false, QString(), QString(), QString(), session.Screen().Form());
    if (list.exec() != QDialog::Accepted || list.spList.eof())
        return;
    session.Miktar = Currency(1);
    session.Barkod = list.spList.fieldByName("ISLEMKODU").asString();
    if (session.Barkod.isEmpty())
        return;
    // The chosen code is a parking code whatever its length; only this press carries it.
    m_seams.ParkedReceipts.SetBekletmeKoduGirisi(true);
    const auto reset = qScopeGuard([this] { m_seams.ParkedReceipts.SetBekletmeKoduGirisi(false); });
    m_seams.ItemEntry.PressEnter(session);
}

void TillShortCuts::SetPortion(ShortCutButton& Button, const TShortCutItem& Item)
{
    QString text = Item.Barkod();
    m_seams.ItemEntry.SetPorsiyon(Currency::fromString(text.remove(QLatin1Char('.'))));
    Session().Screen().ShowMyMessage(Button.text().leftJustified(TMessageLines::Width, QLatin1Char(' '), true),
                                     QStringLiteral("     ÜRÜN SEÇİNİZ   "));
}

void TillShortCuts::Loyalty(ShortCutButton& Button)
{
    TSaleSession& session = Session();
    if (session.Fis->ToplamTutar() <= Currency())
        return;
    m_seams.LineEdits.btnAraToplamClick(session);
    if (m_seams.LoyaltyCard.ShortCutClick(session, Button))
        m_seams.PaymentKeys.OdemeAl(session, PuvenixPuanKrediNo);
}
