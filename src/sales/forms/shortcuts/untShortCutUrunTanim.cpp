/*
 * Builds the touch dialog that edits one shortcut button's definition and saves it. The
 * constructor lays out the barcode, caption, picture, price and tare fields beside a preview sized
 * like the real button. It then fills them from the stored row for this place and kind
 * (ReadDefinition), hides the fields the kind does not use (ShowKind) and draws the preview
 * (ShowPicture). The stock list and the Enter key in the barcode field fill the caption from the
 * stock table, and the picture button remembers the chosen folder in the settings. The OK button
 * runs btnOkClick, which checks a product's barcode and writes the row before the dialog closes.
 */
#include "sales/forms/shortcuts/untShortCutUrunTanim.h"

#include "sales/forms/shortcuts/ShortCutPictureSize.h"
#include "sales/model/shortcuts/ShortCutData.h"

#include "core/data/untIniSettings.h"
#include "core/dialogs/untMessage.h"
#include "core/lists/untlstStok.h"
#include "core/widgets/untCurrencyEdit.h"
#include "platform/AppDir.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The price type used for product lookups is the SETTINGS value FIYATTIPID1, trimmed. It falls
// back to 2 when the value is missing or not a whole number, so " 3 " gives 3 and "abc" gives 2.
int FiyatTipID1()
{
    bool ok = false;
    const int fiyatTipi = ReadIniValue("SETTINGS", "FIYATTIPID1").trimmed().toInt(&ok);
    return ok ? fiyatTipi : 2;
}

// The product's name of a barcode; none when no product has it.
std::optional<QString> StokAdiOf(const QString& Barkod)
{
    // A barcode with no stock row gives nullopt, which btnOkClick treats as no product chosen and
    // edtBarkodEnter treats as nothing to fill.
    const std::optional<TStokBilgi> stok = ReadStokBilgi(Barkod, FiyatTipID1());
    return stok ? std::optional<QString>(stok->StokAdi) : std::nullopt;
}

}  // namespace

TfrmShortCutUrunTanim::TfrmShortCutUrunTanim(int AAdisyonDetayID, int AMenuNo, int AButtonNo, const QString& ATip,
                                             QSize AButtonSize, QWidget* parent)
    // No heading: the name field's label ("Ürün Adı", "Grup Adı", "Menü Adı") says what is
    // defined, and the form with its keyboard must fit a 1024x768 screen.
    : TouchDialog({.caption = QStringLiteral("Kısayol Atama"),
                   .ok = QStringLiteral("Kaydet"),
                   .cancel = QStringLiteral("Kapat"),
                   .keyboard = true,
                   .enterMovesFocus = true,
                   .keepInFront = true,
                   .heading = false},
                  parent)
    , fAdisyonDetayID(AAdisyonDetayID)
    , fMenuNo(AMenuNo)
    , fButtonNo(AButtonNo)
    , fTip(ATip)
    , fPictureSize(ShortCutPictureSize::PictureSize(AButtonSize))
{
    setObjectName("frmShortCutUrunTanim");
    lblInfo = new QLabel(this);
    lblInfo->setObjectName("lblInfo");
    // Stays hidden unless ShowKind shows the pricing note for a menu.
    lblInfo->hide();
    auto* form = new QFormLayout();
    form->setVerticalSpacing(8);
    lblBarkod = new QLabel(QStringLiteral("Barkod"), this);
    edtBarkod = new QLineEdit(this);
    edtBarkod->setObjectName("edtBarkod");
    btnBarkodList = new QPushButton(QStringLiteral("..."), this);
    btnBarkodList->setObjectName("btnBarkodList");
    auto* barkodRow = new QHBoxLayout();
    barkodRow->addWidget(edtBarkod, 1);
    barkodRow->addWidget(btnBarkodList);
    form->addRow(lblBarkod, barkodRow);
    lblStokAdi = new QLabel(QStringLiteral("Ürün Adı"), this);
    edtStokAdi = new QLineEdit(this);
    edtStokAdi->setObjectName("edtStokAdi");
    form->addRow(lblStokAdi, edtStokAdi);
    edtFileName = new QLineEdit(this);
    edtFileName->setObjectName("edtFileName");
    btnFileName = new QPushButton(QStringLiteral("Resim"), this);
    btnFileName->setObjectName("btnFileName");
    auto* fileRow = new QHBoxLayout();
    fileRow->addWidget(edtFileName, 1);
    fileRow->addWidget(btnFileName);
    form->addRow(QStringLiteral("Resim"), fileRow);
    lblFiyat = new QLabel(QStringLiteral("Fiyat"), this);
    // Price and tare start at "0". ReadDefinition overwrites them only when a stored row matches
    // this button.
    edtFiyat = new QLineEdit(QStringLiteral("0"), this);
    edtFiyat->setObjectName("edtFiyat");
    form->addRow(lblFiyat, edtFiyat);
    edtDaraMiktari = new QLineEdit(QStringLiteral("0"), this);
    edtDaraMiktari->setObjectName("edtDaraMiktari");
    form->addRow(QStringLiteral("Dara Miktarı"), edtDaraMiktari);
    // Typed as a cashier types an amount: "1.250" is a thousand two hundred and fifty.
    AcceptOnlyTypedCurrency(edtFiyat);
    AcceptOnlyTypedCurrency(edtDaraMiktari);
    btnSc1 = new QLabel(this);
    btnSc1->setObjectName("btnSc1");
    // expandedTo keeps the preview at least 1x1 when the size passed in is empty, so 0x40 becomes
    // 1x40.
    btnSc1->setFixedSize(AButtonSize.expandedTo(QSize(1, 1)));
    btnSc1->setAlignment(Qt::AlignCenter);
    fieldArea()->addWidget(lblInfo);
    // The button as it will look stands beside the fields: under them, with the keyboard below,
    // the form was taller than a 1024x768 screen.
    auto* fieldsAndButton = new QHBoxLayout();
    fieldsAndButton->addLayout(form, 1);
    fieldsAndButton->addWidget(btnSc1, 0, Qt::AlignCenter);
    fieldArea()->addLayout(fieldsAndButton);
    // Any connection from the OK button to this dialog is dropped, so a press runs btnOkClick
    // alone, and the dialog closes only after that has written the row.
    disconnect(okButton(), nullptr, this, nullptr);
    connect(okButton(), &QPushButton::clicked, this, &TfrmShortCutUrunTanim::btnOkClick);
    connect(btnBarkodList, &QPushButton::clicked, this, &TfrmShortCutUrunTanim::edtBarkodButtonClick);
    connect(edtBarkod, &QLineEdit::returnPressed, this, &TfrmShortCutUrunTanim::edtBarkodEnter);
    connect(btnFileName, &QPushButton::clicked, this, &TfrmShortCutUrunTanim::edtFileNameButtonClick);
    ReadDefinition();
    ShowKind();
    ShowPicture();
    // For groups and menus the barcode row is hidden, so focus starts on the name field instead.
    setFirstField(edtBarkod->isVisibleTo(this) ? edtBarkod : edtStokAdi);
}

void TfrmShortCutUrunTanim::ReadDefinition()
{
    // Only the row with this button number and kind is taken, with the kind compared
    // case-insensitively ("u" matches "U"). The first match wins, and with no match the fields
    // keep their defaults.
    for (const TShortCutRow& row : ReadShortCuts(fAdisyonDetayID, fMenuNo)) {
        if (row.SiraNo != fButtonNo || row.Tip.compare(fTip, Qt::CaseInsensitive) != 0)
            continue;
        edtStokAdi->setText(row.StokAdi);
        edtBarkod->setText(row.Barkod);
        edtFileName->setText(row.Resim);
        edtFiyat->setText(row.Fiyat.toString());
        edtDaraMiktari->setText(row.DaraMiktari.toString());
        return;
    }
}

void TfrmShortCutUrunTanim::ShowKind()
{
    // Here the kind is compared case-sensitively. Any kind other than "G" or "M" is shown as a
    // product: barcode row visible, price hidden.
    const bool group = fTip == u"G";
    const bool menu = fTip == u"M";
    for (QWidget* barkod :
         {static_cast<QWidget*>(lblBarkod), static_cast<QWidget*>(edtBarkod), static_cast<QWidget*>(btnBarkodList)})
        barkod->setVisible(!group && !menu);
    lblFiyat->setVisible(menu);
    edtFiyat->setVisible(menu);
    if (group) {
        lblStokAdi->setText(QStringLiteral("Grup Adı"));
        setWindowTitle(QStringLiteral("Grup Tanımlama"));
    } else if (menu) {
        lblInfo->setText(
            QStringLiteral("* Fiyat Sıfır İse Ürünlerin Kendi Fiyatları Baz Alınır.\n"
                           "* Fiyat Yazılır İse Ürün Fiyatları Oranlanarak Ürünlerin Fiyatları Belirlenir."));
        lblInfo->show();
        lblStokAdi->setText(QStringLiteral("Menü Adı"));
        setWindowTitle(QStringLiteral("Menü Tanımlama"));
    }
}

QString TfrmShortCutUrunTanim::PictureFolder() const { return ReadIniValue("SETTINGS", "PATHRESIM"); }

void TfrmShortCutUrunTanim::ShowPicture()
{
    // The stored name is relative to the PATHRESIM folder, which is prefixed by plain
    // concatenation. It therefore needs a trailing separator, and edtFileNameButtonClick writes
    // one.
    const QString file = ResolvePath(AppDir(), PictureFolder() + edtFileName->text().trimmed());
    // An empty name loads nothing rather than the folder path, so the preview is cleared. A file
    // that fails to load also clears it.
    const QPixmap picture(edtFileName->text().trimmed().isEmpty() ? QString() : file);
    // The picture is stretched to the picture size, ignoring its aspect ratio.
    btnSc1->setPixmap(picture.isNull() ? QPixmap()
                                       : picture.scaled(fPictureSize.expandedTo(QSize(1, 1)), Qt::IgnoreAspectRatio,
                                                        Qt::SmoothTransformation));
}

void TfrmShortCutUrunTanim::edtBarkodButtonClick()
{
    TfrmlstStok list(false, QString(), QString(), QString(), this);
    // Cancelling, or accepting with no row current, leaves both fields as they were.
    if (list.exec() != QDialog::Accepted || list.spList.eof())
        return;
    edtBarkod->setText(list.spList.fieldByName("BARKOD").asString());
    edtStokAdi->setText(list.spList.fieldByName("STOKADI").asString());
}

void TfrmShortCutUrunTanim::edtBarkodEnter()
{
    const QString barkod = edtBarkod->text().trimmed();
    // Emptying the barcode also clears the caption.
    if (barkod.isEmpty()) {
        edtStokAdi->clear();
        return;
    }
    // An unknown barcode leaves the typed caption untouched, but focus still moves on to it.
    if (const std::optional<QString> stokAdi = StokAdiOf(barkod))
        edtStokAdi->setText(*stokAdi);
    edtStokAdi->setFocus();
}

void TfrmShortCutUrunTanim::edtFileNameButtonClick()
{
    const QString file
        = QFileDialog::getOpenFileName(this, QStringLiteral("Resim"), ResolvePath(AppDir(), PictureFolder()),
                                       QStringLiteral("Resimler (*.png *.jpg *.jpeg *.bmp)"));
    if (file.isEmpty())
        return;
    const QFileInfo info(file);
    // The folder is saved with a trailing slash so that PictureFolder() plus the name forms a
    // path. Only the file name goes into the definition.
    if (info.exists())
        WriteIniValue("SETTINGS", "PATHRESIM", info.absolutePath() + QLatin1Char('/'));
    edtFileName->setText(info.fileName());
    ShowPicture();
}

void TfrmShortCutUrunTanim::btnOkClick()
{
    QString barkod;
    QString stokAdi = edtStokAdi->text();
    // Only products need a barcode that resolves to a stock row, and an empty caption then takes
    // the product's name. Groups and menus are saved with an empty barcode.
    if (fTip == u"U") {
        barkod = edtBarkod->text().trimmed();
        const std::optional<QString> urun = barkod.isEmpty() ? std::nullopt : StokAdiOf(barkod);
        if (!urun) {
            ShowMessageForm(QStringLiteral("Lütfen Bir Ürün Seçiniz.!"), mtWarning, true);
            return;
        }
        if (stokAdi.trimmed().isEmpty())
            stokAdi = *urun;
    }
    const QString fileName = edtFileName->text().trimmed();
    // A name whose file is not found under the picture folder is saved as no picture.
    const bool pictureThere
        = !fileName.isEmpty() && QFileInfo::exists(ResolvePath(AppDir(), PictureFolder() + fileName));
    // Price and tare are parsed with TypedCurrency, matching how the fields accept typing.
    WriteShortCut({fAdisyonDetayID, fMenuNo, fButtonNo}, barkod, stokAdi, pictureThere ? fileName : QString(), fTip,
                  TypedCurrency(edtFiyat->text()), TypedCurrency(edtDaraMiktari->text()));
    accept();
}
