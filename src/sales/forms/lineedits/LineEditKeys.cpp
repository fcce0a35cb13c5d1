/*
 * The line edits' keys are built as children of Owner: a frame whose grid holds the discount,
 * surcharge, subtotal, round-down and note keys, and two wrapping keys for the table-bill panel.
 * None of the keys takes focus, so a touch leaves keyboard focus where it was. The form connects
 * them and lays them out.
 */
#include "sales/forms/lineedits/LineEditKeys.h"

#include "sales/forms/widgets/WrapButton.h"

#include <QFrame>
#include <QGridLayout>
#include <QPushButton>

namespace {

QPushButton* NewKey(const char* Name, const QString& Caption, QWidget* Parent)
{
    auto* key = new QPushButton(Caption, Parent);
    key->setObjectName(QString::fromLatin1(Name));
    key->setFocusPolicy(Qt::NoFocus);
    // Keys stretch both ways to fill their grid cells.
    key->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return key;
}

// A key whose caption wraps at word boundaries within the width its row gives it.
QPushButton* NewWrapKey(const char* Name, const QString& Caption, QWidget* Parent)
{
    // Unlike NewKey, the size policy stays as WrapButton sets it.
    auto* key = new WrapButton(Caption, Parent);
    key->setObjectName(QString::fromLatin1(Name));
    key->setFocusPolicy(Qt::NoFocus);
    return key;
}

}  // namespace

LineEditKeys::LineEditKeys(QWidget* Owner)
    : QObject(Owner)
{
    setObjectName(QStringLiteral("LineEditKeys"));
    CreateKeypadKeys(Owner);
    CreateAdisyonKeys(Owner);
}

// A column of keys between the keypad and the command keys.
void LineEditKeys::CreateKeypadKeys(QWidget* Owner)
{
    pnlIndirim = new QFrame(Owner);
    pnlIndirim->setObjectName(QStringLiteral("pnlIndirim"));
    auto* grid = new QGridLayout(pnlIndirim);
    grid->setContentsMargins(0, 0, 0, 0);
    btnIndYuzde = NewKey("btnIndYuzde", QStringLiteral("-%"), pnlIndirim);
    btnIndTutar = NewKey("btnIndTutar", QStringLiteral("-TL"), pnlIndirim);
    btnArttirimYuzde = NewKey("btnArttirimYuzde", QStringLiteral("+ %"), pnlIndirim);
    btnArttirimTutar = NewKey("btnArttirimTutar", QStringLiteral("+ TL"), pnlIndirim);
    btnAraToplam = NewKey("btnAraToplam", QStringLiteral("TOPLAM"), pnlIndirim);
    btnYuvarlama = NewKey("btnYuvarlama", QStringLiteral("YUVARLA"), pnlIndirim);
    btnFisNotu = NewKey("btnFisNotu", QStringLiteral("FİŞ NOTU"), pnlIndirim);
    // The same number is both the "tag" property and the cell: 0 goes to row 0 column 0, 1 to row
    // 0 column 1, 2 to row 1 column 0, and 3 to row 1 column 1.
    int tag = 0;
    for (QPushButton* key : {btnIndYuzde, btnIndTutar, btnArttirimYuzde, btnArttirimTutar}) {
        key->setProperty("tag", tag);
        grid->addWidget(key, tag / 2, tag % 2);
        ++tag;
    }
    // The remaining keys take rows 2 to 4, each spanning both columns.
    grid->addWidget(btnAraToplam, 2, 0, 1, 2);
    grid->addWidget(btnYuvarlama, 3, 0, 1, 2);
    grid->addWidget(btnFisNotu, 4, 0, 1, 2);
}

void LineEditKeys::CreateAdisyonKeys(QWidget* Owner)
{
    // The bill's key row shares a small screen's width with the table's name: captions wrap.
    btnAdisyonAraToplam = NewWrapKey("btnAdisyonAraToplam", QStringLiteral("ARA TOPLAM"), Owner);
    btnAdisyonFisNotu = NewWrapKey("btnAdisyonFisNotu", QStringLiteral("NOT"), Owner);
}
