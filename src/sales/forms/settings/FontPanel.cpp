#include "sales/forms/settings/FontPanel.h"

#include "sales/forms/shortcuts/ShortCutButton.h"
#include "sales/forms/shortcuts/ShortCutPictureSize.h"

#include "core/data/untDbHelpers.h"
#include "core/data/untIniSettings.h"
#include "platform/AppDir.h"
#include "platform/IniFile.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>

namespace {

const char* const Fonts = "FONTS";
constexpr int MaxPicture = 1000;

struct FontGroup {
    const char* caption;
    const char* minus;
    const char* plus;
    QStringList controls;
};

const std::vector<FontGroup>& FontGroups()
{
    static const std::vector<FontGroup> groups = {
        {"Menü Başlıkları", "btnMenuMinus", "btnMenuPlus", {"pgShortCuts"}},
        {"Özellik Menüsü ve İşlemler", "btnIslemMinus", "btnIslemPlus", {"btnCekmeceAc",      "btnEnter",
                                                                         "btnIptal",          "btnMusteri",
                                                                         "btnFiyat",          "btnBelge",
                                                                         "btnTutar",          "btnArttirimTutar",
                                                                         "btnArttirimYuzde",  "btnRaporMenu",
                                                                         "btnMenu",           "btnKrediMenu",
                                                                         "btnKredi1",         "btnKredi2",
                                                                         "btnKredi3",         "btnMasaListesi",
                                                                         "btnAraToplam",      "btnNakit",
                                                                         "btnFisNotu",        "btnAdisyonAraToplam",
                                                                         "btnAdisyonKaydet",  "btnAdisyonMasaListesi",
                                                                         "btnAdisyonFisNotu", "btnAdisyonIptal",
                                                                         "btnAdisyonEnter"}},
        {"Hızlı İşlem Menüsü",
         "btnHizliMinus",
         "btnHizliPlus",
         {"btnOzellikler", "btnAzalt", "btnTekrar", "btnUrunNotu", "btnPorsiyonArttir", "btnPorsiyonAzalt",
          "btnSatirIptal", "btnIkram", "btnPopupClose", "btnFiyatDegistir", "btnTutarDegistir"}},
        {"Ürün Özellikleri", "btnUrunOzellikMinus", "btnUrunOzellikPlus", {"lstOzellik"}},
    };
    return groups;
}

// The widget that shows a control's text: for the shortcut pages, their tabs.
QWidget* textOf(QWidget* control)
{
    auto* pages = qobject_cast<QTabWidget*>(control);
    return pages ? pages->tabBar() : control;
}

// The skin sizes the sales screen's text; a size stored for a control must win over it, so the
// control carries it in a style sheet of its own.
void setFontSize(QWidget* control, int size)
{
    QWidget* text = textOf(control);
    QFont font = text->font();
    font.setPointSize(size);
    text->setFont(font);
    text->setStyleSheet(QStringLiteral("font-size: %1pt;").arg(size));
}

// The size a control shows in points, also when the skin gives it in pixels.
int shownFontSize(QWidget* control)
{
    control = textOf(control);
    control->ensurePolished();
    const QFont font = control->font();
    return font.pointSize() > 0 ? font.pointSize() : qRound(font.pixelSize() * 72.0 / control->logicalDpiY());
}

}  // namespace

const QStringList& FontPanel::FontKeys()
{
    static const QStringList keys = {"lstOzellik",
                                     "pgShortCuts",
                                     "btnCekmeceAc",
                                     "btnEnter",
                                     "btnIptal",
                                     "btnMusteri",
                                     "btnFiyat",
                                     "btnBelge",
                                     "btnTutar",
                                     "btnArttirimTutar",
                                     "btnArttirimYuzde",
                                     "btnRaporMenu",
                                     "btnMenu",
                                     "btnKrediMenu",
                                     "btnKredi1",
                                     "btnKredi2",
                                     "btnKredi3",
                                     "btnMasaListesi",
                                     "btnFisNotu",
                                     "btnAraToplam",
                                     "btnNakit",
                                     "btnOzellikler",
                                     "btnTekrar",
                                     "btnAzalt",
                                     "btnUrunNotu",
                                     "btnPorsiyonArttir",
                                     "btnPorsiyonAzalt",
                                     "btnSatirIptal",
                                     "btnIkram",
                                     "btnFiyatDegistir",
                                     "btnTutarDegistir",
                                     "btnPopupClose",
                                     "btnAdisyonAraToplam",
                                     "btnAdisyonKaydet",
                                     "btnAdisyonMasaListesi",
                                     "btnAdisyonFisNotu",
                                     "btnAdisyonIptal",
                                     "btnAdisyonEnter"};
    return keys;
}

void FontPanel::ApplyFonts(QWidget* form)
{
    QStringList unreadable;
    for (const QString& key : FontKeys()) {
        const QString value = ReadIniValue(Fonts, key);
        QWidget* control = form->findChild<QWidget*>(key);
        if (value.isEmpty() || !control)
            continue;
        bool ok = false;
        const int size = value.trimmed().toInt(&ok);
        if (!ok) {
            unreadable << QStringLiteral("'%1' geçerli bir tam sayı değil ([FONTS] %2)").arg(value, key);
            continue;
        }
        setFontSize(control, size);
        if (key == u"btnAdisyonFisNotu") {
            if (QWidget* kisi = form->findChild<QWidget*>("btnKisi"))
                setFontSize(kisi, size);
        }
    }
    bool ok = false;
    const int shortCuts = ReadIniValue(Fonts, "ShortCuts").trimmed().toInt(&ok);
    // The shortcut buttons draw their captions at the caption size their pages give them when
    // they load, from the same setting.
    if (ok && shortCuts > 0) {
        for (QPushButton* button : form->findChildren<QPushButton*>()) {
            if (button->objectName().startsWith(u"btnSc") && !qobject_cast<ShortCutButton*>(button))
                setFontSize(button, shortCuts);
        }
    }
    if (!unreadable.isEmpty())
        throw EConvertError(unreadable.join(u'\n').toStdString());
}

FontPanel::FontPanel(QWidget* form, QWidget* parent)
    : QWidget(parent)
    , m_form(form)
{
    setObjectName("pnlFont");
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Font Ayarları"), this), 0, 0, 1, 3);
    using Click = void (FontPanel::*)();
    const Click clicks[][2] = {
        {&FontPanel::btnMenuMinusClick, &FontPanel::btnMenuPlusClick},
        {&FontPanel::btnIslemMinusClick, &FontPanel::btnIslemPlusClick},
        {&FontPanel::btnHizliMinusClick, &FontPanel::btnHizliPlusClick},
        {&FontPanel::btnUrunOzellikMinusClick, &FontPanel::btnUrunOzellikPlusClick},
    };
    int row = 1;
    const auto addGroup
        = [&](const char* caption, const char* minusName, const char* plusName, Click onMinus, Click onPlus) {
              layout->addWidget(new QLabel(QString::fromUtf8(caption), this), row, 0);
              auto* minus = new QPushButton(QStringLiteral("-"), this);
              auto* plus = new QPushButton(QStringLiteral("+"), this);
              minus->setObjectName(minusName);
              plus->setObjectName(plusName);
              for (QPushButton* button : {minus, plus})
                  button->setMinimumSize(56, 48);
              connect(minus, &QPushButton::clicked, this, onMinus);
              connect(plus, &QPushButton::clicked, this, onPlus);
              layout->addWidget(minus, row, 1);
              layout->addWidget(plus, row, 2);
              ++row;
          };
    for (const FontGroup& group : FontGroups())
        addGroup(group.caption, group.minus, group.plus, clicks[row - 1][0], clicks[row - 1][1]);
    addGroup("Ürün Kısayolları", "btnKisayolMinus", "btnKisayolPlus", &FontPanel::btnKisayolMinusClick,
             &FontPanel::btnKisayolPlusClick);
    layout->addWidget(new QLabel(QStringLiteral("Kısayol Resim Boyutu"), this), row++, 0, 1, 3);
    edtShortCutWidth = new QSpinBox(this);
    edtShortCutWidth->setObjectName("edtShortCutWidth");
    edtShortCutHeight = new QSpinBox(this);
    edtShortCutHeight->setObjectName("edtShortCutHeight");
    for (QSpinBox* edit : {edtShortCutWidth, edtShortCutHeight}) {
        edit->setRange(1, MaxPicture);
        // Room for the number beside the skin's wide arrow keys.
        edit->setMinimumSize(200, 48);
    }
    layout->addWidget(new QLabel(QStringLiteral("Resim Genişlik"), this), row, 0);
    layout->addWidget(edtShortCutWidth, row++, 1, 1, 2);
    layout->addWidget(new QLabel(QStringLiteral("Resim Yükseklik"), this), row, 0);
    layout->addWidget(edtShortCutHeight, row++, 1, 1, 2);
    btnShortCutApply = new QPushButton(QStringLiteral("Uygula"), this);
    btnShortCutApply->setObjectName("btnShortCutApply");
    btnShortCutApply->setMinimumHeight(48);
    connect(btnShortCutApply, &QPushButton::clicked, this, &FontPanel::btnShortCutApplyClick);
    layout->addWidget(btnShortCutApply, row, 1, 1, 2);
    ++row;
    auto* close = new QPushButton(QStringLiteral("Kapat"), this);
    close->setObjectName("btnFontClose");
    close->setMinimumHeight(48);
    connect(close, &QPushButton::clicked, this, &FontPanel::btnFontCloseClick);
    layout->addWidget(close, row, 0, 1, 3);
    // The skin gives the panel its own face over the sales screen.
    setAttribute(Qt::WA_StyledBackground);
}

void FontPanel::ShowPanel(QSize ButtonSize)
{
    const QSize size = ShortCutPictureSize::PictureSize(ButtonSize);
    edtShortCutWidth->setValue(size.width());
    edtShortCutHeight->setValue(size.height());
    adjustSize();
    if (QWidget* area = parentWidget())
        move((area->width() - width()) / 2, (area->height() - height()) / 2);
    raise();
    show();
}

void FontPanel::btnShortCutApplyClick()
{
    const QSize size(edtShortCutWidth->value(), edtShortCutHeight->value());
    WriteProgramIniValue("SHORTCUTS", "RESIMWIDTH", QString::number(size.width()));
    WriteProgramIniValue("SHORTCUTS", "RESIMHEIGHT", QString::number(size.height()));
    emit ShortCutPictureSizeApplied(size);
}

// Without a lower or upper limit, as the till always did (Qt itself keeps a control at 1 point
// at least).
void FontPanel::changeGroup(int group, int points)
{
    QList<IniEntry> sizes;
    for (const QString& name : FontGroups().at(group).controls) {
        QWidget* control = m_form->findChild<QWidget*>(name);
        if (!control)
            continue;
        const int size = shownFontSize(control) + points;
        setFontSize(control, size);
        control->update();
        sizes.append({Fonts, name, QString::number(size)});
    }
    IniWriteMany(AppFile(QString::fromLatin1(ZentoriaIni)), sizes);
}

void FontPanel::changeShortCuts(int points)
{
    int size = 0;
    for (ShortCutButton* button : m_form->findChildren<ShortCutButton*>()) {
        size = button->CaptionSize() + points;
        button->SetCaptionSize(size);
    }
    if (size > 0)
        WriteIniValue(Fonts, "ShortCuts", QString::number(size));
}
