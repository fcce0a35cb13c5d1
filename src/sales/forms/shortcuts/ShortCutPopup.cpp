#include "sales/forms/shortcuts/ShortCutPopup.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/settings/FontPanel.h"
#include "sales/forms/shortcuts/ShortCutButton.h"
#include "sales/forms/shortcuts/ShortCutKeys.h"
#include "sales/forms/shortcuts/ShortCutPanel.h"
#include "sales/forms/shortcuts/untShortCutUrunTanim.h"
#include "sales/forms/widgets/InputBox.h"
#include "sales/model/session/SaleSession.h"
#include "sales/model/shortcuts/ShortCutData.h"
#include "sales/model/shortcuts/ShortCutLayout.h"

#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untQuestion.h"
#include "core/lists/untlstStok.h"
#include "core/system/untExitProgram.h"
#include "core/system/untProcessHelpers.h"

#include <QContextMenuEvent>
#include <QFileInfo>
#include <QMenu>
#include <QTabWidget>

#include <algorithm>

namespace {

constexpr int MinButtons = 35;
constexpr int MaxButtons = 99;

bool AskYesNo(const QString& Question, QWidget* Parent)
{
    TfrmQuestion question(QStringLiteral("Zentoria"), Question, QStringLiteral("Evet"), QStringLiteral("Hayır"),
                          Parent);
    return question.exec() == TfrmQuestion::Accepted;
}

}  // namespace

ShortCutPopup::ShortCutPopup(TSaleSession& Session, ShortCutPanel& Panel, IShortCutKeys& ShortCuts)
    : QObject(Session.Screen().Form())
    , m_session(Session)
    , m_pages(&Panel.Pages())
    , m_shortCuts(ShortCuts)
{
    popShortCut = new QMenu(Session.Screen().Form());
    popShortCut->setObjectName("popShortCut");
    QMenu* root = popShortCut;
    AddItem(root, "MenuItem2", QStringLiteral("Kısayol Tanımlama"), &ShortCutPopup::MenuItem2Click);
    AddItem(root, "T1", QStringLiteral("Toplu Kısayol Tanımlama"), &ShortCutPopup::T1Click);
    AddItem(root, "G1", QStringLiteral("Grup Tanımlama"), &ShortCutPopup::G1Click);
    QMenu* menu = root->addMenu(QStringLiteral("Menü Tanımlama (Burger Menü)"));
    AddItem(menu, "M2", QStringLiteral("Menü Tanımlama(Burger Menü)"), &ShortCutPopup::M2Click);
    AddItem(menu, "M3", QStringLiteral("Menü Ürün Atama Ekranı (Birlikte Satılacak Ürünler)"), &ShortCutPopup::M3Click);
    AddItem(menu, "N4", QStringLiteral("Menüye Ürün Tanımlama"), &ShortCutPopup::N4Click);
    AddItem(root, "A2", QStringLiteral("Ana Menü Kısayolu"), &ShortCutPopup::A2Click);
    AddItem(root, "mnuPuvenix", QStringLiteral("Puvenix Kısayolu"), &ShortCutPopup::mnuPuvenixClick);
    AddItem(root, "N7", QStringLiteral("Çekmece Aç"), &ShortCutPopup::N7Click);
    AddItem(root, "k3", QStringLiteral("Simge Durumu Kısayolu"), &ShortCutPopup::k3Click);
    AddItem(root, "H1", QStringLiteral("Müşteri Tanımlama"), &ShortCutPopup::H1Click);
    AddItem(root, "B1", QStringLiteral("Bekletme Kısayolu"), &ShortCutPopup::B1Click);
    AddItem(root, "B2", QStringLiteral("Bekletme Listesi Kısayolu"), &ShortCutPopup::B2Click);
    AddItem(root, "YuvarlamaKsayolu1", QStringLiteral("Yuvarlama Kısayolu"), &ShortCutPopup::YuvarlamaKsayolu1Click);
    AddItem(root, "DaraAlmaKsayolu1", QStringLiteral("Dara Alma Kısayolu"), &ShortCutPopup::DaraAlmaKsayolu1Click);
    AddItem(root, "P1", QStringLiteral("Porsiyon Kısayolu"), &ShortCutPopup::P1Click);
    AddItem(root, "K4", QStringLiteral("Kısayol Sayısı Tanımlama"), &ShortCutPopup::K4Click);
    AddItem(root, "K5", QStringLiteral("Kısayolları A-Z ye Sırala"), &ShortCutPopup::K5Click);
    AddItem(root, "K1", QStringLiteral("Kısayolu - Grubu Sil"), &ShortCutPopup::K1Click);
    QMenu* pages = root->addMenu(QStringLiteral("Menü İşlemleri"));
    AddItem(pages, "ReyonAdDeitirme1", QStringLiteral("Menü Adı Değiştirme"), &ShortCutPopup::ReyonAdDeitirme1Click);
    for (int siraNo = 1; siraNo <= ShortCutPageTotal; ++siraNo) {
        QAction* item = pages->addAction(QString());
        item->setObjectName(QStringLiteral("mnuMenu%1").arg(siraNo));
        connect(item, &QAction::triggered, this, [this, siraNo] { RunGuarded([&] { mnuMenuClick(siraNo); }); });
        m_pageItems[siraNo - 1] = item;
    }
    AddItem(root, "F1", QStringLiteral("Font Ayarları"), &ShortCutPopup::F1Click);
    connect(popShortCut, &QMenu::aboutToShow, this, [this] { RunGuarded([&] { ShowPageItems(); }); });
    // A button's context menu (a right click, a long press) reaches the pages it stands on.
    Panel.Pages().installEventFilter(this);
    Session.Screen().OnLogoDoubleClicks(
        [this](const QString& FileName, QSize LogoSize) { RunGuarded([&] { LogoDblClick(FileName, LogoSize); }); });
}

QWidget* ShortCutPopup::Form() const { return m_session.Screen().Form(); }

QAction* ShortCutPopup::AddItem(QMenu* Menu, const char* Name, const QString& Caption, void (ShortCutPopup::*Handler)())
{
    QAction* item = Menu->addAction(Caption);
    item->setObjectName(QString::fromLatin1(Name));
    connect(item, &QAction::triggered, this, [this, Handler] { RunGuarded([&] { (this->*Handler)(); }); });
    return item;
}

bool ShortCutPopup::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::ContextMenu && m_pages && Watched == m_pages.data()) {
        const auto* menu = static_cast<QContextMenuEvent*>(Event);
        if (auto* button = qobject_cast<ShortCutButton*>(m_pages->childAt(menu->pos()))) {
            Popup(*button, menu->globalPos());
            return true;
        }
    }
    return QObject::eventFilter(Watched, Event);
}

void ShortCutPopup::ShowPageItems()
{
    for (const TMenuPage& row : ReadMenuPages()) {
        if (row.SiraNo < 1 || row.SiraNo > ShortCutPageTotal)
            continue;
        QAction* item = m_pageItems[row.SiraNo - 1];
        item->setText(row.Menu + (row.Visible ? QStringLiteral(" Gizle") : QStringLiteral(" Göster")));
        item->setProperty("HelpContext", row.Visible ? 1 : 0);
    }
}

void ShortCutPopup::Popup(ShortCutButton& Button, const QPoint& GlobalPos)
{
    if (AktifKasiyer.Yetki != QLatin1String("A"))
        return;
    m_button = &Button;
    popShortCut->popup(GlobalPos);
}

void ShortCutPopup::Reload()
{
    m_shortCuts.Invalidate();
    m_shortCuts.LoadActivePage();
}

void ShortCutPopup::WriteCommand(const QString& Barkod, const QString& StokAdi, const QString& Tip)
{
    if (!m_button)
        return;
    WriteShortCut({m_shortCuts.OpenGroup(), m_shortCuts.MenuNo().toInt(), m_button->Number()}, Barkod, StokAdi,
                  QString(), Tip);
    Reload();
}

void ShortCutPopup::Definition(const QString& Tip, const QString& Caption)
{
    if (!m_button)
        return;
    TfrmShortCutUrunTanim form(m_shortCuts.OpenGroup(), m_shortCuts.MenuNo().toInt(), m_button->Number(), Tip,
                               m_button->size(), Form());
    if (!Caption.isEmpty())
        form.setWindowTitle(Caption);
    form.exec();
    Reload();
}

void ShortCutPopup::MenuItem2Click() { Definition(QStringLiteral("U"), QString()); }

void ShortCutPopup::G1Click() { Definition(QStringLiteral("G"), QString()); }

void ShortCutPopup::M2Click() { Definition(QStringLiteral("M"), QString()); }

void ShortCutPopup::N4Click() { Definition(QStringLiteral("U"), QStringLiteral("Ürün Tanımlama")); }

void ShortCutPopup::M3Click()
{
    if (m_button && m_button->Item())
        m_shortCuts.SetOpenGroup(m_button->Item()->AdisyonDetayID().toInt());
}

void ShortCutPopup::T1Click()
{
    TfrmlstStok list(true, QString(), QString(), QString(), Form());
    if (list.exec() != QDialog::Accepted)
        return;
    struct TSecilen {
        QString Barkod;
        QString StokAdi;
    };
    std::vector<TSecilen> secilenler;
    for (int row = 0; row < list.SubListCount(); ++row)
        secilenler.push_back(
            {list.SubListField(row, "BARKOD").asString(), list.SubListField(row, "STOKADI").asString()});
    std::stable_sort(secilenler.begin(), secilenler.end(), [](const TSecilen& a, const TSecilen& b) {
        return QString::localeAwareCompare(a.StokAdi, b.StokAdi) < 0;
    });
    const int menuNo = m_shortCuts.MenuNo().toInt();
    size_t next = 0;
    for (int number = 1; number <= m_shortCuts.ButtonCount() && next < secilenler.size(); ++number) {
        ShortCutButton* button = m_shortCuts.ActiveButton(number);
        if (!button)
            break;
        if (button->Item())
            continue;
        WriteShortCut({m_shortCuts.OpenGroup(), menuNo, number}, secilenler[next].Barkod, secilenler[next].StokAdi,
                      QString(), QStringLiteral("U"));
        ++next;
    }
    Reload();
}

void ShortCutPopup::A2Click() { WriteCommand(QString(), QStringLiteral("ANA MENÜ"), QStringLiteral("A")); }

void ShortCutPopup::mnuPuvenixClick()
{
    const std::optional<QString> kullanici = InputBox::Ask(
        QStringLiteral("ZENTORIA"), QStringLiteral("Lütfen Puvenix Kullanıcı Adını yada Numarasını Giriniz"),
        ReadIniValue("PUVENIX", "KULLANICIADI"), Form());
    if (!kullanici || kullanici->isEmpty())
        return;
    WriteIniValue("PUVENIX", "KULLANICIADI", *kullanici);
    const std::optional<QString> sifre
        = InputBox::Ask(QStringLiteral("ZENTORIA"), QStringLiteral("Lütfen Puvenix Şifresini Giriniz"),
                        ReadIniValue("PUVENIX", "SIFRE"), Form());
    if (!sifre || sifre->isEmpty())
        return;
    WriteIniValue("PUVENIX", "SIFRE", *sifre);
    WriteCommand(QStringLiteral("PUVENIX"), QStringLiteral("PUVENIX"), QStringLiteral("T"));
}

void ShortCutPopup::N7Click()
{
    WriteCommand(QStringLiteral("CEKMECEAC"), QStringLiteral("ÇEKMECE AÇ"), QStringLiteral("C"));
}

void ShortCutPopup::k3Click()
{
    WriteCommand(QStringLiteral("SIMGE"), QStringLiteral("SİMGE DURUMUNA KÜÇÜLT"), QStringLiteral("M"));
}

void ShortCutPopup::H1Click()
{
    WriteCommand(QStringLiteral("CARIKART"), QStringLiteral("CARIKART"), QStringLiteral("C"));
}

void ShortCutPopup::B1Click()
{
    WriteCommand(QStringLiteral("BEKLETME"), QStringLiteral("BEKLETME"), QStringLiteral("B"));
}

void ShortCutPopup::B2Click()
{
    WriteCommand(QStringLiteral("BEKLETMELISTESI"), QStringLiteral("BEKLETME LİSTESİ"), QStringLiteral("B"));
}

void ShortCutPopup::YuvarlamaKsayolu1Click()
{
    WriteCommand(QStringLiteral("YUVARLAMA"), QStringLiteral("YUVARLAMA İŞLEMİ"), QStringLiteral("Y"));
}

void ShortCutPopup::DaraAlmaKsayolu1Click()
{
    WriteCommand(QStringLiteral("DARA"), QStringLiteral("DARA"), QStringLiteral("R"));
}

void ShortCutPopup::P1Click()
{
    RestartScreenKeyboard(TKeyboardRestart::OnlyWhenRunning);
    const std::optional<QString> porsiyon = InputBox::Ask(
        QStringLiteral("Zentoria"), QStringLiteral("Lütfen Porsiyon Giriniz"), QStringLiteral("1"), Form());
    if (!porsiyon)
        return;
    Currency value;
    if (!Currency::tryParse(*porsiyon, value) || value <= Currency())
        return;
    // Written with a decimal comma: a press reads a dot as a thousands mark, "0.5" as 5.
    const QString yazilan = value.toString();
    WriteCommand(yazilan, yazilan + QStringLiteral(" X PORSIYON"), QStringLiteral("P"));
}

void ShortCutPopup::K4Click()
{
    const std::optional<QString> sayi = InputBox::Ask(
        QStringLiteral("Kelvora"), QStringLiteral("Kısayol Sayısını Giriniz (35-99)"), QString(), Form());
    if (!sayi)
        return;
    bool ok = false;
    const int count = sayi->trimmed().toInt(&ok);
    if (!ok || count < MinButtons || count > MaxButtons) {
        ShowMessageForm(QStringLiteral("Button Sayısı 35 ile 99 Arası Olmalıdır.!"), mtWarning, true);
        return;
    }
    WriteIniValue("ZENTORIA", "BUTTONSAYISI", sayi->trimmed());
    const std::optional<QString> sutun
        = InputBox::Ask(QStringLiteral("Kelvora"), QStringLiteral("Lütfen Sütun Sayısını Giriniz"), QString(), Form());
    if (sutun && sutun->trimmed().toInt() > 0)
        WriteIniValue("ZENTORIA", "SUTUNSAYISI", sutun->trimmed());
    ShowMessageForm(QStringLiteral("Uygulama Tekrar Başlatılacak"), mtOk, true);
    ExitProgram(true);
}

void ShortCutPopup::K5Click()
{
    if (!AskYesNo(QStringLiteral("Bölümdeki Kısayolları Sıralamak İstiyor musunuz?"), Form()))
        return;
    SortShortCuts(m_shortCuts.OpenGroup(), m_shortCuts.MenuNo().toInt());
    Reload();
}

void ShortCutPopup::K1Click()
{
    if (!AskYesNo(QStringLiteral("Grubu ve/veya Kısayolu Silmek İstiyor musunuz?"), Form()))
        return;
    if (!m_button || !m_button->Item())
        return;
    DeleteShortCut(m_button->Item()->AdisyonDetayID().toInt());
    Reload();
}

void ShortCutPopup::ReyonAdDeitirme1Click()
{
    RestartScreenKeyboard(TKeyboardRestart::OnlyWhenRunning);
    QTabWidget* pages = m_pages;
    const int index = pages->currentIndex();
    const std::optional<QString> ad = InputBox::Ask(
        QStringLiteral("Zentoria"), QStringLiteral("Lütfen Reyon Adını Giriniz"), pages->tabToolTip(index), Form());
    if (!ad || ad->trimmed().isEmpty())
        return;
    WriteMenuPage(index + 1, *ad, std::nullopt);
    m_shortCuts.LoadShortCutPages();
    ShowPageItems();
}

void ShortCutPopup::mnuMenuClick(int SiraNo)
{
    QTabWidget* pages = m_pages;
    ShowPageItems();
    const bool shown = m_pageItems[SiraNo - 1]->property("HelpContext").toInt() == 1;
    if (shown) {
        int visible = 0;
        for (int i = 0; i < pages->count(); ++i)
            visible += pages->isTabVisible(i) ? 1 : 0;
        if (visible <= 1)
            return;
    }
    WriteMenuPage(SiraNo, std::nullopt, !shown);
    m_shortCuts.LoadShortCutPages();
    ShowPageItems();
    m_shortCuts.ArrangeScreen();
}

void ShortCutPopup::F1Click()
{
    if (!m_fontPanel) {
        m_fontPanel = new FontPanel(Form());
        m_session.Screen().PlaceOverScreen(*m_fontPanel);
        connect(m_fontPanel, &FontPanel::ShortCutPictureSizeApplied, this,
                [this](QSize Size) { RunGuarded([&] { ApplyPictureSize(Size); }); });
    }
    QSize first;
    if (QWidget* page = m_pages ? m_pages->widget(0) : nullptr) {
        for (const ShortCutButton* button : page->findChildren<ShortCutButton*>(Qt::FindDirectChildrenOnly)) {
            if (button->Number() == 1)
                first = button->size();
        }
    }
    m_fontPanel->ShowPanel(first);
}

void ShortCutPopup::ApplyPictureSize(QSize Size)
{
    m_session.Screen().SetShortCutPictureSize(Size);
    m_shortCuts.Invalidate();
    m_shortCuts.LoadShortCuts();
}

void ShortCutPopup::LogoDblClick(const QString& FileName, QSize LogoSize)
{
    ShowMessageForm(QStringLiteral("Dosya Adı : ") + FileName + QStringLiteral(" Logo Genişlik : ")
                        + QString::number(LogoSize.width()) + QStringLiteral(" Yükseklik : ")
                        + QString::number(LogoSize.height()),
                    mtOk, true);
}
