/*
 * Runs the table plan window: section pages of table labels drawn from the plan model, card lists
 * of open bills and free tables, a dashboard grid, and an action panel for the touched table.
 * Touches pass through MasaClick or MasaDblClick, which select the table and either finish a
 * pending multi-step command or open a bill, add items or take payment. Teslim ends those paths by
 * storing the chosen bill in fSecim and closing the dialog with Accepted; the caller reads fSecim
 * and fSonuc. A repeating timer re-reads the plan unless a dialog or the panel is up, tracked
 * through fIsDialogOpen, and database errors from each command are reported by Komut instead of
 * propagating.
 */
#include "tables/forms/untMasa.h"

#include "tables/forms/KartListesi.h"
#include "tables/forms/MasaDuzenMenusu.h"
#include "tables/forms/MasaEtiketi.h"
#include "tables/forms/MasaIslemleri.h"
#include "tables/forms/MasaKomutlari.h"
#include "tables/forms/PaketSayfasi.h"
#include "tables/forms/untParcaliTahsilat.h"
#include "tables/forms/untUrunTransfer.h"
#include "tables/forms/untlstAcikAdisyon.h"
#include "tables/model/MasaDuzeni.h"
#include "tables/model/ParcaliHedef.h"
#include "tables/model/ParcaliTahsilat.h"

#include "sales/forms/widgets/MessageDialog.h"
#include "sales/model/tablebill/AdisyonData.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "core/data/untNotifier.h"
#include "core/data/untYetki.h"
#include "core/dialogs/untAciklama.h"
#include "core/dialogs/untKasiyerPassword.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/dialogs/untMasaAcma.h"
#include "core/dialogs/untMessage.h"
#include "core/system/untProcessHelpers.h"
#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"
#include "platform/db/Database.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QFile>
#include <QGuiApplication>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QScreen>
#include <QStandardItemModel>
#include <QTimer>

#include <algorithm>

namespace {

// Matches when the search text is empty, so an empty field shows every card; only the searched
// text is trimmed, and both sides are upper-cased with Turkish rules so "i" finds "İ".
bool Iceriyor(const QString& Metin, const QString& Aranan)
{
    return Aranan.isEmpty() || TurkishUpper(Metin).contains(TurkishUpper(Aranan.trimmed()));
}

// The dashboard row's look by its kind: the open bills, the closed ones, the totals.
void DashboardSatiriniBoya(const QList<QStandardItem*>& Satir, const QString& Tur)
{
    // Closed-bill rows get the larger 18 pt font and their own colour, open-bill rows another
    // colour at 12 pt, and any other kind (the totals) keeps the default colour in bold.
    QFont font(QStringLiteral("Calibri"));
    unsigned renk = 0xDBDBDB;
    font.setPointSize(Tur == QLatin1String("KAPALI") ? 18 : 12);
    if (Tur == QLatin1String("ACIK"))
        renk = 0xFFA8D3;
    else if (Tur == QLatin1String("KAPALI"))
        renk = 0xFF8080;
    else
        font.setBold(true);
    for (QStandardItem* item : Satir) {
        item->setBackground(TillRengi(renk));
        item->setFont(font);
    }
}

// The focus went to another control of the plan, not to a window over it.
bool LeftForAnotherControl(const QFocusEvent& Event)
{
    // Activating another window or opening a popup also moves focus; those two reasons keep the
    // keyboard up.
    return Event.reason() != Qt::ActiveWindowFocusReason && Event.reason() != Qt::PopupFocusReason;
}

}  // namespace

// The order matters: fDuzen must exist before Komut builds the labels, because CreateEtiketler
// registers each with it, and fKomutlar must exist before fPaket, which takes its printer.
TfrmMasa::TfrmMasa(const TMasaPlanBaglami& Baglam, QWidget* parent)
    : QDialog(parent)
    , fConnection(*Baglam.Connection)
    , fKasiyer(Baglam.Kasiyer)
    , fAyarlar(Baglam.Ayarlar)
    , fPlan(*Baglam.Connection, Baglam.Ayarlar, 1)
    , fDashboard(new QStandardItemModel(this))
    , fIslemler(std::make_unique<TMasaIslemleri>(*this))
    , fIsParcaliTahsilat(Baglam.IsParcaliTahsilat)
    , fParcaliTahsilatButtonName(Baglam.ParcaliTahsilatButtonName)
{
    setupUi(this);
    setObjectName("frmMasa");
    // Fills the available area of the primary screen; with no screen the designed geometry stays.
    if (const QScreen* ekran = QGuiApplication::primaryScreen())
        setGeometry(ekran->availableGeometry());
    pnlMenu->hide();
    btnMasaAc->setVisible(fAyarlar.ManuelAdisyon);
    btnSiparis->hide();
    SetTouchRole(btnClose, TouchRole::Cancel);
    SetTouchRole(btnNewAdisyon1, TouchRole::Ok);
    SetTouchRole(btnCancel1, TouchRole::Cancel);

    grdAcikMasalar = new KartListesi(true, tbsAcikMasa);
    grdAcikMasalar->setObjectName("grdAcikMasalar");
    layAcikMasa->insertWidget(0, grdAcikMasalar, 1);
    grdBosMasa = new KartListesi(true, tbsBosMasa);
    grdBosMasa->setObjectName("grdBosMasa");
    grdBosMasa->SetKartBoyutu(QSize(300, 110));
    layBosMasa->insertWidget(0, grdBosMasa, 1);
    // A stored width or font size of 0 keeps the card list's own value; the width replaces only
    // the card width, the height stays.
    if (fAyarlar.AcikMasaWidth != 0) {
        grdAcikMasalar->SetKartBoyutu(QSize(fAyarlar.AcikMasaWidth, grdAcikMasalar->KartBoyutu().height()));
        grdBosMasa->SetKartBoyutu(QSize(fAyarlar.AcikMasaWidth, grdBosMasa->KartBoyutu().height()));
    }
    if (fAyarlar.AcikMasaFontSize != 0) {
        grdAcikMasalar->SetKartFontSize(fAyarlar.AcikMasaFontSize);
        grdBosMasa->SetKartFontSize(fAyarlar.AcikMasaFontSize);
    }
    grdDashMasa->setModel(fDashboard);
    grdDashMasa->horizontalHeader()->setMinimumHeight(70);
    grdDashMasa->verticalHeader()->hide();
    // Without the DASBRD permission the dashboard tab is hidden, which also makes RefreshDashboard
    // return at once.
    if (!YetkiKontrol(QStringLiteral("DASBRD"), false))
        pgMasa->setTabVisible(pgMasa->indexOf(tbsDashBoard), false);
    fDuzen = new MasaDuzenMenusu(*this, fConnection, fAyarlar);

    // Both dialogs answer 1 for their first button; MyDialog answers 2 for "Hayır", which
    // ShowMyQuestionDialog callers compare against.
    MyOKDialog
        = new MessageDialog("MyOKDialog", {QStringLiteral("  .          T A M A M          ."), 1}, std::nullopt, this);
    MyDialog = new MessageDialog("MyDialog", {QStringLiteral("Evet"), 1}, MessageDialog::Answer {"Hayır", 2}, this);

    // The refresh repeats every 10 s; the bring-to-front timer fires once, 5 s after each show,
    // and then starts the 300 ms split timer when the previous plan left a split to go on.
    tmrRefresh = new QTimer(this);
    tmrRefresh->setInterval(10000);
    tmrBringToFront = new QTimer(this);
    tmrBringToFront->setInterval(5000);
    tmrBringToFront->setSingleShot(true);
    tmrParcali = new QTimer(this);
    tmrParcali->setInterval(300);
    tmrParcali->setSingleShot(true);
    connect(tmrRefresh, &QTimer::timeout, this, &TfrmMasa::tmrRefreshTimer);
    connect(tmrBringToFront, &QTimer::timeout, this, [this] {
        // Not raised while one of the plan's dialogs is up, so it never covers that dialog.
        if (!fIsDialogOpen)
            BringToFront(*this);
        if (fIsParcaliTahsilat && !fParcaliTahsilatButtonName.isEmpty())
            tmrParcali->start();
    });
    connect(tmrParcali, &QTimer::timeout, this, &TfrmMasa::tmrParcaliTimer);

    connect(btnNewAdisyon1, &QPushButton::clicked, this, &TfrmMasa::btnNewAdisyon1Click);
    connect(btnAdd1, &QPushButton::clicked, this, &TfrmMasa::btnAdd1Click);
    connect(btnHesap1, &QPushButton::clicked, this, &TfrmMasa::btnHesap1Click);
    connect(btnCancel1, &QPushButton::clicked, this, &TfrmMasa::btnCancel1Click);
    connect(btnMasaAc, &QPushButton::clicked, this, &TfrmMasa::btnMasaAcClick);
    connect(btnParcaliHesap1, &QPushButton::clicked, this, &TfrmMasa::btnParcali1Click);
    connect(btnUrunTransfer1, &QPushButton::clicked, this, &TfrmMasa::btnTransfer1Click);
    connect(btnIptal1, &QPushButton::clicked, this, [this] { fIslemler->btnAdisyonDel1Click(); });
    connect(btnBirlestir1, &QPushButton::clicked, this, [this] { fIslemler->btnAdisyonBirlestirClick(); });
    connect(btnMasaTransfer1, &QPushButton::clicked, this, [this] { fIslemler->btnDegistir1Click(); });
    connect(btnAdisyonDurumu1, &QPushButton::clicked, this, [this] { fIslemler->btnAdisyonDurumu1Click(); });
    connect(btnRezervasyon, &QPushButton::clicked, this, [this] { fIslemler->btnRezervasyon1Click(); });
    connect(btnClose, &QPushButton::clicked, this, &TfrmMasa::btnCloseClick);
    connect(btnHideClose, &QPushButton::clicked, this, &TfrmMasa::btnHideCloseClick);
    connect(grdAcikMasalar, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& Index) { AcikMasaCardClick(Index.row()); });
    connect(grdAcikMasalar, &QAbstractItemView::doubleClicked, this,
            [this](const QModelIndex& Index) { AcikMasaCardDblClick(Index.row()); });
    connect(grdBosMasa, &QAbstractItemView::clicked, this,
            [this](const QModelIndex& Index) { BosMasaCardClick(Index.row()); });
    connect(edtMasaAdi, &QLineEdit::textChanged, this, &TfrmMasa::RefreshAcikMasaList);
    connect(edtMasaAdiBos, &QLineEdit::textChanged, this, &TfrmMasa::RefreshBosMasaList);
    connect(btnPrevious, &QPushButton::clicked, grdAcikMasalar, &KartListesi::SayfaGeri);
    connect(btnNext, &QPushButton::clicked, grdAcikMasalar, &KartListesi::SayfaIleri);
    connect(btnPreviousBos, &QPushButton::clicked, grdBosMasa, &KartListesi::SayfaGeri);
    connect(btnNextBos, &QPushButton::clicked, grdBosMasa, &KartListesi::SayfaIleri);
    edtMasaAdi->installEventFilter(this);
    edtMasaAdiBos->installEventFilter(this);

    // A database error while reading the plan is reported and the window still opens, with
    // whatever pages were made before the error.
    Komut([this] {
        CreateMasalar();
        RefreshMasalar();
        RefreshDashboard();
    });
    // IlkSayfa picks the start tab from the page count and the configured default and last active
    // sections.
    pgMasa->setCurrentIndex(TMasaPlani::IlkSayfa(pgMasa->count(), fAyarlar.DefaultBolum, fAyarlar.AktifBolum));
    fKomutlar = std::make_unique<MasaKomutlari>(*this, Baglam.Output);
    fPaket = new PaketSayfasi(*this, &fKomutlar->Yazdirma().Printer());
    fPaket->CheckSms();
    tmrRefresh->start();
    fDuzen->mnuPaketServisGizle->setEnabled(true);
    fDuzen->mnuPaketServisGizle->setText(PaketServisMenuCaption());
    connect(fDuzen->mnuPaketServisGizle, &QAction::triggered, this,
            [this] { fDuzen->mnuPaketServisGizle->setText(mnuHidePaketServisClick()); });
    fDuzen->mnuAktifKullaniciCikart->setEnabled(true);
    connect(fDuzen->mnuAktifKullaniciCikart, &QAction::triggered, this,
            [this] { fKomutlar->M5Click(fDuzen->MenuMasasi()); });
}

// Defaulted here so the unique_ptr members are destroyed where their types are complete.
TfrmMasa::~TfrmMasa() = default;

MasaEtiketi* TfrmMasa::Etiket(const QString& ButtonName) const
{
    const auto it = fEtiketler.find(ButtonName);
    // nullptr for a button name with no label, so callers test the result.
    return it == fEtiketler.end() ? nullptr : it->second;
}

// Section pages stand after the open tables, in the sections' order; the section of the tables
// opened by hand has no tab.
void TfrmMasa::CreateMasalar()
{
    // The plan's sections are rebuilt before their pages are made, so each page index comes from
    // the model.
    fPlan.CreateBolumler();
    for (const TBolumSayfasi& bolum : fPlan.Bolumler())
        CreateSayfa(bolum);
}

void TfrmMasa::CreateSayfa(const TBolumSayfasi& Bolum)
{
    auto* page = new QWidget;
    page->setObjectName(QStringLiteral("tbsMasa%1").arg(Bolum.PageIndex));
    // The section's ID rides on the page as property "Tag"; the background picture is added only
    // when its file exists, otherwise the page stays empty behind its labels.
    page->setProperty("Tag", Bolum.Bolum.ID);
    if (!Bolum.Bolum.Resim.isEmpty() && QFile::exists(Bolum.Bolum.Resim)) {
        auto* resim = new QLabel(page);
        resim->setObjectName(QStringLiteral("ImgBack%1").arg(Bolum.PageIndex));
        resim->setPixmap(QPixmap(Bolum.Bolum.Resim));
        resim->setScaledContents(true);
        auto* layout = new QVBoxLayout(page);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(resim);
    }
    // Spaces become line breaks so long section names fit narrow tabs; the tooltip keeps the name
    // as stored.
    pgMasa->insertTab(Bolum.PageIndex, page, QString(Bolum.Bolum.BolumAdi).replace(u' ', u'\n'));
    pgMasa->setTabToolTip(Bolum.PageIndex, Bolum.Bolum.BolumAdi);
    pgMasa->setTabVisible(Bolum.PageIndex, !Bolum.Gizli);
    CreateEtiketler(Bolum);
    // The filter lets eventFilter re-place the labels whenever this page is resized.
    page->installEventFilter(this);
}

// The table's stored font size goes on the page for the size most of its tables have, and on a
// table of its own only when it differs: a style sheet per label would be parsed 200 times.
void TfrmMasa::CreateEtiketler(const TBolumSayfasi& Bolum)
{
    QWidget* page = pgMasa->widget(Bolum.PageIndex);
    // Labels already on the page are removed and unregistered first, so the method can run again
    // on a page, as btnMasaAcClick does after adding a table.
    for (MasaEtiketi* eski : page->findChildren<MasaEtiketi*>()) {
        fEtiketler.erase(eski->objectName());
        delete eski;
    }
    // Counts tables per font size; std::map keeps sizes ascending and max_element returns the
    // first largest count, so ties go to the smaller size. Example: sizes {12:3, 14:3, 16:1} give
    // 12. No tables leaves sayfaBoyutu at 0.
    std::map<int, int> boyutlar;
    for (const QString& name : Bolum.Masalar)
        ++boyutlar[fPlan.Masa(name)->Masa.MasaAdiFontSize()];
    const auto cogu = std::max_element(boyutlar.begin(), boyutlar.end(),
                                       [](const auto& a, const auto& b) { return a.second < b.second; });
    const int sayfaBoyutu = cogu == boyutlar.end() ? 0 : cogu->first;
    if (sayfaBoyutu > 0)
        page->setStyleSheet(QStringLiteral("MasaEtiketi { font-size: %1pt; }").arg(sayfaBoyutu));
    for (const QString& name : Bolum.Masalar) {
        const TMasa& masa = fPlan.Masa(name)->Masa;
        auto* etiket = new MasaEtiketi(masa, page);
        // A table with size 0 or the page's size needs no sheet of its own and inherits the
        // page's.
        if (masa.MasaAdiFontSize() > 0 && masa.MasaAdiFontSize() != sayfaBoyutu)
            etiket->setStyleSheet(QStringLiteral("font-size: %1pt;").arg(masa.MasaAdiFontSize()));
        etiket->Ciz(fPlan.Masa(name)->Cizim);
        etiket->show();
        // Each click runs inside Komut so a database error in the command is reported rather than
        // escaping the signal.
        connect(etiket, &MasaEtiketi::Tiklandi, this, [this](const QString& n) { Komut([&] { MasaClick(n); }); });
        connect(etiket, &MasaEtiketi::CiftTiklandi, this,
                [this](const QString& n) { Komut([&] { MasaDblClick(n); }); });
        fEtiketler[name] = etiket;
        fDuzen->EtiketEkle(*etiket);
    }
    EtiketleriYerlestir(*page);
}

void TfrmMasa::EtiketleriYerlestir(QWidget& Sayfa)
{
    // Labels with a plan state take their stored rectangle; any other label keeps its current
    // geometry as the base.
    const QList<MasaEtiketi*> etiketler = Sayfa.findChildren<MasaEtiketi*>();
    QList<QRect> yerler;
    for (const MasaEtiketi* etiket : etiketler) {
        const TMasaDurumu* durum = fPlan.Masa(etiket->objectName());
        yerler << (durum ? QRect(durum->Masa.Left(), durum->Masa.Top(), durum->Masa.Width(), durum->Masa.Height())
                         : etiket->geometry());
    }
    // In position-editing mode the stored coordinates are shown unscaled so a drag maps straight
    // back to them; otherwise MasaOlcegi fits the stored layout to the page's size.
    const double olcek = fDuzen->KonumModu() ? 1.0 : MasaOlcegi(yerler, Sayfa.size());
    for (int i = 0; i < etiketler.size(); ++i)
        etiketler[i]->setGeometry(OlcekliMasa(yerler[i], olcek));
}

// The section pages go and come again in the sections' order; the page shown stays shown.
void TfrmMasa::BolumleriYenile()
{
    // Walks from the end so removing a tab does not shift the indexes still to be visited; only
    // pages named "tbsMasa…" are section pages, the card, package and dashboard tabs stay.
    const int index = pgMasa->currentIndex();
    for (int i = pgMasa->count() - 1; i >= 0; --i) {
        QWidget* page = pgMasa->widget(i);
        if (!page->objectName().startsWith(QLatin1String("tbsMasa")))
            continue;
        pgMasa->removeTab(i);
        delete page;
    }
    // The map held pointers to labels that were deleted with their pages, so it is emptied before
    // the pages come again.
    fEtiketler.clear();
    CreateMasalar();
    RefreshMasalar();
    SizeBottomBar();
    // The old index is clamped in case fewer sections come back.
    pgMasa->setCurrentIndex(std::min(index, pgMasa->count() - 1));
}

void TfrmMasa::Ciz()
{
    // A label whose table is no longer in the plan keeps its last drawing.
    for (const auto& [name, etiket] : fEtiketler) {
        if (const TMasaDurumu* durum = fPlan.Masa(name))
            etiket->Ciz(durum->Cizim);
    }
}

void TfrmMasa::RefreshMasalar()
{
    // Re-reads the whole plan, then repaints every label and refills both card lists from it.
    fPlan.RefreshMasalar();
    Ciz();
    CreateKartlar();
}

void TfrmMasa::ReloadMasa(const QString& ButtonName)
{
    // Reloads one table only; the card lists are still rebuilt in full.
    fPlan.ReloadMasa(ButtonName);
    Ciz();
    CreateKartlar();
}

void TfrmMasa::CreateKartlar()
{
    RefreshAcikMasaList();
    RefreshBosMasaList();
}

// The cards are filled anew from the plan's rows; the card in focus stays in focus.
void TfrmMasa::RefreshAcikMasaList()
{
    // Each card carries the index of its row in fPlan.AcikAdisyonlar(), so focus is restored by
    // matching that index after the refill; the index is only meaningful until the plan is read
    // again.
    const QVariant odak = grdAcikMasalar->currentIndex().data(Qt::UserRole);
    grdAcikMasalar->Clear();
    const std::vector<TAcikAdisyon>& rows = fPlan.AcikAdisyonlar();
    for (size_t i = 0; i < rows.size(); ++i) {
        const TAcikAdisyon& a = rows[i];
        if (!Iceriyor(a.MasaAdi, edtMasaAdi->text()))
            continue;
        QStringList satirlar {a.MasaAdi};
        // With MasaTutar set the amount line is left out.
        if (!fAyarlar.MasaTutar)
            satirlar << QStringLiteral("%1 TL").arg(Currency::fromDouble(a.Tutar).display(2));
        satirlar << a.KasiyerAdi << a.DurumAciklama << QStringLiteral("%1 dakika").arg(a.Sure) << a.KisiAciklama
                 << a.HesapKasiyerGarsonAdi << a.Aciklama << a.CariAdi;
        // Empty fields are dropped so a card has no blank lines.
        satirlar.removeAll(QString());
        // The card colour depends on the bill's state, whether the bill was printed, and its
        // minutes against MasaUyariSuresi.
        const TKartRengi renk = AcikMasaKartRengi(a.Durum, a.IsHesapPrint, a.Sure, fAyarlar.MasaUyariSuresi);
        grdAcikMasalar->AddKart(satirlar, int(i), renk.Renk, renk.BeyazYazi);
        if (QVariant(int(i)) == odak)
            grdAcikMasalar->setCurrentIndex(
                grdAcikMasalar->Kartlar()->index(grdAcikMasalar->Kartlar()->rowCount() - 1, 0));
    }
}

void TfrmMasa::RefreshBosMasaList()
{
    grdBosMasa->Clear();
    for (const TBosMasa& m : fPlan.BosMasalar()) {
        if (Iceriyor(m.MasaAdi, edtMasaAdiBos->text()))
            grdBosMasa->AddKart({m.BolumAdi, m.MasaAdi}, m.ButtonName);
    }
}

void TfrmMasa::RefreshDashboard()
{
    if (!pgMasa->isTabVisible(pgMasa->indexOf(tbsDashBoard)))
        return;
    fDashboard->clear();
    QStringList basliklar;
    for (const TDashboardSutunu& s : DashboardSutunlari())
        basliklar << QString::fromUtf8(s.Baslik);
    fDashboard->setHorizontalHeaderLabels(basliklar);
    for (const TDashboardSatiri& satir : fPlan.Data().ReadDashboard()) {
        QList<QStandardItem*> items;
        // Values are matched to DashboardSutunlari by position; money columns are shown with two
        // decimals, the rest as text.
        for (size_t c = 0; c < satir.Degerler.size(); ++c) {
            const TDashboardSutunu& sutun = DashboardSutunlari()[c];
            const QVariant& v = satir.Degerler[c];
            items << new QStandardItem(sutun.Tutar ? Currency::fromDouble(v.toDouble()).display(2) : v.toString());
        }
        DashboardSatiriniBoya(items, satir.Tur);
        fDashboard->appendRow(items);
    }
    grdDashMasa->resizeColumnsToContents();
}

int TfrmMasa::Dialog(const std::function<int()>& Show)
{
    // The outer value is restored, not cleared, so when dialogs nest the flag stays set until the
    // outermost one returns.
    const bool disardaki = fIsDialogOpen;
    fIsDialogOpen = true;
    const int result = Show();
    fIsDialogOpen = disardaki;
    return result;
}

int TfrmMasa::ShowMyOkDialog(const QString& Caption)
{
    return Dialog([&] { return MyOKDialog->Execute(Caption); });
}

int TfrmMasa::ShowMyQuestionDialog(const QString& Caption, const QString& Button1Caption, const QString& Button2Caption)
{
    // Returns 1 when Button1Caption is chosen and 2 for Button2Caption.
    return Dialog([&] { return MyDialog->Execute(Caption, {Button1Caption, Button2Caption}); });
}

void TfrmMasa::Komut(const std::function<void()>& Work)
{
    // Only database errors are caught and reported; any other exception leaves the command.
    try {
        Work();
    } catch (const db::EDatabaseError& e) {
        NotifyError(e.message());
    }
}

// The refresh pauses while the action panel or a command's dialog is up, so the bills a command
// works on stay as they were (a merge's question holds the bill touched as its target); a failed
// refresh is told once and the timer goes on, so the plan never silently shows taken tables as free.
void TfrmMasa::tmrRefreshTimer()
{
    // Stopped during the work and started again after it, so the next tick comes a full 10 s after
    // this refresh ends.
    tmrRefresh->stop();
    try {
        if (!pnlMenu->isVisibleTo(this) && !fIsDialogOpen)
            RefreshMasalar();
        // The dashboard is refreshed even while the panel or a dialog is up, since commands do not
        // work on its rows.
        RefreshDashboard();
        fRefreshHatasi = false;
    } catch (const db::EDatabaseError& e) {
        if (!fRefreshHatasi)
            NotifyError(e.message());
        fRefreshHatasi = true;
    }
    tmrRefresh->start();
}

// nullptr when no table was selected yet or the selected table has left the plan.
TMasaDurumu* TfrmMasa::Secili() { return fSeciliMasa.isEmpty() ? nullptr : fPlan.Masa(fSeciliMasa); }

void TfrmMasa::ShowMenu()
{
    // The panel keeps its designed size unless the skin's larger screens need wider buttons.
    pnlMenu->resize(pnlMenu->sizeHint().expandedTo(QSize(400, 532)));
    // Centers the panel over the tab widget.
    pnlMenu->move(pgMasa->x() + pgMasa->width() / 2 - pnlMenu->width() / 2,
                  pgMasa->y() + pgMasa->height() / 2 - pnlMenu->height() / 2);
    pnlMenu->show();
    pnlMenu->raise();
}

// The first steps of every touch on a table: the info line cleared, the table named on the
// action panel and taken as the one its commands work on. None once a bill was handed over.
const TMasaDurumu* TfrmMasa::MasaSec(const QString& ButtonName)
{
    const TMasaDurumu* durum = fPlan.Masa(ButtonName);
    // fSecim is set only by a hand-over, after which the window is closing, so later touches are
    // ignored.
    if (!durum || fSecim)
        return nullptr;
    lblInfo->clear();
    pnlMasaName->setText(durum->Masa.MasaAdi());
    fSeciliMasa = ButtonName;
    return durum;
}

void TfrmMasa::MasaClick(const QString& ButtonName)
{
    // In position-editing mode a touch moves the label and runs no command.
    if (fDuzen->KonumModu())
        return;
    const TMasaDurumu* durum = MasaSec(ButtonName);
    // A pending reservation step takes the touch first, then a pending item transfer, then a
    // pending move or merge target; only without one does the table open its panel or a new bill.
    if (!durum || fIslemler->RezervasyonAdimi(ButtonName))
        return;
    if (fKaynakAdisyon) {
        UrunTransferHedefi(*fPlan.Masa(ButtonName));
        return;
    }
    if (fIslemler->HedefAdimi(ButtonName))
        return;
    if (durum->Adisyonlar.Count() > 0)
        ShowMenu();
    else
        btnNewAdisyon1Click();
}

void TfrmMasa::MasaDblClick(const QString& ButtonName)
{
    if (fDuzen->KonumModu())
        return;
    const TMasaDurumu* durum = MasaSec(ButtonName);
    // A double touch never finishes a pending transfer or a waiting command; it is ignored while
    // one is pending.
    if (!durum || fIslemler->RezervasyonAdimi(ButtonName) || fKaynakAdisyon || fIslemler->Bekliyor())
        return;
    const int count = durum->Adisyonlar.Count();
    // No bill opens a new one; one bill, or a bill chosen on its card, goes straight to adding
    // items; several bills show the panel.
    if (count == 0)
        btnNewAdisyon1Click();
    else if (count == 1 || fAcikMasaAdisyonID >= 1)
        btnAdd1Click();
    else
        ShowMenu();
}

void TfrmMasa::AcikMasaCardClick(int Row)
{
    const QVariant deger = grdAcikMasalar->Deger(Row);
    if (!deger.isValid())
        return;
    // The card's value indexes the plan's open-bill rows; at() throws if the rows were rebuilt
    // shorter since the cards were filled.
    const TAcikAdisyon& adisyon = fPlan.AcikAdisyonlar().at(size_t(deger.toInt()));
    if (fPlan.Masa(adisyon.ButtonName)) {
        Komut([&] { MasaClick(adisyon.ButtonName); });
        return;
    }
    // A bill with no table button cannot be matched to any table, so it is left alone rather than
    // offered for cancel.
    if (adisyon.ButtonName.isEmpty())
        return;
    // The ID is copied before the dialog because RefreshMasalar rebuilds the rows the reference
    // points into.
    const int id = adisyon.ID;
    if (ShowMyQuestionDialog(QStringLiteral("Seçilen Adisyonun Masası Bulunamadı. İptal Etmek İstiyor musunuz?"),
                             QStringLiteral("Evet İstiyorum"), QStringLiteral("Hayır İstemiyorum"))
        != 1)
        return;
    Komut([&] {
        fPlan.Data().AdisyonIptal(id, QStringLiteral("SECILEN ADISYON MASASI BULUNAMADI"));
        RefreshMasalar();
    });
}

// The card's very bill is opened for order entry: its table's page is shown first.
void TfrmMasa::AcikMasaCardDblClick(int Row)
{
    const QVariant deger = grdAcikMasalar->Deger(Row);
    if (!deger.isValid())
        return;
    // The row is copied so its button name stays valid if a command rebuilds the plan's rows.
    const TAcikAdisyon adisyon = fPlan.AcikAdisyonlar().at(size_t(deger.toInt()));
    const TMasaDurumu* durum = fPlan.Masa(adisyon.ButtonName);
    if (!durum)
        return;
    // btnAdd1Click uses this ID to pick the card's bill instead of asking with the picker.
    fAcikMasaAdisyonID = adisyon.ID;
    pgMasa->setCurrentIndex(durum->Masa.PageIndex());
    // The repaint and short delay let the table's page show before the command's dialogs appear.
    repaint();
    TimeService::Delay(100);
    Komut([&] { MasaDblClick(adisyon.ButtonName); });
}

void TfrmMasa::BosMasaCardClick(int Row)
{
    const QString name = grdBosMasa->Deger(Row).toString();
    if (fPlan.Masa(name))
        Komut([&] { MasaClick(name); });
}

bool TfrmMasa::KasiyerGirisi()
{
    // The previous cashier is marked offline before the login dialog; on acceptance the new active
    // cashier becomes the one this window works for.
    SetAktifKasiyerOffline();
    TfrmKasiyerPassword login(this);
    if (Dialog([&] { return login.exec(); }) != QDialog::Accepted)
        return false;
    fKasiyer = AktifKasiyer;
    return true;
}

bool TfrmMasa::KilitKontrol(const TMasaDurumu& Durum)
{
    // A message means the bill is busy for this cashier; it is shown and the command stops.
    const std::optional<QString> mesaj = AdisyonIslemKontrol(Durum.Masa.ID(), fKasiyer.KasiyerNo);
    if (mesaj)
        ShowMyOkDialog(*mesaj);
    return !mesaj;
}

// One bill of the table: the only one, or the one the open-bill picker gives.
TAdisyon* TfrmMasa::TekAdisyonSec(TMasaDurumu& Durum)
{
    if (Durum.Adisyonlar.Count() == 1)
        return &Durum.Adisyonlar.Items(0);
    TfrmlstAcikAdisyon picker(fConnection, Durum.Masa.ID(), false, this);
    // Cancel or an ID of 0 or less gives none; FindAdisyon can also return nullptr when the picked
    // ID is not among the plan's bills.
    if (Dialog([&] { return picker.exec(); }) != TfrmlstAcikAdisyon::mrOk || picker.AdisyonId() <= 0)
        return nullptr;
    return Durum.Adisyonlar.FindAdisyon(QString::number(picker.AdisyonId()));
}

// The hand-over takes the table for this cashier in one step with its check: when another
// till's cashier got it first, the plan says who and stays as it was.
bool TfrmMasa::Teslim(const TAdisyon& Adisyon, bool IsAdisyon, bool RumuzSor, std::optional<int> GorulenAdisyonSayisi)
{
    // The count of bills the plan showed lets the hand-over notice that another till changed the
    // table; on refusal the table is reloaded so the plan shows its real state.
    TTeslimSonucu sonuc = AdisyonTeslimEt(Adisyon, IsAdisyon, fKasiyer, GorulenAdisyonSayisi);
    if (!sonuc.Secim) {
        if (GorulenAdisyonSayisi)
            ReloadMasa(Adisyon.Masa().ButtonName());
        ShowMyOkDialog(sonuc.Mesaj);
        return false;
    }
    // A cancelled nickname dialog leaves the bill without one; the hand-over still goes on.
    if (RumuzSor) {
        TfrmAciklama rumuz(QString(), this);
        rumuz.setWindowTitle(QStringLiteral("Rumuz Girişi"));
        SetTouchState(rumuz.edtAciklama, "rumuz");
        if (Dialog([&] { return rumuz.exec(); }) == QDialog::Accepted)
            sonuc.Secim->Adisyon->SetRumuz(rumuz.edtAciklama->toPlainText());
    }
    fSecim = std::move(sonuc.Secim);
    fSonuc = TMasaPlanSonucu::Teslim;
    // The refresh stops before the dialog ends so no tick rebuilds the plan while the caller reads
    // fSecim.
    tmrRefresh->stop();
    done(QDialog::Accepted);
    return true;
}

void TfrmMasa::btnNewAdisyon1Click()
{
    Komut([this] {
        // The current section is stored first, so the next plan opens on it even when the command
        // stops later.
        WriteAktifBolum(pgMasa->currentIndex());
        if (fAyarlar.AdisyonKasiyer && !KasiyerGirisi())
            return;
        TMasaDurumu* durum = Secili();
        if (!durum || !KilitKontrol(*durum))
            return;
        // The decision comes from the table's bill count and whether several bills per table are
        // allowed: stop, ask for ADSADD, or open.
        switch (YeniAdisyonKarari(durum->Adisyonlar.Count(), fAyarlar.CokluAdisyon)) {
        case TYeniAdisyonKarari::Dur: return;
        case TYeniAdisyonKarari::YetkiGerekli:
            if (!YetkiVeyaYetkiliOnayi(QStringLiteral("ADSADD"), this))
                return;
            break;
        case TYeniAdisyonKarari::Ac: break;
        }
        const auto yeni = YeniAdisyon(durum->Masa, fPlan.Data().GetAdisyonKodu(), GetServerDate());
        // The count is passed so the hand-over refuses when another till opened a bill on the
        // table meanwhile.
        Teslim(*yeni, true, fAyarlar.AdisyonNotSor, durum->Adisyonlar.Count());
    });
}

void TfrmMasa::btnAdd1Click()
{
    Komut([this] {
        WriteAktifBolum(pgMasa->currentIndex());
        // With per-bill cashiers the login replaces the ADSPLS permission check; without them the
        // permission is required.
        if (fAyarlar.AdisyonKasiyer ? !KasiyerGirisi() : !YetkiVeyaYetkiliOnayi(QStringLiteral("ADSPLS"), this))
            return;
        TMasaDurumu* durum = Secili();
        if (!durum || !KilitKontrol(*durum) || durum->Adisyonlar.Count() == 0)
            return;
        // A bill chosen on the open-bill card is used directly; otherwise the table's only bill or
        // the picker's choice.
        TAdisyon* adisyon = fAcikMasaAdisyonID > 0 ? durum->Adisyonlar.FindAdisyon(QString::number(fAcikMasaAdisyonID))
                                                   : TekAdisyonSec(*durum);
        if (adisyon)
            Teslim(*adisyon, true, false);
    });
}

void TfrmMasa::btnHesap1Click()
{
    Komut([this] {
        WriteAktifBolum(pgMasa->currentIndex());
        TMasaDurumu* durum = Secili();
        if (!durum || !KilitKontrol(*durum) || !YetkiVeyaYetkiliOnayi(QStringLiteral("HSPALM"), this))
            return;
        if (durum->Adisyonlar.Count() == 0)
            return;
        if (TAdisyon* adisyon = TekAdisyonSec(*durum))
            Teslim(*adisyon, false, false);
    });
}

// The bill a split or a transfer takes its items from, as a copy, so the plan's own bill stays
// as read whatever the command does: the selected table's one bill or the one the picker gives,
// after the permission and the lock test. A bill that took a part payment is refused with
// OdemeMesaji: the money already taken would no longer match any item.
std::unique_ptr<TAdisyon> TfrmMasa::AktarimKaynagi(const QString& Yetki, const QString& OdemeMesaji)
{
    if (!YetkiVeyaYetkiliOnayi(Yetki, this))
        return nullptr;
    TMasaDurumu* durum = Secili();
    if (!durum || !KilitKontrol(*durum) || durum->Adisyonlar.Count() == 0)
        return nullptr;
    const TAdisyon* secilen = TekAdisyonSec(*durum);
    if (!secilen)
        return nullptr;
    // Any non-zero payment total refuses the bill; a zero Currency means none was taken.
    if (AdisyonOdemeToplami(secilen->AdisyonID()) != Currency()) {
        Dialog([&] {
            ShowMessageForm(OdemeMesaji, mtWarning, true);
            return 0;
        });
        return nullptr;
    }
    return AdisyonKopyasi(*secilen);
}

// The split form holds the table while it is open; the bill it gives back (the part split off,
// or the whole bill) is handed over for payment, and after a part the next plan opens the split
// again on this table.
void TfrmMasa::btnParcali1Click()
{
    Komut([this] {
        const std::unique_ptr<TAdisyon> kaynak = AktarimKaynagi(
            QStringLiteral("PRCHSP"),
            QStringLiteral("Parçalı Tahsilat Yapılan Adisyon Ürün Olarak Parçalı Tahsilat Yapılamaz.!\n"
                           "Kalanını HESAP AL ile tahsil ediniz."));
        if (!kaynak)
            return;
        // The table is saved now because the following dialogs can change the selection.
        const QString buttonName = fSeciliMasa;
        // The sub-bill code is derived from the source's code and how many sub-bills it already
        // has.
        const QString kod = AltAdisyonKodu(kaynak->AdisyonKodu(), AltAdisyonSayisi(fConnection, kaynak->AdisyonKodu()));
        const std::unique_ptr<TAdisyon> hedef = ParcaliHedefAdisyon(*kaynak, kod, GetServerDate());
        repaint();
        TfrmParcaliTahsilat form(*kaynak, *hedef, fKasiyer, this);
        // Ac returns a reason when the split cannot start; the reason is shown and nothing else
        // happens.
        if (const std::optional<QString> red = form.Ac()) {
            ShowMyOkDialog(*red);
            return;
        }
        const int sonuc = Dialog([&] { return form.exec(); });
        // mrOk means a part was split off, mrAll that the whole bill is paid; anything else
        // cancels and hides the panel.
        if (sonuc != TfrmParcaliTahsilat::mrOk && sonuc != TfrmParcaliTahsilat::mrAll) {
            pnlMenu->hide();
            return;
        }
        const bool parca = sonuc == TfrmParcaliTahsilat::mrOk;
        if (Teslim(parca ? form.Tahsilat().HedefAdisyon() : *kaynak, false, false) && parca)
            fSecim->ParcaliTahsilatButtonName = buttonName;
    });
}

// The first step of an item transfer: the bill whose items go; the next table touched is the
// target.
void TfrmMasa::btnTransfer1Click()
{
    Komut([this] {
        fKaynakAdisyon = AktarimKaynagi(
            QStringLiteral("URNTRN"),
            QStringLiteral(
                "Parçalı Tahsilat Yapılan Adisyondan Ürün Transferi Yapılamaz.!\n"
                "Adisyonu MASA TRANSFER ile bütün olarak taşıyınız ya da kalanını HESAP AL ile tahsil ediniz."));
        // With no source the transfer mode is not entered; otherwise the next table touched
        // reaches UrunTransferHedefi through MasaClick.
        if (!fKaynakAdisyon)
            return;
        lblInfo->setText(QStringLiteral("Lütfen Ürünleri Transfer Edileceği Masayı Seçiniz.!"));
        pnlMenu->hide();
    });
}

// The table touched after "ÜRÜN TRANSFER": its one bill, a new bill when it has none, or the
// one the picker gives. Nothing chosen ends the transfer; the source's own table waits for
// another.
void TfrmMasa::UrunTransferHedefi(TMasaDurumu& Durum)
{
    std::unique_ptr<TAdisyon> yeni;
    const TAdisyon* hedef = nullptr;
    // An empty table gets a new bill that exists only here; it lives until ShowUrunTransfer
    // returns.
    if (Durum.Adisyonlar.Count() == 0) {
        yeni = YeniAdisyon(Durum.Masa, fPlan.Data().GetAdisyonKodu(), GetServerDate());
        hedef = yeni.get();
    } else {
        hedef = TekAdisyonSec(Durum);
    }
    // Cancelling the picker ends the transfer mode entirely.
    if (!hedef) {
        fKaynakAdisyon.reset();
        return;
    }
    // Touching the source's own table keeps the source, so the transfer waits for another table.
    if (hedef->Masa().MasaAdi() == fKaynakAdisyon->Masa().MasaAdi()) {
        lblInfo->setText(QStringLiteral("Lütfen Başka Bir Masa Seçiniz."));
        return;
    }
    ShowUrunTransfer(*hedef);
}

// The transfer form checks both tables and both bills when it stores; the plan is read again
// after it did.
void TfrmMasa::ShowUrunTransfer(const TAdisyon& Hedef)
{
    // The source is moved out, so the transfer mode ends whatever the form returns.
    const std::unique_ptr<TAdisyon> kaynak = std::move(fKaynakAdisyon);
    TfrmUrunTransfer form(*kaynak, Hedef, fKasiyer, this);
    if (Dialog([&] { return form.exec(); }) == TfrmUrunTransfer::mrOk)
        RefreshMasalar();
}

// The split of the previous plan goes on when its table still has exactly one open bill.
void TfrmMasa::tmrParcaliTimer()
{
    tmrParcali->stop();
    // The pending state is cleared before anything else, so the split reopens at most once.
    const QString buttonName = fParcaliTahsilatButtonName;
    fIsParcaliTahsilat = false;
    fParcaliTahsilatButtonName.clear();
    const TMasaDurumu* durum = fPlan.Masa(buttonName);
    if (!durum || durum->Adisyonlar.Count() != 1)
        return;
    // MasaClick selects the table, which has exactly one bill here, so the split then works on it.
    Komut([&] { MasaClick(buttonName); });
    btnParcali1Click();
}

void TfrmMasa::btnCancel1Click() { pnlMenu->hide(); }

// A table opened by hand gets a number no table has yet, and goes to the hidden section.
void TfrmMasa::btnMasaAcClick()
{
    TfrmMasaAcma dialog(this);
    if (Dialog([&] { return dialog.exec(); }) != QDialog::Accepted)
        return;
    const QString masaAdi = dialog.edtMasaAdi->text();
    // A blank name opens nothing.
    if (masaAdi.trimmed().isEmpty())
        return;
    Komut([&] {
        TBolumSayfasi* bolum = fPlan.ManuelBolum();
        // Without a section for hand-opened tables nothing is added.
        if (!bolum)
            return;
        int masaNo = 0;
        QString buttonName;
        // Draws six-digit numbers from 123456 up to 987653 until the generated button name is
        // unused in the database.
        do {
            masaNo = QRandomGenerator::global()->bounded(123456, 987654);
            buttonName = QStringLiteral("btnMasa%1").arg(masaNo);
        } while (fPlan.Data().ButtonNameVar(buttonName));
        fPlan.Data().MasaEkle(bolum->Bolum.ID, masaNo, masaAdi, buttonName);
        // The section's tables are read again and its labels rebuilt, then the new table, which
        // has no bill, is touched so a new bill opens on it.
        fPlan.CreateMasalar(*bolum);
        CreateEtiketler(*bolum);
        MasaClick(buttonName);
    });
}

void TfrmMasa::btnCloseClick() { close(); }

void TfrmMasa::btnHideCloseClick()
{
    // The hidden close skips the MSAKPT check in closeEvent and tells the caller how the plan
    // ended.
    fGizliKapat = true;
    fSonuc = TMasaPlanSonucu::GizliKapat;
    close();
}

void TfrmMasa::Birak()
{
    fGizliKapat = true;
    fSonuc = TMasaPlanSonucu::Birakildi;
    close();
}

// Escape goes through closeEvent, so it needs the same permission as "KAPAT".
void TfrmMasa::reject() { close(); }

// "KAPAT" and the window's own close need permission MSAKPT; the hidden close does not.
void TfrmMasa::closeEvent(QCloseEvent* event)
{
    if (!fGizliKapat && !YetkiVeyaYetkiliOnayi(QStringLiteral("MSAKPT"), this)) {
        event->ignore();
        return;
    }
    tmrRefresh->stop();
    event->accept();
    // done(Rejected) ends the exec loop the caller waits in.
    done(QDialog::Rejected);
}

// A touch on a search field brings the screen keyboard up, one however often it is touched;
// moving on to another control of the plan takes it down again (not a window over the plan: the
// field is still where the typing goes when it closes).
bool TfrmMasa::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtMasaAdi || watched == edtMasaAdiBos) {
        if (event->type() == QEvent::MouseButtonPress)
            RestartScreenKeyboard();
        else if (event->type() == QEvent::FocusOut && LeftForAnotherControl(*static_cast<QFocusEvent*>(event)))
            EndScreenKeyboard();
    }
    // A section page's tables grow with the page.
    if (event->type() == QEvent::Resize && watched->objectName().startsWith(QLatin1String("tbsMasa")))
        EtiketleriYerlestir(*static_cast<QWidget*>(watched));
    return QDialog::eventFilter(watched, event);
}

void TfrmMasa::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Courier buttons are built once for the window's life; the bring-to-front timer restarts on
    // every show.
    if (!fPaketHazir) {
        fPaketHazir = true;
        Komut([this] {
            fPaket->CreateKuryeButtons();
            fPaket->CalculateKuryeSatisTutar();
        });
    }
    tmrBringToFront->start();
}

void TfrmMasa::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    SizeBottomBar();
}

// Every named button of the bottom bar gets an equal share; "KİLİTLE" takes what is left.
void TfrmMasa::SizeBottomBar()
{
    const bool bolumVar = !fPlan.Bolumler().empty();
    // Five buttons count when sections exist, four without, plus one each for the order and
    // manual-open buttons. Example: 1000 px, sections, neither extra button: 1000 / 5 = 200 px
    // each. Hidden buttons get the width too.
    const int n = (btnSiparis->isVisibleTo(this) ? 1 : 0) + (fAyarlar.ManuelAdisyon ? 1 : 0) + (bolumVar ? 5 : 4);
    const int width = pnlMasaBottom->width() / n;
    btnRezervasyon->setVisible(bolumVar);
    for (QPushButton* b : {btnRezervasyon, btnClose, btnSiparis, btnProgramCikis, btnMasaAc, btnKasaKapat})
        b->setFixedWidth(width);
    const int index = pgMasa->indexOf(tbsAcikMasa);
    // The open-table tab shows only when sections exist and it is not hidden by setting.
    pgMasa->setTabVisible(index, bolumVar && !fAyarlar.HideAcikMasa);
    pgMasa->setTabVisible(pgMasa->indexOf(tbsBosMasa), !fAyarlar.HideSerbestMasa);
    pgMasa->setTabVisible(pgMasa->indexOf(tbsPaket), !fAyarlar.IsHidePaketServis);
    for (QPushButton* b : {btnPrevious, btnNext, btnPreviousBos, btnNextBos})
        b->setFixedWidth(tbsAcikMasa->width() / 3);
}

void TfrmMasa::YeniPaketTeslim(TMasaSecimi Secim)
{
    // Ends the plan as Teslim does, for a package order chosen on the package page.
    fSecim = std::move(Secim);
    fSonuc = TMasaPlanSonucu::Teslim;
    tmrRefresh->stop();
    done(QDialog::Accepted);
}

QString TfrmMasa::PaketServisMenuCaption() const
{
    return fAyarlar.IsHidePaketServis ? QStringLiteral("Paket Servisi Göster") : QStringLiteral("Paket Servisi Gizle");
}

QString TfrmMasa::mnuHidePaketServisClick()
{
    // The new state is stored as "1" or "0" so it persists, and the tab follows it at once.
    fAyarlar.IsHidePaketServis = !fAyarlar.IsHidePaketServis;
    WriteIniValue(QStringLiteral("SETTINGS"), QStringLiteral("ISHIDEPAKETSERVIS"),
                  fAyarlar.IsHidePaketServis ? QStringLiteral("1") : QStringLiteral("0"));
    pgMasa->setTabVisible(pgMasa->indexOf(tbsPaket), !fAyarlar.IsHidePaketServis);
    return PaketServisMenuCaption();
}
