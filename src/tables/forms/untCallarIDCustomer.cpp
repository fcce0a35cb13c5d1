/*
 * Shows a caller's card: name and phone, balance, the customer's addresses, and the lines of the
 * customer's latest bill as a checkable list. "Önceki Kayıt" and "Sonraki Kayıt" step through the
 * customer's earlier bills from the shown one. Each loaded bill is kept in m_fisler, because the
 * list items point straight into its rows. The dialog ends with ccVazgec, ccTekrarla or
 * ccYeniSiparis, and a caller can read AdresID and SecilenSatirlar for the chosen address and the
 * checked lines.
 */
#include "tables/forms/untCallarIDCustomer.h"

#include "tables/forms/EkranaSigdir.h"
#include "tables/forms/untAdresKayit.h"
#include "tables/model/CallerCardData.h"

#include "sales/model/receipt/untFis.h"

#include "core/dialogs/GuardedHandler.h"
#include "platform/TurkishLocale.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// Both roles are Qt::UserRole but live on different widgets: address IDs on grid cells, row
// pointers on list items.
constexpr int AdresIDRole = Qt::UserRole;
// KalemRole + 1 is a second flag on list items, true for option rows.
constexpr int KalemRole = Qt::UserRole;

// The bill's lines line up in columns: a fixed-pitch face, bold.
QFont SabitYazi()
{
    QFont sabit(QStringLiteral("Courier New"));
    sabit.setStyleHint(QFont::Monospace);
    sabit.setFixedPitch(true);
    sabit.setBold(true);
    sabit.setPointSize(12);
    return sabit;
}

QPushButton* CardKey(QWidget* Parent, const char* Name, const QString& Caption)
{
    auto* button = new QPushButton(Caption, Parent);
    button->setObjectName(QString::fromLatin1(Name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setMinimumHeight(54);
    return button;
}

}  // namespace

TfrmCallarIDCustomer::TfrmCallarIDCustomer(const QString& ACariID, const QString& ACariKodu, const QString& ACariAdi,
                                           const QString& APhone, Currency ABakiye, QWidget* parent)
    : QDialog(parent)
    , m_cariID(ACariID)
    , m_cariKodu(ACariKodu)
{
    setObjectName(QStringLiteral("frmCallarIDCustomer"));
    setWindowTitle(QStringLiteral("Müşteri Bilgileri"));
    auto* column = new QVBoxLayout(this);
    lblTitle = new QLabel(ACariAdi + " [ " + APhone + " ]", this);
    lblTitle->setObjectName(QStringLiteral("lblTitle"));
    lblBakiye = new QLabel(this);
    lblBakiye->setObjectName(QStringLiteral("lblBakiye"));
    auto* head = new QHBoxLayout;
    head->addWidget(lblTitle, 1);
    head->addWidget(lblBakiye);
    column->addLayout(head);

    grdAdres = new QTableWidget(0, 2, this);
    grdAdres->setObjectName(QStringLiteral("grdAdres"));
    grdAdres->setHorizontalHeaderLabels({QStringLiteral("ADRES"), QStringLiteral("TELEFON")});
    grdAdres->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdAdres->horizontalHeader()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    grdAdres->verticalHeader()->hide();
    grdAdres->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdAdres->setSelectionMode(QAbstractItemView::SingleSelection);
    grdAdres->setEditTriggers(QAbstractItemView::NoEditTriggers);
    column->addWidget(grdAdres, 1);

    lblInfo = new QLabel(this);
    lblInfo->setObjectName(QStringLiteral("lblInfo"));
    lblInfo->installEventFilter(this);
    column->addWidget(lblInfo);
    lstAdisyon = new QListWidget(this);
    lstAdisyon->setObjectName(QStringLiteral("lstAdisyon"));
    lstAdisyon->setFont(SabitYazi());
    column->addWidget(lstAdisyon, 2);
    // A click anywhere on an item toggles its check, not just a click on the box.
    connect(lstAdisyon, &QListWidget::itemClicked, this, [](QListWidgetItem* item) {
        item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    });
    auto* toplam = new QHBoxLayout;
    toplam->addStretch(1);
    toplam->addWidget(new QLabel(QStringLiteral("TOPLAM"), this));
    edtToplam = new QLineEdit(this);
    edtToplam->setObjectName(QStringLiteral("edtToplam"));
    edtToplam->setReadOnly(true);
    edtToplam->setAlignment(Qt::AlignRight);
    // Shows a zero total until a bill's lines are loaded.
    edtToplam->setText(Currency().display(2));
    toplam->addWidget(edtToplam);
    column->addLayout(toplam);
    column->addWidget(BuildButtons());

    // Selects the first address.
    RefreshAdresler(false);
    // Without an earlier bill, lblInfo and the list stay empty, and the active bill ID keeps the
    // value that makes Navigate do nothing.
    if (const std::optional<TGecmisAdisyon> son = SonCariAdisyonu(m_cariKodu)) {
        lblInfo->setText(FormatDateTimeTr(son->Tarih));
        m_aktifAdisyonID = son->ID;
        FillAdisyon(son->ID);
    }
    lblBakiye->setText(QStringLiteral("    BAKİYE : ") + ABakiye.display(2) + " TL");
}

TfrmCallarIDCustomer::~TfrmCallarIDCustomer() = default;

QWidget* TfrmCallarIDCustomer::BuildButtons()
{
    // Three keys to a row: six in one row were cut on a 1024x768 screen.
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("pnlCardKeys"));
    auto* grid = new QGridLayout(panel);
    grid->setContentsMargins(0, 0, 0, 0);
    btnPrior = CardKey(panel, "btnPrior", QStringLiteral("Önceki Kayıt"));
    btnNext = CardKey(panel, "btnNext", QStringLiteral("Sonraki Kayıt"));
    btnNewAdres = CardKey(panel, "btnNewAdres", QStringLiteral("Yeni Adres"));
    btnCancel = CardKey(panel, "btnCancel", QStringLiteral("Vazgeç"));
    btnRepeat = CardKey(panel, "btnRepeat", QStringLiteral("Siparişi Tekrarla"));
    btnNewSiparis = CardKey(panel, "btnNewSiparis", QStringLiteral("Yeni Sipariş"));
    btnCancel->setProperty("role", QStringLiteral("cancel"));
    btnNewSiparis->setProperty("role", QStringLiteral("ok"));
    int index = 0;
    // The index sets the cell as row index / 3 and column index % 3. For example, btnCancel at
    // index 3 lands in row 1, column 0.
    for (QPushButton* b : {btnPrior, btnNext, btnNewAdres, btnCancel, btnRepeat, btnNewSiparis}) {
        grid->addWidget(b, index / 3, index % 3);
        ++index;
    }
    // The keys read the database: what they raise is shown, and the card stays for the cashier.
    connect(btnPrior, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnPriorClick(); }); });
    connect(btnNext, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnNextClick(); }); });
    connect(btnNewAdres, &QPushButton::clicked, this, [this] { RunGuarded([this] { btnNewAdresClick(); }); });
    // These codes become exec's result, telling the caller which way the card was closed.
    connect(btnCancel, &QPushButton::clicked, this, [this] { done(ccVazgec); });
    connect(btnRepeat, &QPushButton::clicked, this, [this] { done(ccTekrarla); });
    connect(btnNewSiparis, &QPushButton::clicked, this, [this] { done(ccYeniSiparis); });
    return panel;
}

void TfrmCallarIDCustomer::RefreshAdresler(bool Last)
{
    const std::vector<TCariAdres> adresler = ReadCariAdresleri(m_cariID);
    grdAdres->setRowCount(int(adresler.size()));
    for (int i = 0; i < int(adresler.size()); ++i) {
        auto* adres = new QTableWidgetItem(adresler[size_t(i)].Adres);
        adres->setData(AdresIDRole, adresler[size_t(i)].ID);
        grdAdres->setItem(i, 0, adres);
        grdAdres->setItem(i, 1, new QTableWidgetItem(adresler[size_t(i)].Telefon));
    }
    // Last selects the final row, as after adding an address. Otherwise the first row is selected;
    // with no addresses, nothing is selected.
    if (!adresler.empty())
        grdAdres->selectRow(Last ? int(adresler.size()) - 1 : 0);
}

QString TfrmCallarIDCustomer::AdresID() const
{
    const int row = grdAdres->currentRow();
    if (row < 0 || !grdAdres->item(row, 0))
        return QString();
    // The ID is stored as an int and handed back as text. The text is empty when no row is
    // current.
    return QString::number(grdAdres->item(row, 0)->data(AdresIDRole).toInt());
}

void TfrmCallarIDCustomer::Navigate(bool Onceki)
{
    if (m_aktifAdisyonID == 0)
        return;
    const std::optional<TGecmisAdisyon> komsu = KomsuCariAdisyonu(m_cariKodu, m_aktifAdisyonID, Onceki);
    if (!komsu)
        return;
    // Every line comes back checked, so the next lblInfo click unchecks them all.
    m_isaretle = false;
    lblInfo->setText(FormatDateTimeTr(komsu->Tarih));
    m_aktifAdisyonID = komsu->ID;
    // Clearing before the load means a bill that fails to load leaves an empty list under the new
    // date.
    lstAdisyon->clear();
    FillAdisyon(komsu->ID);
}

void TfrmCallarIDCustomer::FillAdisyon(int AdisyonID)
{
    auto fis = std::make_unique<TFis>();
    // On a failed load the new TFis is dropped, and the list and total keep what they had.
    if (!LoadGecmisAdisyon(AdisyonID, *fis))
        return;
    RefreshList(*fis);
    // Kept for the dialog's lifetime: the list items hold raw pointers to this bill's rows. Every
    // bill visited stays here, not only the shown one.
    m_fisler.push_back(std::move(fis));
}

void TfrmCallarIDCustomer::RefreshList(const TFis& Fis)
{
    lstAdisyon->clear();
    QFont ozellikFont = SabitYazi();
    ozellikFont.setItalic(true);
    for (const TSatisRow* satir : Fis.SatisRows()) {
        // Cancelled lines are not offered for repeating.
        if (satir->IsIptal())
            continue;
        auto* item = new QListWidgetItem(SatisSatiriMetni(*satir), lstAdisyon);
        item->setCheckState(Qt::Checked);
        item->setFont(SabitYazi());
        // The row pointer is stored untyped. SecilenSatirlar casts it back by the option flag.
        item->setData(KalemRole, QVariant::fromValue(static_cast<const void*>(satir)));
        for (const TOzellikRow* ozellik : satir->Ozellikler()) {
            auto* o = new QListWidgetItem(OzellikSatiriMetni(*ozellik), lstAdisyon);
            o->setCheckState(Qt::Checked);
            o->setData(KalemRole, QVariant::fromValue(static_cast<const void*>(ozellik)));
            // Marks the item as an option row, so SecilenSatirlar reads the pointer as a
            // TOzellikRow.
            o->setData(KalemRole + 1, true);
            o->setFont(ozellikFont);
            o->setForeground(QColor(0, 128, 128));
        }
    }
    lstAdisyon->setCurrentRow(-1);
    // The total is the bill's subtotal and does not follow the checks.
    edtToplam->setText(Fis.AraToplam().display(2));
}

std::vector<TTekrarKalemi> TfrmCallarIDCustomer::SecilenSatirlar() const
{
    std::vector<TTekrarKalemi> kalemler;
    for (int i = 0; i < lstAdisyon->count(); ++i) {
        const QListWidgetItem* item = lstAdisyon->item(i);
        const void* kalem = item->data(KalemRole).value<const void*>();
        // Unchecked items and items without a row pointer are skipped.
        if (item->checkState() != Qt::Checked || !kalem)
            continue;
        if (item->data(KalemRole + 1).toBool()) {
            const auto* ozellik = static_cast<const TOzellikRow*>(kalem);
            // An option entry carries its own line too. A checked option under an unchecked line
            // still yields an entry naming that line, with the option beside it.
            kalemler.push_back({ozellik->SatisRow(), ozellik});
        } else {
            kalemler.push_back({static_cast<const TSatisRow*>(kalem), nullptr});
        }
    }
    return kalemler;
}

void TfrmCallarIDCustomer::btnNewAdresClick()
{
    TfrmAdresKayit dialog(m_cariID, this);
    dialog.exec();
    // Reloads whether the address was stored or not, and selects the last row.
    RefreshAdresler(true);
}

void TfrmCallarIDCustomer::lblInfoClick()
{
    // m_isaretle picks the state for all items, then flips. After a load it is false, so clicks
    // alternate uncheck all, then check all.
    const Qt::CheckState durum = m_isaretle ? Qt::Checked : Qt::Unchecked;
    for (int i = 0; i < lstAdisyon->count(); ++i)
        lstAdisyon->item(i)->setCheckState(durum);
    m_isaretle = !m_isaretle;
}

void TfrmCallarIDCustomer::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Applies EkranaSigdir with 900 by 700 after the base show.
    EkranaSigdir(*this, QSize(900, 700));
}

bool TfrmCallarIDCustomer::eventFilter(QObject* watched, QEvent* event)
{
    // A QLabel has no click signal. A mouse release on lblInfo toggles all checks and is consumed
    // here.
    if (watched == lblInfo && event->type() == QEvent::MouseButtonRelease) {
        lblInfoClick();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}
