/*
 * Builds the plan's two context menus, wires each action to its handler, and carries out the
 * set-up commands through TMasaDuzeni. Section commands find their section from pgMasa's current
 * page. Table commands act on fMenuMasasi, the label name recorded when popMasa was opened.
 * Database work runs inside Komut, so a db::EDatabaseError becomes a notification. After a change,
 * Yenile rebuilds the sections and returns to the page worked on. The layout mode is the Tag
 * property of mnuPosition, which the event filter on every label checks before it drags or
 * resizes.
 */
#include "tables/forms/MasaDuzenMenusu.h"

#include "tables/forms/KartListesi.h"
#include "tables/forms/MasaEtiketi.h"
#include "tables/forms/untMasa.h"

#include "sales/forms/widgets/InputBox.h"

#include "core/data/untIniSettings.h"
#include "core/data/untNotifier.h"
#include "platform/db/Database.h"

#include <QFileDialog>
#include <QMenu>
#include <QMouseEvent>
#include <QTabBar>

#include <algorithm>

namespace {

const QString SoruBasligi = QStringLiteral("Kelvora");
const QString BolumSeciniz = QStringLiteral("Lütfen Masa Bölümünü Seçiniz (Örn. Bahçe)");
const QString PozisyonDegistir = QStringLiteral("Masaların Boyut ve Yerini Değiştir");

// The captions are UTF-8 literals, hence fromUtf8.
QAction* Komutu(QMenu* Menu, const char* Caption) { return Menu->addAction(QString::fromUtf8(Caption)); }

}  // namespace

MasaDuzenMenusu::MasaDuzenMenusu(TfrmMasa& Form, db::TDbConnection& Connection, const TMasaPlanAyarlari& Ayarlar)
    : QObject(&Form)
    , fForm(Form)
    , fDuzeni(Connection)
    , fBolumGenisligi(Ayarlar.BolumGenisligi)
    , fBolumYuksekligi(Ayarlar.BolumYuksekligi)
    , fBolumFontSize(Ayarlar.BolumFontSize)
    , fHideSettings(Ayarlar.IsHideSettings)
{
    // The menus are built before anything uses them; with settings hidden they still exist, but no
    // page offers them.
    MenuleriKur();
    BolumBasligiUygula();
    if (fHideSettings)
        return;
    fForm.pgMasa->setContextMenuPolicy(Qt::CustomContextMenu);
    // The default-section caption is refreshed from the settings before the menu opens.
    connect(fForm.pgMasa, &QWidget::customContextMenuRequested, this, [this](const QPoint& Pos) {
        popSettingsPopup();
        popSettings->popup(fForm.pgMasa->mapToGlobal(Pos));
    });
}

void MasaDuzenMenusu::MenuleriKur()
{
    // Both menus are children of the form, so they are deleted with it.
    popSettings = new QMenu(&fForm);
    popSettings->setObjectName("popSettings");
    mnuBolumEkle = Komutu(popSettings, "Bölüm Ekle");
    B3 = Komutu(popSettings, "Bölüm Sil");
    B2 = Komutu(popSettings, "Bölüm Adını Değiştir");
    B4 = Komutu(popSettings, "Bölüm Arka Plan Resmi Yerleştir");
    B5 = Komutu(popSettings, "Bölüm Arka Plan Resmini Sil");
    mnuDefaultBolum = Komutu(popSettings, "Bölümü Varsayılan(Default) Yap");
    B7 = Komutu(popSettings, "Bölüm Başlık Genişliğini Ayarla");
    B8 = Komutu(popSettings, "Bölüm Başlık Yüksekliğini Ayarla");
    B9 = Komutu(popSettings, "Bölüm Başlık Fontunu Ayarla");
    popSettings->addSeparator();
    A2 = Komutu(popSettings, "Açık Masa ve Serbest Masaların Boyutu");
    popSettings->addSeparator();
    M1 = Komutu(popSettings, "Masa Ekle");
    mnuPosition = popSettings->addAction(PozisyonDegistir);
    // Tag 0 means the layout mode is off; KonumModu reads this property.
    mnuPosition->setProperty("Tag", 0);
    M3 = Komutu(popSettings, "Masaları Otomatik Yerleştir");
    popSettings->addSeparator();
    mnuPaketServisGizle = Komutu(popSettings, "Paket Servisi Gizle");
    mnuPaketServisGizle->setEnabled(false);
    popSettings->addSeparator();
    A1 = Komutu(popSettings, "Ayarları Gizle");

    popMasa = new QMenu(&fForm);
    popMasa->setObjectName("popMasa");
    M4 = Komutu(popMasa, "Masa Adını Değiştir");
    MenuItem1 = Komutu(popMasa, "Masa Numarasını Değiştir");
    M2 = Komutu(popMasa, "Masayı Sil");
    popMasa->addSeparator();
    mnuAktifKullaniciCikart = Komutu(popMasa, "Masadaki Aktif Kullanıcıyı Çıkart");
    mnuAktifKullaniciCikart->setEnabled(false);

    // Member-function pointers paired with their actions let one loop connect every settings
    // command.
    const std::pair<QAction*, void (MasaDuzenMenusu::*)()> komutlar[] = {
        {mnuBolumEkle, &MasaDuzenMenusu::mnuBolumEkleClick},
        {B3, &MasaDuzenMenusu::B3Click},
        {B2, &MasaDuzenMenusu::B2Click},
        {B4, &MasaDuzenMenusu::B4Click},
        {B5, &MasaDuzenMenusu::B5Click},
        {mnuDefaultBolum, &MasaDuzenMenusu::mnuDefaultBolumClick},
        {B7, &MasaDuzenMenusu::B7Click},
        {B8, &MasaDuzenMenusu::B8Click},
        {B9, &MasaDuzenMenusu::B9Click},
        {A2, &MasaDuzenMenusu::A2Click},
        {M1, &MasaDuzenMenusu::M1Click},
        {mnuPosition, &MasaDuzenMenusu::mnuPositionClick},
        {M3, &MasaDuzenMenusu::M3Click},
        {A1, &MasaDuzenMenusu::A1Click},
    };
    for (const auto& [action, handler] : komutlar)
        connect(action, &QAction::triggered, this, handler);
    const std::pair<QAction*, void (MasaDuzenMenusu::*)(const QString&)> masaKomutlari[] = {
        {M4, &MasaDuzenMenusu::M4Click},
        {MenuItem1, &MasaDuzenMenusu::MenuItem1Click},
        {M2, &MasaDuzenMenusu::M2Click},
    };
    // The handler is copied by an init-capture because a structured binding can't be captured
    // before C++20; fMenuMasasi is read when the action fires, so each run acts on the label the
    // menu was last opened on.
    for (const auto& [action, handler] : masaKomutlari)
        connect(action, &QAction::triggered, this, [this, handler = handler] { (this->*handler)(fMenuMasasi); });
}

// The tab look the till keeps ([SETTINGS] BOLUMGENISLIGI, BOLUMYUKSEKLIGI, BOLUMFONTSIZE) goes
// on the tab bar as its own sheet, as a stored size of one control does.
void MasaDuzenMenusu::BolumBasligiUygula()
{
    // Only values above 0 enter the sheet; with none set, the sheet is cleared and the tabs take
    // the style's look. Width 120 and font 14 give "QTabBar::tab { min-width: 120px; font-size:
    // 14pt; }".
    QStringList sheet;
    if (fBolumGenisligi > 0)
        sheet << QStringLiteral("min-width: %1px;").arg(fBolumGenisligi);
    if (fBolumYuksekligi > 0)
        sheet << QStringLiteral("min-height: %1px;").arg(fBolumYuksekligi);
    if (fBolumFontSize > 0)
        sheet << QStringLiteral("font-size: %1pt;").arg(fBolumFontSize);
    fForm.pgMasa->tabBar()->setStyleSheet(
        sheet.isEmpty() ? QString() : QStringLiteral("QTabBar::tab { %1 }").arg(sheet.join(u' ')));
}

void MasaDuzenMenusu::EtiketEkle(MasaEtiketi& Etiket)
{
    // The filter is installed even with settings hidden; outside the layout mode it passes every
    // event on.
    Etiket.installEventFilter(this);
    if (fHideSettings)
        return;
    Etiket.setContextMenuPolicy(Qt::CustomContextMenu);
    // The label is captured by reference; the connection has this as its context, so it goes away
    // when either the label or this object is destroyed.
    connect(&Etiket, &QWidget::customContextMenuRequested, this, [this, &Etiket](const QPoint& Pos) {
        fMenuMasasi = Etiket.objectName();
        popMasa->popup(Etiket.mapToGlobal(Pos));
    });
}

bool MasaDuzenMenusu::KonumModu() const { return mnuPosition->property("Tag").toInt() == 1; }

// Dragging moves the label with the cursor; with Shift held it resizes the label to the cursor,
// never to 20 px or less. The mouse stays with the label until it is released.
bool MasaDuzenMenusu::eventFilter(QObject* watched, QEvent* event)
{
    // Events of anything but a table label, or events outside the layout mode, go on to the base
    // filter.
    auto* etiket = qobject_cast<MasaEtiketi*>(watched);
    if (!etiket || !KonumModu())
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // Only the left button starts a drag; other presses reach the label as usual.
        if (mouse->button() != Qt::LeftButton)
            return QObject::eventFilter(watched, event);
        inReposition = true;
        // Grabbing the mouse keeps moves coming to this label even when the cursor leaves it.
        etiket->grabMouse();
        // Global coordinates are used because the label moves during the drag, and local ones
        // would shift with it.
        oldPos = mouse->globalPosition().toPoint();
        return true;
    }
    case QEvent::MouseMove: {
        // Moves without a left press are swallowed rather than passed to the label.
        if (!inReposition)
            return true;
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->modifiers().testFlag(Qt::ShiftModifier)) {
            etiket->setCursor(Qt::SizeFDiagCursor);
            // SurukBoyutu takes the current size and the cursor's position within the label.
            etiket->resize(SurukBoyutu(etiket->size(), mouse->position().toPoint()));
        } else {
            etiket->setCursor(Qt::SizeAllCursor);
            const QPoint yeni = mouse->globalPosition().toPoint();
            // The label moves by the cursor's step since the last event: going from (100,100) to
            // (110,95) moves it 10 right and 5 up.
            etiket->move(etiket->pos() + yeni - oldPos);
            oldPos = yeni;
        }
        return true;
    }
    case QEvent::MouseButtonRelease:
        if (inReposition) {
            etiket->unsetCursor();
            etiket->releaseMouse();
            inReposition = false;
        }
        // A release is always swallowed in the layout mode, so no click reaches the table there.
        return true;
    // Double clicks are swallowed too, so the label gets no mouse action of its own while the mode
    // is on.
    case QEvent::MouseButtonDblClick: return true;
    default: return QObject::eventFilter(watched, event);
    }
}

void MasaDuzenMenusu::Komut(const std::function<void()>& Work)
{
    // Only database errors are caught; any other exception leaves Komut.
    try {
        Work();
    } catch (const db::EDatabaseError& e) {
        NotifyError(e.message());
    }
}

// The plan reads its sections again and shows the page of the section worked on.
void MasaDuzenMenusu::Yenile(int BolumID)
{
    // BolumleriYenile rebuilds the pages, so page indexes are read after it; an ID no longer
    // present leaves whatever page the rebuild shows.
    fForm.BolumleriYenile();
    for (const TBolumSayfasi& bolum : fForm.Plan().Bolumler()) {
        if (bolum.Bolum.ID == BolumID)
            fForm.pgMasa->setCurrentIndex(bolum.PageIndex);
    }
}

std::optional<TBolumSayfasi> MasaDuzenMenusu::SeciliBolum(bool Uyar)
{
    const int index = fForm.pgMasa->currentIndex();
    // Only pages whose object name starts with tbsMasa are section pages; the section is then
    // found by its page index.
    if (fForm.pgMasa->currentWidget() && fForm.pgMasa->currentWidget()->objectName().startsWith("tbsMasa")) {
        for (const TBolumSayfasi& bolum : fForm.Plan().Bolumler()) {
            if (bolum.PageIndex == index)
                return bolum;
        }
    }
    if (Uyar)
        Reddet(BolumSeciniz);
    return std::nullopt;
}

std::optional<TBolumSayfasi> MasaDuzenMenusu::MasaninBolumu(const QString& ButtonName) const
{
    for (const TBolumSayfasi& bolum : fForm.Plan().Bolumler()) {
        // A table's section is the first one whose Masalar list holds its button name.
        if (std::find(bolum.Masalar.begin(), bolum.Masalar.end(), ButtonName) != bolum.Masalar.end())
            return bolum;
    }
    return std::nullopt;
}

std::optional<QString> MasaDuzenMenusu::Sor(const QString& Soru, const QString& Deger)
{
    return InputBox::Ask(SoruBasligi, Soru, Deger, &fForm);
}

std::optional<int> MasaDuzenMenusu::SayiSor(const QString& Soru, const QString& Deger)
{
    const std::optional<QString> cevap = Sor(Soru, Deger);
    // A cancel counts as 0; any result of 0 or below gives none.
    const int sayi = cevap ? SifirdanFarkliSayi(*cevap) : 0;
    return sayi > 0 ? std::optional<int>(sayi) : std::nullopt;
}

bool MasaDuzenMenusu::Onay(const QString& Soru)
{
    // Only a result of 1 counts as yes.
    return fForm.ShowMyQuestionDialog(Soru, QStringLiteral("Evet"), QStringLiteral("Hayır")) == 1;
}

void MasaDuzenMenusu::Reddet(const QString& Mesaj) { fForm.ShowMyOkDialog(Mesaj); }

bool MasaDuzenMenusu::EngelVar(TMasaEngeli Engel, const char* Rezervasyon, const char* Adisyon)
{
    // Any obstacle other than Rezervasyon shows the Adisyon message.
    if (Engel == TMasaEngeli::Yok)
        return false;
    Reddet(QString::fromUtf8(Engel == TMasaEngeli::Rezervasyon ? Rezervasyon : Adisyon));
    return true;
}

void MasaDuzenMenusu::popSettingsPopup()
{
    // A set DEFAULTBOLUM offers its removal, and a blank one offers setting it;
    // mnuDefaultBolumClick toggles the same value.
    mnuDefaultBolum->setText(ReadIniValue("SETTINGS", "DEFAULTBOLUM").trimmed().isEmpty()
                                 ? QStringLiteral("Bölümü Varsayılan(Default) Yap")
                                 : QStringLiteral("Varsayılan(Default) Bölümü Kaldır"));
}

void MasaDuzenMenusu::mnuBolumEkleClick()
{
    const std::optional<QString> cevap = Sor(QStringLiteral("Lütfen Bölüm Adını Giriniz"), QString());
    // Blank names are dropped, and the name is stored trimmed.
    if (!cevap || cevap->trimmed().isEmpty())
        return;
    // SaveBolum is called with ID 0 and no picture; the ID it returns is the section Yenile then
    // shows.
    Komut([&] { Yenile(fDuzeni.SaveBolum(0, cevap->trimmed(), QString())); });
}

void MasaDuzenMenusu::B3Click()
{
    Komut([this] {
        const std::optional<TBolumSayfasi> bolum = SeciliBolum(true);
        if (!bolum)
            return;
        const char* rezervasyon = "Rezervasyon Tanımlı Bölüm Silinemez.!";
        const char* adisyon = "Adisyon Tanımlı Bölüm Silinemez.!";
        // Reservations or bills on the section refuse the delete before any question is asked.
        if (EngelVar(fDuzeni.BolumEngeli(bolum->Bolum.ID), rezervasyon, adisyon))
            return;
        if (!Onay(bolum->Bolum.BolumAdi + QStringLiteral(" Bölümünü Silmek İstiyor musunuz?")))
            return;
        // A failed delete checks the obstacles again to choose the message; when none is found,
        // the bill message is shown.
        if (!fDuzeni.DeleteBolum(bolum->Bolum.ID)) {
            if (!EngelVar(fDuzeni.BolumEngeli(bolum->Bolum.ID), rezervasyon, adisyon))
                Reddet(QString::fromUtf8(adisyon));
            return;
        }
        // There is no page to return to, so only the sections are read again.
        fForm.BolumleriYenile();
    });
}

void MasaDuzenMenusu::B2Click()
{
    Komut([this] {
        const std::optional<TBolumSayfasi> bolum = SeciliBolum(true);
        if (!bolum)
            return;
        // A true IsExistsBolumMasaAdisyon refuses the rename before the name is asked.
        if (fDuzeni.IsExistsBolumMasaAdisyon(bolum->Bolum.ID)) {
            Reddet(QStringLiteral("Adisyon Tanımlı Bölüm Adı Değiştirilemez.!"));
            return;
        }
        // The current name is the box's default answer.
        const std::optional<QString> cevap = Sor(QStringLiteral("Lütfen Bölüm Adını Giriniz"), bolum->Bolum.BolumAdi);
        if (!cevap || cevap->trimmed().isEmpty())
            return;
        fDuzeni.SaveBolum(bolum->Bolum.ID, cevap->trimmed(), QStringLiteral("NULL"));
        Yenile(bolum->Bolum.ID);
    });
}

// Qt reads the picture; the kinds offered are those it can show.
void MasaDuzenMenusu::B4Click()
{
    // The section is checked before the file dialog, so a fixed page is refused at once.
    if (!SeciliBolum(true))
        return;
    const QString dosya = QFileDialog::getOpenFileName(
        &fForm, QString(), QString(), QStringLiteral("Resimler (*.png *.gif *.jpg *.jpeg *.bmp *.tif *.tiff *.ico)"));
    if (!dosya.isEmpty())
        ResimYerlestir(dosya);
}

void MasaDuzenMenusu::ResimYerlestir(const QString& Dosya)
{
    Komut([&] {
        const std::optional<TBolumSayfasi> bolum = SeciliBolum(true);
        if (!bolum)
            return;
        fDuzeni.SaveBolum(bolum->Bolum.ID, QStringLiteral("NULL"), Dosya);
        Yenile(bolum->Bolum.ID);
    });
}

// Removing the picture places an empty one, with the same section check.
void MasaDuzenMenusu::B5Click() { ResimYerlestir(QString()); }

void MasaDuzenMenusu::mnuDefaultBolumClick()
{
    const bool varsayilanVar = !ReadIniValue("SETTINGS", "DEFAULTBOLUM").trimmed().isEmpty();
    // The stored value is the page index, not the section ID; a second press blanks it.
    WriteIniValue("SETTINGS", "DEFAULTBOLUM",
                  varsayilanVar ? QString() : QString::number(fForm.pgMasa->currentIndex()));
}

// Deger is the member the caller names, so one routine serves width, height and font size; a
// cancel or a number below 1 changes nothing.
void MasaDuzenMenusu::TabAyari(const QString& Soru, int Mevcut, const char* Key, int& Deger)
{
    const std::optional<int> sayi = SayiSor(Soru, QString::number(Mevcut));
    if (!sayi)
        return;
    Deger = *sayi;
    // The new value is stored under [SETTINGS] and applied at once.
    WriteIniValue("SETTINGS", QString::fromLatin1(Key), QString::number(Deger));
    BolumBasligiUygula();
}

void MasaDuzenMenusu::B7Click()
{
    const QTabBar* tabBar = fForm.pgMasa->tabBar();
    // With no width stored, the box offers the current tab's width.
    TabAyari(QStringLiteral("Lütfen Bölüm Genişliğini Giriniz"),
             fBolumGenisligi > 0 ? fBolumGenisligi : tabBar->tabRect(tabBar->currentIndex()).width(), "BOLUMGENISLIGI",
             fBolumGenisligi);
}

void MasaDuzenMenusu::B8Click()
{
    const QTabBar* tabBar = fForm.pgMasa->tabBar();
    TabAyari(QStringLiteral("Lütfen Bölüm Yüksekliğini Giriniz"),
             fBolumYuksekligi > 0 ? fBolumYuksekligi : tabBar->tabRect(tabBar->currentIndex()).height(),
             "BOLUMYUKSEKLIGI", fBolumYuksekligi);
}

void MasaDuzenMenusu::B9Click()
{
    // With no size stored, the tab bar's font point size is offered.
    TabAyari(QStringLiteral("Bölüm Font Yüksekliğini Giriniz"),
             fBolumFontSize > 0 ? fBolumFontSize : fForm.pgMasa->tabBar()->font().pointSize(), "BOLUMFONTSIZE",
             fBolumFontSize);
}

// The open and the free tables' cards: their width and their text size, both grids alike.
void MasaDuzenMenusu::A2Click()
{
    // Both grids take the open grid's width and font size; the free grid's own values are never
    // offered.
    KartListesi* acik = fForm.grdAcikMasalar;
    KartListesi* bos = fForm.grdBosMasa;
    if (const std::optional<QString> genislik
        = Sor(QStringLiteral("Masa Genişliğini Giriniz"), QString::number(acik->KartBoyutu().width()));
        genislik && !genislik->isEmpty()) {
        // The answer is stored as typed, before it is checked; only a nonzero number resizes the
        // grids, and card height stays as it was.
        WriteIniValue("SETTINGS", "ACIKMASAWIDTH", *genislik);
        if (const int deger = SifirdanFarkliSayi(*genislik); deger != 0) {
            acik->SetKartBoyutu(QSize(deger, acik->KartBoyutu().height()));
            bos->SetKartBoyutu(QSize(deger, bos->KartBoyutu().height()));
        }
    }
    if (const std::optional<QString> font
        = Sor(QStringLiteral("Masa Font Büyüklüğünü Giriniz"), QString::number(acik->KartFontSize()));
        font && !font->isEmpty()) {
        WriteIniValue("SETTINGS", "ACIKMASAFONTSIZE", *font);
        if (const int deger = SifirdanFarkliSayi(*font); deger != 0) {
            acik->SetKartFontSize(deger);
            bos->SetKartFontSize(deger);
        }
    }
    // Both grids are filled again at the new size.
    fForm.RefreshAcikMasaList();
    fForm.RefreshBosMasaList();
}

void MasaDuzenMenusu::M1Click()
{
    Komut([this] {
        QWidget* page = fForm.pgMasa->currentWidget();
        // No page, or one of the four fixed pages, is refused with the section message.
        if (!page
            || QList<QWidget*> {fForm.tbsAcikMasa, fForm.tbsPaket, fForm.tbsBosMasa, fForm.tbsOnlineSiparis}.contains(
                page)) {
            Reddet(BolumSeciniz);
            return;
        }
        // The section ID is read from the page's Tag property before the obstacle check.
        const int bolumID = page->property("Tag").toInt();
        const char* rezervasyon = "Rezervasyon Tanımlı Bölüme Masa Eklenemez.!";
        const char* adisyon = "Adisyon Tanımlı Bölüme Masa Eklenemez.!";
        if (EngelVar(fDuzeni.BolumEngeli(bolumID), rezervasyon, adisyon))
            return;
        const std::optional<TBolumSayfasi> bolum = SeciliBolum(false);
        // A Tag of 0 or less, or a current page that the plan doesn't list, is refused with a
        // request to select the section again.
        if (bolumID <= 0 || !bolum) {
            Reddet(QStringLiteral("Lütfen Bölümü Tekrar Seçiniz.!"));
            return;
        }
        if (!Onay(QStringLiteral("Bölümdeki Masalar Silinecek ve Tekrar Oluşacaktır. Devam Etmek İstiyor musunuz?")))
            return;
        const std::optional<int> sayi = SayiSor(QStringLiteral("Lütfen Masa Sayısını Giriniz"), QString());
        // Each question is asked only after the one before gave a number, so a cancel anywhere
        // stops before the database is touched.
        const std::optional<int> koridor
            = sayi ? SayiSor(QStringLiteral("Lütfen Koridor Sayısını Giriniz"), QString()) : std::nullopt;
        const std::optional<int> baslangic
            = koridor ? SayiSor(QStringLiteral("Lütfen Masa Başlangıç Numarasını Giriniz"), QString()) : std::nullopt;
        if (!baslangic)
            return;
        // The page size is passed for the generated layout; a failed create shows the obstacle
        // found, or else the bill message.
        if (!fDuzeni.CreateBolumMasalari(bolumID, bolum->Bolum.BolumAdi, page->size(), *sayi, *koridor, *baslangic)) {
            if (!EngelVar(fDuzeni.BolumEngeli(bolumID), rezervasyon, adisyon))
                Reddet(QString::fromUtf8(adisyon));
            return;
        }
        Yenile(bolumID);
    });
}

// The first press lets the tables be dragged; the second keeps every section table's place
// on this terminal. Places dragged are lost when the plan closes before the second press.
void MasaDuzenMenusu::mnuPositionClick()
{
    // First press: Tag becomes 1 and the labels are laid out for dragging; nothing is saved yet.
    if (!KonumModu()) {
        mnuPosition->setProperty("Tag", 1);
        mnuPosition->setText(QStringLiteral("Masaların Boyut ve Yerlerini Sabitle"));
        EtiketleriYerlestir();
        return;
    }
    Komut([this] {
        for (const TBolumSayfasi& bolum : fForm.Plan().Bolumler()) {
            // Fixed pages are skipped, so only section tables are saved.
            if (!fForm.pgMasa->widget(bolum.PageIndex)->objectName().startsWith("tbsMasa"))
                continue;
            for (const QString& name : bolum.Masalar) {
                MasaEtiketi* etiket = fForm.Etiket(name);
                TMasaDurumu* durum = fForm.Plan().Masa(name);
                // A name without a label or without a state is skipped.
                if (!etiket || !durum)
                    continue;
                durum->Masa.SetLeft(etiket->x());
                durum->Masa.SetTop(etiket->y());
                durum->Masa.SetHeight(etiket->height());
                durum->Masa.SetWidth(etiket->width());
                // Each label's current geometry is copied into the table's state before it is
                // saved.
                fDuzeni.SaveMasa(durum->Masa, bolum.Bolum.ID, true);
            }
        }
    });
    // The mode is switched off even after a database error, as Komut catches it.
    mnuPosition->setProperty("Tag", 0);
    mnuPosition->setText(QStringLiteral("Masaların Boyut ve Yerlerini Değiştir"));
    EtiketleriYerlestir();
}

// The tables move and are saved at their stored size in the layout mode and grow with the page
// out of it.
void MasaDuzenMenusu::EtiketleriYerlestir()
{
    for (int i = 0; i < fForm.pgMasa->count(); ++i) {
        // Each section page lays its labels out again for the new mode.
        if (QWidget* page = fForm.pgMasa->widget(i); page->objectName().startsWith(QLatin1String("tbsMasa")))
            fForm.EtiketleriYerlestir(*page);
    }
}

void MasaDuzenMenusu::M3Click()
{
    Komut([this] {
        const std::optional<TBolumSayfasi> bolum = SeciliBolum(true);
        if (!bolum)
            return;
        if (!Onay(QStringLiteral("Bölümdeki Masalar Otomatik Yerleştirilecektir. Devam Etmek İstiyor musunuz?")))
            return;
        const std::optional<int> koridor = SayiSor(QStringLiteral("Lütfen Koridor Sayısını Giriniz"), QString());
        if (!koridor)
            return;
        // The tables are arranged by the shown page's size and the corridor count.
        fDuzeni.AutoArrangeMasalar(bolum->Bolum.ID, fForm.pgMasa->currentWidget()->size(), *koridor);
        Yenile(bolum->Bolum.ID);
    });
}

// For good on this terminal: nothing in the plan offers the menus again.
void MasaDuzenMenusu::A1Click()
{
    WriteIniValue("SETTINGS", "ISHIDESETTINGS", QStringLiteral("1"));
    // With fHideSettings set, EtiketEkle gives no menu to labels made later.
    fHideSettings = true;
    fForm.pgMasa->setContextMenuPolicy(Qt::DefaultContextMenu);
    // Labels already made lose their menu request too.
    for (MasaEtiketi* etiket : fForm.pgMasa->findChildren<MasaEtiketi*>())
        etiket->setContextMenuPolicy(Qt::DefaultContextMenu);
}

void MasaDuzenMenusu::M4Click(const QString& ButtonName)
{
    Komut([&] {
        // The table's obstacles are checked before the box is shown.
        const TMasaDurumu* durum = fForm.Plan().Masa(ButtonName);
        const std::optional<TBolumSayfasi> bolum = MasaninBolumu(ButtonName);
        if (!durum || !bolum
            || EngelVar(fDuzeni.MasaEngeli(durum->Masa.ID()), "Rezervasyon Tanımlı Masa Adı Değiştirilemez.!",
                        "Adisyon Tanımlı Masa Adı Değiştirilemez.!"))
            return;
        const std::optional<QString> cevap = Sor(QStringLiteral("Lütfen Masa Adını Giriniz"), QString());
        const QString ad = cevap ? cevap->trimmed() : QString();
        // An empty answer, or the name the table already has, changes nothing.
        if (ad.isEmpty() || ad == durum->Masa.MasaAdi())
            return;
        // Names must be unique only within the table's own section.
        for (const QString& name : bolum->Masalar) {
            if (fForm.Plan().Masa(name)->Masa.MasaAdi() == ad) {
                Reddet(QStringLiteral("Girmiş Olduğunuz Masa Adı Başka Bir Masada Kullanılmış.!"));
                return;
            }
        }
        TMasa masa = durum->Masa;
        masa.SetMasaAdi(ad);
        // MasaGuncelle reports an obstacle the same way; on success, the section is shown again.
        if (EngelVar(fDuzeni.MasaGuncelle(masa, bolum->Bolum.ID), "Rezervasyon Tanımlı Masa Adı Değiştirilemez.!",
                     "Adisyon Tanımlı Masa Adı Değiştirilemez.!"))
            return;
        Yenile(bolum->Bolum.ID);
    });
}

void MasaDuzenMenusu::MenuItem1Click(const QString& ButtonName)
{
    const char* rezervasyon = "Rezervasyon Tanımlı Masa Numarası Değiştirilemez.!";
    const char* adisyon = "Adisyon Tanımlı Masa Numarası Değiştirilemez.!";
    Komut([&] {
        const TMasaDurumu* durum = fForm.Plan().Masa(ButtonName);
        const std::optional<TBolumSayfasi> bolum = MasaninBolumu(ButtonName);
        if (!durum || !bolum || EngelVar(fDuzeni.MasaEngeli(durum->Masa.ID()), rezervasyon, adisyon))
            return;
        const std::optional<QString> cevap = Sor(QStringLiteral("Lütfen Masa Numarasını Giriniz"), QString());
        // YeniMasaNo turns the answer into the new number against the current one; none stops
        // here.
        const std::optional<int> no = cevap ? YeniMasaNo(*cevap, durum->Masa.MasaNo()) : std::nullopt;
        if (!no)
            return;
        for (const QString& name : bolum->Masalar) {
            if (fForm.Plan().Masa(name)->Masa.MasaNo() == *no) {
                Reddet(QStringLiteral("Girmiş Olduğunuz Numara Başka Bir Masada Kullanılmış.!"));
                return;
            }
        }
        // A new number also renames the table to the section name and the number (Bahçe and 7 give
        // "Bahçe 7") and gives it a new button name.
        TMasa masa = durum->Masa;
        masa.SetMasaNo(*no);
        masa.SetMasaAdi(bolum->Bolum.BolumAdi + QLatin1Char(' ') + QString::number(*no));
        masa.SetButtonName(MasaButtonName(*no, bolum->Bolum.ID));
        if (EngelVar(fDuzeni.MasaGuncelle(masa, bolum->Bolum.ID), rezervasyon, adisyon))
            return;
        Yenile(bolum->Bolum.ID);
    });
}

void MasaDuzenMenusu::M2Click(const QString& ButtonName)
{
    const char* rezervasyon = "Rezervasyon Tanımlı Masa Silinemez.!";
    const char* adisyon = "Adisyon Tanımlı Masa Silinemez.!";
    Komut([&] {
        const TMasaDurumu* durum = fForm.Plan().Masa(ButtonName);
        const std::optional<TBolumSayfasi> bolum = MasaninBolumu(ButtonName);
        // Deletion has its own obstacle check, MasaSilmeEngeli, which is asked before confirming;
        // MasaSil's result is checked again afterwards.
        if (!durum || !bolum || EngelVar(fDuzeni.MasaSilmeEngeli(durum->Masa.ID()), rezervasyon, adisyon))
            return;
        if (!Onay(QStringLiteral("Masayı Silmek İstiyor musunuz?")))
            return;
        if (EngelVar(fDuzeni.MasaSil(durum->Masa.ID()), rezervasyon, adisyon))
            return;
        Yenile(bolum->Bolum.ID);
    });
}
