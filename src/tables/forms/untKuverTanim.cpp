/*
 * Edits the one cover and service definition: the cover type with its rate or amount, the products
 * for cover, tip and table charge, and the products given with service from a group. The saved
 * definition is put on the form by Goster at construction and read back by Tanim. It is checked by
 * KuverTanimUyarisi and saved in the form KaydedilecekTanim returns. Each product or group is a
 * read-only name edit with a hidden id edit, filled by a picker list and emptied through the event
 * filter. Goster must set the type before the amount and cover product, and the group type before
 * the group, because the handlers for both clear those fields.
 */
#include "tables/forms/untKuverTanim.h"

#include "core/dialogs/untError.h"
#include "core/dialogs/untMessage.h"
#include "core/lists/untlstGrupStok.h"
#include "core/lists/untlstOzelKodStok.h"
#include "core/lists/untlstStok.h"
#include "core/widgets/untCurrencyEdit.h"
#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/db/Database.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// Blank or non-numeric text gives 0, the value for none.
int IdOf(const QLineEdit* Edit) { return Edit->text().trimmed().toInt(); }

// An id of 0 or less shows as empty text, which IdOf reads back as 0.
void SetId(QLineEdit* Edit, int Id) { Edit->setText(Id > 0 ? QString::number(Id) : QString()); }

// A picker: the product's name (F10 or the button chooses, Delete or Backspace clears) and its
// hidden id.
QWidget* Secici(QWidget* Parent, QLineEdit*& Name, QLineEdit*& Id, QPushButton*& Button, const char* ObjectName)
{
    // The name edit, id edit and button go back through the references for the caller to wire;
    // only the name and button are laid out.
    auto* row = new QWidget(Parent);
    Name = new QLineEdit(row);
    Name->setObjectName(QString::fromLatin1(ObjectName));
    Name->setReadOnly(true);
    Id = new QLineEdit(row);
    Id->hide();
    Button = NewTouchButton(QStringLiteral("..."), TouchRole::Neutral, row);
    auto* layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Name, 1);
    layout->addWidget(Button);
    return row;
}

}  // namespace

TfrmKuverTanim::TfrmKuverTanim(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmKuverTanim"));
    setWindowTitle(QStringLiteral("Kuver - Servis Tanımlama"));
    setMinimumWidth(720);
    btnKaydet = NewTouchButton(QStringLiteral("Kaydet"), TouchRole::Ok, this);
    btnKapat = NewTouchButton(QStringLiteral("Kapat"), TouchRole::Cancel, this);
    connect(btnKaydet, &QPushButton::clicked, this, &TfrmKuverTanim::btnKaydetClick);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(btnKaydet);
    buttons->addWidget(btnKapat);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(BuildKuverTipi());
    layout->addWidget(BuildUrunler());
    layout->addWidget(BuildServis());
    layout->addStretch(1);
    layout->addLayout(buttons);
    TKeyPreview::EnterMovesFocus(this);
    // Type 0 with service unchecked is the starting state, with the amount, the cover product and
    // the service box disabled, before any saved definition is shown.
    SetKuverTipi(0);
    chkServisClick();
    if (const std::optional<TKuverTanimKaydi> tanim = ReadKuverTanimKaydi())
        Goster(*tanim);
}

QWidget* TfrmKuverTanim::BuildKuverTipi()
{
    rgpKuverTipi = new QGroupBox(QStringLiteral("Kuver Tipi"), this);
    rgpKuverTipi->setObjectName(QStringLiteral("rgpKuverTipi"));
    grpKuverTipi = new QButtonGroup(this);
    auto* tipler = new QHBoxLayout(rgpKuverTipi);
    const QStringList adlar {QStringLiteral("Kuver Uygulanmayacak"), QStringLiteral("Adisyon Tutarına Yüzde"),
                             QStringLiteral("Kişi Başı Bedel")};
    for (int tip = 0; tip < adlar.size(); ++tip) {
        auto* radio = new QRadioButton(adlar[tip], rgpKuverTipi);
        // The button ids 0 to 2 are the cover types that KuverTipi returns.
        grpKuverTipi->addButton(radio, tip);
        tipler->addWidget(radio);
    }
    // Only a click emits idClicked, and checking a radio from code does not, so SetKuverTipi calls
    // the handler itself.
    connect(grpKuverTipi, &QButtonGroup::idClicked, this, &TfrmKuverTanim::rgpKuverTipiClick);
    return rgpKuverTipi;
}

QWidget* TfrmKuverTanim::BuildUrunler()
{
    auto* box = new QWidget(this);
    lblTutarOran = new QLabel(box);
    edtOranTutar = new TCurrencyEdit(box);
    edtOranTutar->setObjectName(QStringLiteral("edtOranTutar"));
    auto* form = new QFormLayout(box);
    form->setContentsMargins(0, 0, 0, 0);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->addRow(lblTutarOran, edtOranTutar);
    form->addRow(QStringLiteral("Kuver Ürünü"), Secici(box, edtStokAdi, edtStokId, btnStok, "edtStokAdi"));
    form->addRow(QStringLiteral("Bahşiş Ürünü"),
                 Secici(box, edtBahsisStokAdi, edtBahsisStokID, btnBahsisStok, "edtBahsisStokAdi"));
    form->addRow(QStringLiteral("Masa Bedeli Ürünü"),
                 Secici(box, edtMasaBedeliStokAdi, edtMasaBedeliStokId, btnMasaBedeliStok, "edtMasaBedeliStokAdi"));
    connect(btnStok, &QPushButton::clicked, this, [this] { btnStokClick(edtStokId, edtStokAdi); });
    connect(btnBahsisStok, &QPushButton::clicked, this, [this] { btnStokClick(edtBahsisStokID, edtBahsisStokAdi); });
    connect(btnMasaBedeliStok, &QPushButton::clicked, this,
            [this] { btnStokClick(edtMasaBedeliStokId, edtMasaBedeliStokAdi); });
    // These name edits get F10, Delete and Backspace through eventFilter.
    for (QLineEdit* edit : {edtStokAdi, edtBahsisStokAdi, edtMasaBedeliStokAdi})
        edit->installEventFilter(this);
    return box;
}

QWidget* TfrmKuverTanim::BuildServis()
{
    auto* box = new QWidget(this);
    chkServis = new QCheckBox(QStringLiteral("Serviste Ürün Verilecek"), box);
    connect(chkServis, &QCheckBox::toggled, this, &TfrmKuverTanim::chkServisClick);
    gbxServis = new QGroupBox(QStringLiteral("Servis Bilgileri"), box);
    cbxGrupTipi = new QComboBox(gbxServis);
    cbxGrupTipi->setObjectName(QStringLiteral("cbxGrupTipi"));
    cbxGrupTipi->addItem(QStringLiteral("GRUP ADI"));
    // Index 0 chooses a stock group; indexes 1 to 10 choose the special code of that number, as
    // btnGrupClick uses them.
    for (int n = 1; n <= 10; ++n)
        cbxGrupTipi->addItem(QStringLiteral("ÖZEL KOD %1").arg(n));
    connect(cbxGrupTipi, &QComboBox::currentIndexChanged, this, &TfrmKuverTanim::cbxGrupTipiChange);
    QWidget* grup = Secici(gbxServis, edtGrupAdi, edtGrupID, btnGrup, "edtGrupAdi");
    connect(btnGrup, &QPushButton::clicked, this, &TfrmKuverTanim::btnGrupClick);
    edtGrupAdi->installEventFilter(this);
    edtUrunAdedi = new QSpinBox(gbxServis);
    edtUrunAdedi->setObjectName(QStringLiteral("edtUrunAdedi"));
    edtUrunAdedi->setRange(0, 9999);
    auto* form = new QFormLayout(gbxServis);
    form->setLabelAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    form->addRow(QStringLiteral("Grup Tipi"), cbxGrupTipi);
    form->addRow(QStringLiteral("Grup Adı"), grup);
    form->addRow(QStringLiteral("Ürün Adedi"), edtUrunAdedi);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(chkServis);
    layout->addWidget(gbxServis);
    return box;
}

void TfrmKuverTanim::Goster(const TKuverTanimKaydi& Tanim)
{
    // The type goes first because rgpKuverTipiClick zeroes the amount and, for type 0, clears the
    // cover product. Values set after it are kept.
    SetKuverTipi(Tanim.KuverTipi);
    edtOranTutar->SetValue(Tanim.TutarOran);
    SetId(edtStokId, Tanim.KuverStokId);
    edtStokAdi->setText(Tanim.StokAdi);
    SetId(edtBahsisStokID, Tanim.BahsisStokId);
    edtBahsisStokAdi->setText(Tanim.BahsisStokAdi);
    SetId(edtMasaBedeliStokId, Tanim.MasaBedeliStokId);
    edtMasaBedeliStokAdi->setText(Tanim.MasaBedeliStokAdi);
    chkServis->setChecked(Tanim.Servis);
    // The group type goes before the group because a changed index runs cbxGrupTipiChange, which
    // clears the group.
    cbxGrupTipi->setCurrentIndex(Tanim.GrupTipi);
    SetId(edtGrupID, Tanim.GrupId);
    edtGrupAdi->setText(Tanim.GrupAdi);
    edtUrunAdedi->setValue(Tanim.UrunAdedi);
    // This is called in any case, since setChecked with an unchanged value emits no toggled and
    // the box would not be updated.
    chkServisClick();
}

// checkedId gives -1 when no radio is checked, and that counts as type 0.
int TfrmKuverTanim::KuverTipi() const { return std::max(0, grpKuverTipi->checkedId()); }

void TfrmKuverTanim::SetKuverTipi(int Tip)
{
    // A type with no button leaves the checked radio as it is, but the handler still runs for it.
    if (QAbstractButton* radio = grpKuverTipi->button(Tip))
        radio->setChecked(true);
    rgpKuverTipiClick();
}

// A new type starts from a value of 0; without a cover charge there is no cover product either.
void TfrmKuverTanim::rgpKuverTipiClick()
{
    const int tip = KuverTipi();
    // Every call sets the amount to 0, even a click on the type already checked.
    edtOranTutar->SetValue(Currency());
    const bool kuver = tip > 0;
    lblTutarOran->setText(tip == 1       ? QStringLiteral("Tutara Uygulanacak Oran")
                              : tip == 2 ? QStringLiteral("Kişiye Uygulanacak Bedel")
                                         : QStringLiteral("Kuver Uygulanmayacak"));
    // Only the cover product depends on the type; the tip and table charge products stay enabled.
    if (!kuver) {
        edtStokId->clear();
        edtStokAdi->clear();
    }
    for (QWidget* control : std::initializer_list<QWidget*> {edtOranTutar, edtStokAdi, btnStok})
        control->setEnabled(kuver);
}

void TfrmKuverTanim::btnStokClick(QLineEdit* IdEdit, QLineEdit* NameEdit)
{
    TfrmlstStok list(false, QString(), QString(), QString(), this);
    // The list is given the id and name edits, with the fields ID and STOKADI to fill them from.
    list.SetParameters(IdEdit, QStringLiteral("ID"), NameEdit, QStringLiteral("STOKADI"));
    list.exec();
}

void TfrmKuverTanim::btnGrupClick()
{
    const int tip = cbxGrupTipi->currentIndex();
    // Index 0 lists stock groups by GRUPADI. Any other index lists that special code from OZELKOD
    // and puts the number in the title; for example index 3 gives "Özel Kod [3] Listesi - Stok".
    if (tip == 0) {
        TfrmlstGrupStok list(false, QString(), QString(), QString(), this);
        list.SetParameters(edtGrupID, QStringLiteral("ID"), edtGrupAdi, QStringLiteral("GRUPADI"));
        list.exec();
        return;
    }
    TfrmlstOzelKodStok list(false, QString(), QString(), QString(), this);
    list.OzelKodNo = tip;
    list.setWindowTitle(QStringLiteral("Özel Kod [%1] Listesi - Stok").arg(tip));
    list.SetParameters(edtGrupID, QStringLiteral("ID"), edtGrupAdi, QStringLiteral("OZELKOD"));
    list.exec();
}

void TfrmKuverTanim::chkServisClick() { gbxServis->setEnabled(chkServis->isChecked()); }

void TfrmKuverTanim::cbxGrupTipiChange()
{
    // A group picked under one group type does not belong to another, so a change of type empties
    // it.
    edtGrupID->clear();
    edtGrupAdi->clear();
}

TKuverTanimKaydi TfrmKuverTanim::Tanim() const
{
    TKuverTanimKaydi tanim;
    tanim.KuverTipi = KuverTipi();
    tanim.TutarOran = edtOranTutar->Value();
    tanim.KuverStokId = IdOf(edtStokId);
    tanim.StokAdi = edtStokAdi->text();
    tanim.BahsisStokId = IdOf(edtBahsisStokID);
    tanim.BahsisStokAdi = edtBahsisStokAdi->text();
    tanim.MasaBedeliStokId = IdOf(edtMasaBedeliStokId);
    tanim.MasaBedeliStokAdi = edtMasaBedeliStokAdi->text();
    tanim.Servis = chkServis->isChecked();
    tanim.GrupTipi = cbxGrupTipi->currentIndex();
    tanim.GrupId = IdOf(edtGrupID);
    tanim.GrupAdi = edtGrupAdi->text();
    tanim.UrunAdedi = edtUrunAdedi->value();
    return tanim;
}

void TfrmKuverTanim::btnKaydetClick()
{
    // The question is asked first. A warning from KuverTanimUyarisi on the typed values then stops
    // the save before anything is written.
    if (!ConfirmYesNo(this, QStringLiteral("Kaydetmek İstiyor musunuz?")))
        return;
    const QString uyari = KuverTanimUyarisi(Tanim());
    if (!uyari.isEmpty()) {
        ShowMessageForm(uyari, mtWarning, true);
        return;
    }
    // What is saved is the definition as KaydedilecekTanim returns it, and after the save the form
    // shows that definition rather than what was typed.
    const TKuverTanimKaydi tanim = KaydedilecekTanim(Tanim());
    try {
        SaveKuverTanim(tanim);
    } catch (const db::EDatabaseError& e) {
        ShowMessageForm(e.message(), mtError, true);
        return;
    }
    Goster(tanim);
    ShowMessageForm(QStringLiteral("Kayıt Yapıldı"), mtOk, true);
}

QLineEdit* TfrmKuverTanim::NameEditOf(QObject* Watched) const
{
    // Only the four filtered name edits match; for any other object this returns nullptr.
    for (QLineEdit* edit : {edtStokAdi, edtBahsisStokAdi, edtMasaBedeliStokAdi, edtGrupAdi}) {
        if (Watched == edit)
            return edit;
    }
    return nullptr;
}

// F10 opens a picker; Delete or Backspace empties it (an emptied group also has no products).
bool TfrmKuverTanim::eventFilter(QObject* watched, QEvent* event)
{
    QLineEdit* name = NameEditOf(watched);
    // Other objects, and events that are not key presses, get the default handling.
    if (!name || event->type() != QEvent::KeyPress)
        return QDialog::eventFilter(watched, event);
    const int key = static_cast<QKeyEvent*>(event)->key();
    // Each name edit is paired with its picker button; the group name is the last case.
    QPushButton* button = name == edtStokAdi ? btnStok
        : name == edtBahsisStokAdi           ? btnBahsisStok
        : name == edtMasaBedeliStokAdi       ? btnMasaBedeliStok
                                             : btnGrup;
    if (key == Qt::Key_F10) {
        button->click();
        // Returning true stops F10 from going on to the read-only edit.
        return true;
    }
    if (key != Qt::Key_Delete && key != Qt::Key_Backspace)
        return QDialog::eventFilter(watched, event);
    name->clear();
    QLineEdit* id = name == edtStokAdi ? edtStokId
        : name == edtBahsisStokAdi     ? edtBahsisStokID
        : name == edtMasaBedeliStokAdi ? edtMasaBedeliStokId
                                       : edtGrupID;
    // The hidden id is cleared with the name, so Tanim reads 0 for this product or group.
    id->clear();
    if (name == edtGrupAdi)
        edtUrunAdedi->setValue(0);
    return true;
}
