/*
 * Builds the bill report window on the shared report form. It adds date and type filters, commands
 * that reopen a bill or change its payment type, and an open-account page. The report runs through
 * OpenAdisyonRaporu with the criteria from Kriter; each command acts on the focused record and
 * then runs the report again. The open-account page and its grid are built only on first use and
 * joined into their tab through fVeresiyeParcasi. fVeresiyeler holds the customer's invoices and
 * their selection, and the grid and labels are redrawn from it. IsDialogOpen, set through
 * DialogOpen, keeps the three-second raise timer off while the form's own dialogs are up.
 */
#include "tables/forms/untAdisyonRapor.h"

#include "tables/forms/AcilirListe.h"
#include "tables/model/VeresiyeTahsilati.h"

#include "sales/model/payment/TillPrinter.h"
#include "sales/model/session/SaleSession.h"

#include "core/data/untIniSettings.h"
#include "core/data/untPrintItem.h"
#include "core/data/untSystemHelpers.h"
#include "core/dialogs/ReportRunner.h"
#include "core/dialogs/untError.h"
#include "core/dialogs/untFaturaSeri.h"
#include "core/dialogs/untKasiyerYetki.h"
#include "core/dialogs/untMessage.h"
#include "core/dialogs/untOdemeTipleri.h"
#include "core/lists/untlstCariDokunmatik.h"
#include "core/lists/untlstPosKrediTip.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/TimeService.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {

// Each entry gives field, caption, width, format, a flag and the footer summary. The receipt
// number is counted, while people, amount and discount are totalled.
std::vector<TRaporSutunu> AdisyonSutunlari()
{
    using F = TColumnFormat;
    using O = TRaporOzeti;
    return {
        {"ID", "ID", 60, F::Auto, false, O::Yok},
        {"BELGETIPI", "Belge Tipi", 60, F::Auto, false, O::Yok},
        {"TARIH", "Tarih", 150, F::DateTime, true, O::Yok},
        {"BELGEKODU", "Fiş No", 90, F::Auto, true, O::Adet},
        {"MASAADI", "Masa", 110, F::Auto, true, O::Yok},
        {"KASANO", "Kasa No", 70, F::Auto, true, O::Yok},
        {"KISISAYISI", "Kişi", 60, F::Auto, true, O::Toplam},
        {"CARIADI", "Müşteri Adı", 150, F::Auto, true, O::Yok},
        {"TUTAR", "Tutar", 100, F::Money, true, O::Toplam},
        {"INDTUTAR", "İndirim", 90, F::Money, true, O::Toplam},
        {"ACIKLAMA", "Açıklama", 150, F::Auto, false, O::Yok},
        {"DURUM", "Durum", 80, F::Auto, true, O::Yok},
        {"FISID", "Fiş ID", 60, F::Auto, false, O::Yok},
        {"ISLEMTIPI", "İşlem", 90, F::Auto, true, O::Yok},
        {"KASIYERADI", "Garson", 120, F::Auto, true, O::Yok},
        {"ODEMETIPI", "Ödeme Tipi", 130, F::Auto, true, O::Yok},
        {"KAPANISTARIHI", "Kapanış Tarihi", 150, F::DateTime, true, O::Yok},
        {"HESAPKASIYERADI", "Hesabı Alan", 120, F::Auto, true, O::Yok},
    };
}

// Marks the form's own dialog for as long as it is up.
class DialogOpen {
public:
    // Sets the flag here and clears it in the destructor, so every return and every exception
    // clears it. Copying is deleted, so only one object clears a given flag.
    explicit DialogOpen(bool& Flag)
        : m_flag(Flag)
    {
        m_flag = true;
    }
    ~DialogOpen() { m_flag = false; }
    DialogOpen(const DialogOpen&) = delete;
    DialogOpen& operator=(const DialogOpen&) = delete;

private:
    bool& m_flag;
};

// Today's date at the given time, for example 00:00:01 and 23:59:59 for the default range.
QDateTime Bugun(QTime Saat) { return QDateTime(Now().date(), Saat); }

// A cell that can be selected but not edited or checked by the user, aligned left and centred
// vertically unless told otherwise.
QTableWidgetItem* Hucre(const QString& Text, Qt::Alignment Align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* item = new QTableWidgetItem(Text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Align);
    return item;
}

}  // namespace

TfrmAdisyonRapor::TfrmAdisyonRapor(TSaleSession& Session, QWidget* parent)
    : TfrmRaporTanim(QStringLiteral("frmAdisyonRapor"), QStringLiteral("Adisyon Raporu"),
                     QStringLiteral("SP_ADISYON_REPORT"), AdisyonSutunlari(), TTarihAraligi::Yok, parent)
    , fSession(Session)
{
    FormVersion = 1;
    pgMain->setTabText(0, QStringLiteral("Adisyonlar"));
    // The filters go in at position 1 of the general tab's layout and the commands at its end. The
    // cast takes that layout to be a QVBoxLayout.
    static_cast<QVBoxLayout*>(tbsGenel->layout())->insertWidget(1, BuildFilters());
    tbsGenel->layout()->addWidget(BuildCommands());
    // The open-account tab starts empty; its contents are made on first use.
    tbsVeresiye = new QWidget;
    pgMain->insertTab(1, tbsVeresiye, QStringLiteral("Veresiyeler"));
    // Keeps this window's place in the focus order for the page built later by Veresiye.
    fVeresiyeYeri = TSonradanKatilan::TYer(this);
    // Switching tabs builds the open-account page and attaches it; ShowVeresiyePage ignores every
    // other tab.
    connect(pgMain, &QTabWidget::currentChanged, this, &TfrmAdisyonRapor::ShowVeresiyePage);
    pgMain->setCurrentIndex(0);

    // The payment-change action goes before the grid menu's first action, or at the end when the
    // menu is empty, since value(0) is then null. Added to the window, it answers Ctrl+O anywhere
    // inside it.
    actOdemeDegistir = new QAction(QStringLiteral("Ödeme Tipini Değiştir"), this);
    actOdemeDegistir->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
    actOdemeDegistir->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(actOdemeDegistir, &QAction::triggered, this, &TfrmAdisyonRapor::btnOdemeDegistirClick);
    popMenu->insertAction(popMenu->actions().value(0), actOdemeDegistir);
    addAction(actOdemeDegistir);

    // Every three seconds the timer keeps the window maximised and raised.
    Timer1 = new QTimer(this);
    Timer1->setInterval(3000);
    connect(Timer1, &QTimer::timeout, this, &TfrmAdisyonRapor::Timer1Timer);
    Timer1->start();
}

TfrmAdisyonRapor::~TfrmAdisyonRapor() = default;

QWidget* TfrmAdisyonRapor::BuildFilters()
{
    auto* panel = new QWidget(tbsGenel);
    // The default range is today, from 00:00:01 to 23:59:59.
    edtTarihIlk = new QDateTimeEdit(Bugun(QTime(0, 0, 1)), panel);
    edtTarihSon = new QDateTimeEdit(Bugun(QTime(23, 59, 59)), panel);
    for (QDateTimeEdit* edit : {edtTarihIlk, edtTarihSon}) {
        edit->setCalendarPopup(true);
        edit->setDisplayFormat(QStringLiteral("dd.MM.yyyy HH:mm:ss"));
    }
    cbxIslemTipi = new TAcilirListe(panel);
    cbxIslemTipi->setObjectName(QStringLiteral("cbxIslemTipi"));
    cbxIslemTipi->addItems(
        {QStringLiteral("TÜMÜ"), QStringLiteral("ADİSYON"), QStringLiteral("PAKET"), QStringLiteral("TEZGAH")});
    // The operation type starts on ADİSYON, index 1 (index 0 is TÜMÜ). Kriter passes these indexes
    // on as they are.
    cbxIslemTipi->setCurrentIndex(1);
    cbxAdisyon = new TAcilirListe(panel);
    cbxAdisyon->setObjectName(QStringLiteral("cbxAdisyon"));
    cbxAdisyon->addItems({QStringLiteral("TÜMÜ"), QStringLiteral("AÇIK"), QStringLiteral("KAPALI")});
    // Checked, the range is taken by closing date, as the label says.
    chkKapanis = new QCheckBox(QStringLiteral("Kapanış Tarihini Baz Al"), panel);

    // Two rows, so that the filters fit a 1024 pixel wide till screen.
    auto* tarihler = new QHBoxLayout;
    tarihler->addWidget(new QLabel(QStringLiteral("İlk Tarih"), panel));
    tarihler->addWidget(edtTarihIlk);
    tarihler->addWidget(new QLabel(QStringLiteral("Son Tarih"), panel));
    tarihler->addWidget(edtTarihSon);
    tarihler->addStretch(1);
    auto* secimler = new QHBoxLayout;
    secimler->addWidget(cbxIslemTipi);
    secimler->addWidget(cbxAdisyon);
    secimler->addWidget(chkKapanis);
    secimler->addStretch(1);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->addLayout(tarihler);
    rows->addLayout(secimler);
    return panel;
}

QWidget* TfrmAdisyonRapor::BuildCommands()
{
    auto* panel = new QWidget(tbsGenel);
    btnAdisyonAc = NewTouchButton(QStringLiteral("Belgeyi Açık Duruma Getir"), TouchRole::Warning, panel);
    btnOdemeDegistir = NewTouchButton(QStringLiteral("Ödeme Tipini Değiştir"), TouchRole::Neutral, panel);
    connect(btnAdisyonAc, &QPushButton::clicked, this, &TfrmAdisyonRapor::btnAdisyonAcClick);
    connect(btnOdemeDegistir, &QPushButton::clicked, this, &TfrmAdisyonRapor::btnOdemeDegistirClick);
    auto* row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    row->addWidget(btnOdemeDegistir);
    row->addWidget(btnAdisyonAc);
    return panel;
}

// Made in the place in the focus order that the window kept for them as it was built.
TfrmAdisyonRapor::TVeresiyeKontrolleri& TfrmAdisyonRapor::Veresiye()
{
    // Built once; every later call returns the same controls.
    if (!fVeresiye) {
        auto* page = new QWidget;
        // The page is made with no parent and joined at the place fVeresiyeYeri kept.
        fVeresiyeParcasi.emplace(page, fVeresiyeYeri);
        BuildVeresiyePage(page);
        // The labels are filled at once from whatever fVeresiyeler holds.
        ShowVeresiyeEtiketleri();
    }
    return *fVeresiye;
}

void TfrmAdisyonRapor::BuildVeresiyePage(QWidget* Page)
{
    // The control set is emplaced first, and every widget made below is stored in it.
    TVeresiyeKontrolleri& v = fVeresiye.emplace(TVeresiyeKontrolleri {});
    v.btnMusteriler = NewTouchButton(QStringLiteral("Müşteriler"), TouchRole::Neutral, Page);
    v.edtCariId = new QLineEdit(Page);
    // A hidden edit holds the chosen customer's id for the report and for payment.
    v.edtCariId->hide();
    v.edtCariAdi = new QLineEdit(Page);
    v.edtCariAdi->setReadOnly(true);
    v.btnVeresiyeRapor = NewTouchButton(QStringLiteral("Rapor"), TouchRole::Ok, Page);
    v.btnVeresiyeYazdir = NewTouchButton(QStringLiteral("Yazdır"), TouchRole::Neutral, Page);
    v.btnTahsilEt = NewTouchButton(QStringLiteral("Tahsil\nEt"), TouchRole::Warning, Page);
    v.btnTahsilEt->setObjectName(QStringLiteral("btnTahsilEt"));
    connect(v.btnMusteriler, &QPushButton::clicked, this, &TfrmAdisyonRapor::btnMusterilerClick);
    connect(v.btnVeresiyeRapor, &QPushButton::clicked, this, &TfrmAdisyonRapor::btnVeresiyeRaporClick);
    connect(v.btnVeresiyeYazdir, &QPushButton::clicked, this, &TfrmAdisyonRapor::btnVeresiyeYazdirClick);
    connect(v.btnTahsilEt, &QPushButton::clicked, this, &TfrmAdisyonRapor::btnTahsilEtClick);

    v.lblSeciliSayi = new QLabel(Page);
    v.lblSeciliTutar = new QLabel(Page);
    v.lblVeresiyeFooter = new QLabel(Page);

    auto* top = new QHBoxLayout;
    top->addWidget(v.btnMusteriler);
    top->addWidget(v.edtCariAdi, 1);
    top->addWidget(v.btnVeresiyeRapor);
    auto* bottom = new QHBoxLayout;
    auto* labels = new QVBoxLayout;
    labels->addWidget(v.lblSeciliSayi);
    labels->addWidget(v.lblSeciliTutar);
    bottom->addLayout(labels, 1);
    bottom->addWidget(v.btnVeresiyeYazdir);
    bottom->addWidget(v.btnTahsilEt);
    auto* layout = new QVBoxLayout(Page);
    layout->addLayout(top);
    layout->addWidget(v.lblVeresiyeFooter);
    layout->addLayout(bottom);
}

// The invoice grid, the costliest control of the open-account page, is made when the page first
// joins the window or first lists invoices: made after the page's other controls, it keeps its
// place after them in the focus order.
QTableWidget* TfrmAdisyonRapor::VeresiyeIzgarasi()
{
    // Makes sure the page and its controls exist before the grid is put on it.
    Veresiye();
    if (!grdVeresiye)
        BuildVeresiyeGrid();
    return grdVeresiye;
}

void TfrmAdisyonRapor::BuildVeresiyeGrid()
{
    // The grid goes in at layout position 1, between the top row and the footer label.
    QWidget* page = fVeresiyeParcasi->Parca();
    grdVeresiye = new QTableWidget(0, 6, page);
    grdVeresiye->setObjectName(QStringLiteral("grdVeresiye"));
    grdVeresiye->setHorizontalHeaderLabels({QStringLiteral("Id"), QStringLiteral("Seç"), QStringLiteral("Belge Kodu"),
                                            QStringLiteral("Belge Tarihi"), QStringLiteral("Belge Tutarı"),
                                            QStringLiteral("Kalan Tutar")});
    // The Id column is hidden, but printing reads it back from the selected row.
    grdVeresiye->setColumnHidden(colId, true);
    grdVeresiye->verticalHeader()->hide();
    grdVeresiye->verticalHeader()->setDefaultSectionSize(40);
    grdVeresiye->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdVeresiye->setSelectionMode(QAbstractItemView::SingleSelection);
    grdVeresiye->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdVeresiye->setColumnWidth(colSec, 70);
    grdVeresiye->setColumnWidth(colBelgeKodu, 220);
    grdVeresiye->setColumnWidth(colBelgeTarihi, 200);
    grdVeresiye->setColumnWidth(colBelgeTutari, 160);
    grdVeresiye->horizontalHeader()->setStretchLastSection(true);
    connect(grdVeresiye, &QTableWidget::cellClicked, this, &TfrmAdisyonRapor::grdVeresiyeCellClicked);
    // Only a click on the "Seç" header passes the select-all toggle to fVeresiyeler.
    connect(grdVeresiye->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int Column) {
        if (Column != colSec)
            return;
        fVeresiyeler.HeaderClick();
        ShowVeresiyeler();
    });
    static_cast<QVBoxLayout*>(page->layout())->insertWidget(1, grdVeresiye, 1);
    // Filled at once from the documents already loaded.
    FillVeresiyeGrid();
}

void TfrmAdisyonRapor::ShowVeresiyePage(int Index)
{
    if (pgMain->widget(Index) != tbsVeresiye)
        return;
    VeresiyeIzgarasi();
    // When Katil answers false, the method ends here and no layout is made for the tab.
    if (!fVeresiyeParcasi->Katil(tbsVeresiye))
        return;
    auto* layout = new QVBoxLayout(tbsVeresiye);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(fVeresiyeParcasi->Parca());
    fVeresiyeParcasi->Parca()->show();
    layout->activate();
}

void TfrmAdisyonRapor::FormShow()
{
    TfrmRaporTanim::FormShow();
    // On the first show only, the report runs once, queued with 0 ms so the window appears before
    // the query.
    if (IsFirstRapor) {
        IsFirstRapor = false;
        QTimer::singleShot(0, this, &TfrmAdisyonRapor::btnRaporClick);
    }
}

void TfrmAdisyonRapor::Timer1Timer()
{
    tmrMaximizedTimer();
    // The base form's own windows (print preview, file dialogs, questions) count as well. An open
    // pop-up (the grid's menu, a drop-down list, a calendar) is a window of its own over the form:
    // raised above it, the form hid it while it still held the mouse and the keys.
    if (!IsDialogOpen && QApplication::activeModalWidget() == this && !QApplication::activePopupWidget())
        raise();
}

TAdisyonRaporKriteri TfrmAdisyonRapor::Kriter() const
{
    // The comboboxes give their raw indexes; the checkbox gives its state.
    return {edtTarihIlk->dateTime(), edtTarihSon->dateTime(), cbxIslemTipi->currentIndex(), cbxAdisyon->currentIndex(),
            chkKapanis->isChecked()};
}

void TfrmAdisyonRapor::btnRaporClick()
{
    const TAdisyonRaporKriteri kriter = Kriter();
    // Events other than user input are processed, so the label paints while clicks wait until the
    // query ends.
    lblInfo->setText(QStringLiteral("Rapor Alınıyor. Lütfen Bekleyiniz..."));
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    try {
        OpenAdisyonRaporu(spBrowse, kriter);
    } catch (const db::EDatabaseError& e) {
        // On a database error the procedure is closed and the grid refreshed without data. The
        // error stays on the info line, and the message box is shown with the raise timer paused.
        spBrowse.proc().close();
        RefreshGrid();
        lblInfo->setText(QStringLiteral("Hata : ") + e.message());
        const DialogOpen open(IsDialogOpen);
        ShowMessageForm(e.message(), mtError, true);
        return;
    }
    RefreshGrid();
    lblInfo->clear();
    // The header is built from the criteria this run used, read before the query, not from the
    // widgets now.
    ReportHeader = AdisyonRaporBasligi(kriter);
    SettleLayout();
}

std::optional<TAdisyonRaporSatiri> TfrmAdisyonRapor::FocusedRow()
{
    // No focused record, or a closed procedure, gives nothing. Otherwise the cursor moves to the
    // focused record, so the row read matches the grid.
    const int record = CurrentRecord();
    if (record < 0 || !spBrowse.proc().active())
        return std::nullopt;
    GotoRecord(record);
    return AdisyonRaporSatiri(spBrowse.proc());
}

void TfrmAdisyonRapor::btnAdisyonAcClick()
{
    // An empty report does nothing, not even the authorisation prompt.
    if (grdListModel->KayitSayisi() == 0)
        return;
    // The guard covers the authorisation prompt, the question and any message that follows.
    const DialogOpen open(IsDialogOpen);
    if (!YetkiVeyaYetkiliOnayi(QStringLiteral("ADSACK"), this))
        return;
    const std::optional<TAdisyonRaporSatiri> satir = FocusedRow();
    // A bill AcilabilirAdisyon refuses is passed over with no message.
    if (!satir || !AcilabilirAdisyon(*satir))
        return;
    // The lambda refers to satir, which stays alive until SoruylaUygula returns.
    SoruylaUygula(
        AdisyonSorusu(*satir, QStringLiteral("Belgeyi Açık Duruma Getirmek İstiyor musunuz?")),
        QStringLiteral("Belgeyi Açık Hale Getir"), [&] { AdisyonuAc(*satir); }, QStringLiteral("Belge Açıldı"));
}

void TfrmAdisyonRapor::btnOdemeDegistirClick()
{
    const std::optional<TAdisyonRaporSatiri> satir = FocusedRow();
    // Unlike reopening, here the row is checked first and authorisation comes only after the
    // payment type is chosen.
    if (!satir || !OdemesiDegisebilir(*satir))
        return;
    const DialogOpen open(IsDialogOpen);
    TfrmlstPosKrediTip list(false, QString(), QString(), QString(), this);
    // A cancel or an empty choice stops. The first selected record gives KREDINO and ACIKLAMA.
    if (list.exec() != QDialog::Accepted || list.SubListCount() == 0)
        return;
    const int krediNo = list.SubListField(0, QStringLiteral("KREDINO")).asInteger();
    const QString krediTipi = list.SubListField(0, QStringLiteral("ACIKLAMA")).asString();
    try {
        // An open-account type on a bill with no customer is refused. The check can query the
        // database, so its errors are shown and stop the change.
        if (CarisizAcikOdeme(*satir, krediNo)) {
            ShowMessageForm(QStringLiteral("Cari Seçilmemiş Belgede Açık Ödeme Seçilemez.!"), mtWarning, true);
            return;
        }
    } catch (const db::EDatabaseError& e) {
        ShowMessageForm(e.message(), mtError, true);
        return;
    }
    if (!YetkiVeyaYetkiliOnayi(QStringLiteral("ADSACK"), this))
        return;
    SoruylaUygula(
        AdisyonSorusu(*satir, QStringLiteral("Belgenin Ödeme Tipini Değiştirmek İstiyor musunuz?")),
        QStringLiteral("Ödeme Tipini Değiştir"), [&] { OdemeTipiniDegistir(*satir, krediNo, krediTipi); },
        QStringLiteral("Ödeme Tipi Değiştirildi"));
}

// The question with its command and "İşlemi İptal Et"; after the command, the report runs again
// and the line tells what was done.
void TfrmAdisyonRapor::SoruylaUygula(const QString& Soru, const QString& Komut, const std::function<void()>& Islem,
                                     const QString& Yapildi)
{
    // Only answer 1, the command button, goes on.
    if (ShowMyQuestionDialog(Soru, Komut, QStringLiteral("İşlemi İptal Et")) != 1)
        return;
    try {
        // A database error is shown and the report is not run again.
        Islem();
    } catch (const db::EDatabaseError& e) {
        ShowMessageForm(e.message(), mtError, true);
        return;
    }
    // The report runs first and the message is set after, because a successful btnRaporClick
    // clears lblInfo.
    btnRaporClick();
    lblInfo->setText(Yapildi);
}

void TfrmAdisyonRapor::btnMusterilerClick()
{
    // The old invoices are dropped and shown empty before the choice. After a cancel, edtCariId
    // still holds the previous customer, and btnVeresiyeRaporClick reloads that customer.
    fVeresiyeler.Clear();
    ShowVeresiyeler();
    {
        // The guard's scope ends before the report, which takes its own guard on an error.
        const DialogOpen open(IsDialogOpen);
        TfrmlstCariDokunmatik list(false, QString(), QString(), QString(), this);
        if (list.exec() == QDialog::Accepted && list.SubListCount() > 0) {
            Veresiye().edtCariId->setText(list.SubListField(0, QStringLiteral("ID")).asString());
            Veresiye().edtCariAdi->setText(list.SubListField(0, QStringLiteral("CARIADI")).asString());
        }
    }
    btnVeresiyeRaporClick();
}

void TfrmAdisyonRapor::btnVeresiyeRaporClick()
{
    const QString cariId = Veresiye().edtCariId->text();
    // With no customer chosen yet, nothing happens.
    if (cariId.isEmpty())
        return;
    try {
        // A non-numeric id reads as 0.
        fVeresiyeler.Load(cariId.toInt());
    } catch (const db::EDatabaseError& e) {
        // On an error the list is emptied, so the grid never shows the previous customer's
        // invoices.
        fVeresiyeler.Clear();
        const DialogOpen open(IsDialogOpen);
        ShowMessageForm(e.message(), mtError, true);
    }
    ShowVeresiyeler();
}

void TfrmAdisyonRapor::ShowVeresiyeler()
{
    // The page and grid are built if needed before filling.
    VeresiyeIzgarasi();
    FillVeresiyeGrid();
    ShowVeresiyeEtiketleri();
}

void TfrmAdisyonRapor::ShowVeresiyeEtiketleri()
{
    // The footer counts and totals all documents, not only the selected ones; for example, 100, 50
    // and 25 give count 3 and total 175 to two decimals.
    const std::vector<TVeresiyeBelgesi>& belgeler = fVeresiyeler.Belgeler();
    Currency toplam;
    for (const TVeresiyeBelgesi& belge : belgeler)
        toplam += belge.BelgeTutari;
    const TVeresiyeKontrolleri& v = Veresiye();
    v.lblVeresiyeFooter->setText(
        QStringLiteral("Belge Kodu: %1     Belge Tutarı: %2").arg(belgeler.size()).arg(toplam.display(2)));
    v.lblSeciliSayi->setText(fVeresiyeler.SayiEtiketi());
    v.lblSeciliTutar->setText(fVeresiyeler.TutarEtiketi());
}

void TfrmAdisyonRapor::FillVeresiyeGrid()
{
    const std::vector<TVeresiyeBelgesi>& belgeler = fVeresiyeler.Belgeler();
    const Qt::Alignment sag = Qt::AlignRight | Qt::AlignVCenter;
    // Rows are rebuilt from the list, and setItem on a cell replaces the item it had.
    grdVeresiye->setRowCount(int(belgeler.size()));
    for (int r = 0; r < int(belgeler.size()); ++r) {
        const TVeresiyeBelgesi& belge = belgeler[size_t(r)];
        grdVeresiye->setItem(r, colId, Hucre(QString::number(belge.Id)));
        QTableWidgetItem* sec = Hucre(QString());
        // The box only shows the model's choice. Hucre leaves the cell not user-checkable, so
        // toggling happens only in grdVeresiyeCellClicked.
        sec->setCheckState(belge.Sec ? Qt::Checked : Qt::Unchecked);
        grdVeresiye->setItem(r, colSec, sec);
        grdVeresiye->setItem(r, colBelgeKodu, Hucre(belge.BelgeKodu));
        grdVeresiye->setItem(r, colBelgeTarihi, Hucre(belge.BelgeTarihi));
        grdVeresiye->setItem(r, colBelgeTutari, Hucre(belge.BelgeTutari.display(2), sag));
        grdVeresiye->setItem(r, colKalanTutar, Hucre(belge.KalanTutar.display(2), sag));
    }
}

void TfrmAdisyonRapor::grdVeresiyeCellClicked(int Row, int Column)
{
    // Only the "Seç" column toggles selection.
    if (Column != colSec)
        return;
    // The document is toggled in the model and everything is redrawn, then that row is selected,
    // making it the one Yazdır prints.
    fVeresiyeler.Toggle(Row);
    ShowVeresiyeler();
    grdVeresiye->selectRow(Row);
}

void TfrmAdisyonRapor::btnVeresiyeYazdirClick()
{
    const DialogOpen open(IsDialogOpen);
    if (!ConfirmYesNo(this, QStringLiteral("Seçilen Belgeleri Yazdırmak İstiyor musunuz?")))
        return;
    // Prints the grid's selected row, by its hidden Id, and not the checked documents. Selection
    // is single, so at most one document prints; an id of 0 or less is skipped.
    const QModelIndexList secili = grdVeresiye ? grdVeresiye->selectionModel()->selectedRows(colId) : QModelIndexList();
    for (const QModelIndex& row : secili) {
        const int id = row.data().toInt();
        if (id > 0)
            PrintReport(id);
    }
}

void TfrmAdisyonRapor::PrintReport(int AID)
{
    // An output is made on the first print, owned by fTillOutput, when fOutput is not already set.
    if (!fOutput) {
        fTillOutput = std::make_unique<ReportOutput>(this);
        fOutput = fTillOutput.get();
    }
    TillPrinter printer(*fOutput);
    try {
        TPrintItem pi(QStringLiteral("VERESIYEFATURA.FR3"),
                      QStringLiteral("PR_FATURA_MAIN,PR_FATURA_DETAY,PR_FATURA_KDV"), false, false, false);
        // The printer index comes from the ADISYONPRINTER setting, and the document's id is the
        // parameter of the report's procedures.
        pi.SetPrinterIndex(printer.SettingPrinterIndex(QStringLiteral("ADISYONPRINTER")));
        printer.SendPrint(pi, QString::number(AID));
    } catch (const db::EDatabaseError& e) {
        ShowMessageForm(e.message(), mtError, true);
    }
}

void TfrmAdisyonRapor::btnTahsilEtClick()
{
    // The guard covers every dialog that collecting opens.
    const DialogOpen open(IsDialogOpen);
    SendTahsilat();
}

void TfrmAdisyonRapor::SendTahsilat()
{
    // A selection totalling 0 or less does nothing.
    if (fVeresiyeler.SelectTotal() <= Currency())
        return;
    TfrmOdemeTipleri odemeTipleri(fSession.DovizList, this);
    // A cancel, or no payment type chosen (a negative number), stops.
    if (odemeTipleri.exec() != QDialog::Accepted || odemeTipleri.SelectedKrediNo < 0)
        return;
    // Open-account payment types are refused for collecting open-account invoices.
    if (IsAcikOdemeTipi(odemeTipleri.SelectedKrediNo)) {
        ShowMessageForm(QStringLiteral("Açık Ödeme Seçilemez.!"), mtWarning, true);
        return;
    }
    TfrmFaturaSeri seri(this);
    if (seri.exec() != QDialog::Accepted)
        return;
    // The request carries the chosen customer, the payment type with its bank code, the invoice
    // serial and date, and the till number from the INI file.
    const TTahsilatIstegi istek {Veresiye().edtCariId->text().toInt(),
                                 odemeTipleri.SelectedKrediNo,
                                 odemeTipleri.SelectedBkm,
                                 seri.edtSeriNo->text(),
                                 seri.edtTarih->date(),
                                 ReadIniValue(QStringLiteral("SETTINGS"), QStringLiteral("KASANO"))};
    // Collection goes with the sale's receipt and the fiscal settings, and the result says which
    // of four outcomes happened.
    const TTahsilat tahsilat = VeresiyeTahsilEt(*fSession.Fis, fVeresiyeler, istek, ReadFiscalSettings(QString()));
    switch (tahsilat.Sonuc) {
    // Once saved, the customer's invoices are loaded again, so paid amounts show at once.
    case TTahsilatSonucu::Kaydedildi: btnVeresiyeRaporClick(); return;
    case TTahsilatSonucu::InposYok: ShowMessageForm(tahsilat.Mesaj, mtWarning, true); return;
    case TTahsilatSonucu::CihazAlmadi:
        // If the device did not take it, the buzzer sounds, and the device's error shows on the
        // sales screen only when there is text.
        Buzzer();
        if (!tahsilat.Cihaz.ErrorText.isEmpty())
            fSession.Screen().ShowErrorDialog(tahsilat.Cihaz.ErrorText);
        return;
    case TTahsilatSonucu::KayitYapilamadi: ShowMessageForm(tahsilat.Mesaj, mtError, true); return;
    }
}
