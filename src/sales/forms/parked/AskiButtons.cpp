#include "sales/forms/parked/AskiButtons.h"

#include <QGridLayout>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int PictureSize = 16;
constexpr int KeysPerRow = 5;

// A round mark: filled in the slot's colour, or a ring for an empty slot.
QIcon mark(const QColor& colour, bool filled)
{
    QPixmap pixmap(PictureSize, PictureSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 2));
    painter.setBrush(filled ? QBrush(colour) : QBrush(Qt::NoBrush));
    painter.drawEllipse(QRectF(2, 2, PictureSize - 4, PictureSize - 4));
    return QIcon(pixmap);
}

}  // namespace

AskiButtons::AskiButtons(QWidget* parent)
    : QFrame(parent)
    , m_imgAski {mark(QColor(0x2e, 0x7d, 0x32), true), mark(QColor(0x9e, 0x9e, 0x9e), false),
                 mark(QColor(0xef, 0x8f, 0x00), true), mark(QColor(0x15, 0x65, 0xc0), true)}
{
    setObjectName(QStringLiteral("pnlAski"));
    // Two rows of five: ten keys in one row would be too narrow for a finger on a small screen.
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    for (int slot = 1; slot <= SlotCount; ++slot) {
        auto* button = new QPushButton(QStringLiteral("A%1").arg(slot, 2, 10, QChar(u'0')), this);
        button->setObjectName(QStringLiteral("btnAski%1").arg(slot));
        button->setProperty("Tag", slot);
        button->setFocusPolicy(Qt::NoFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setMinimumWidth(0);
        layout->addWidget(button, (slot - 1) / KeysPerRow, (slot - 1) % KeysPerRow);
        m_buttons[size_t(slot - 1)] = button;
        connect(button, &QPushButton::clicked, this, [this, slot] { emit slotClicked(slot); });
        SetPicture(slot, 1);
    }
}

QPushButton* AskiButtons::Button(int Slot) const { return m_buttons.at(size_t(Slot - 1)); }

void AskiButtons::SetPicture(int Slot, int Picture)
{
    QPushButton* button = Button(Slot);
    button->setIcon(m_imgAski.at(size_t(Picture)));
    button->setProperty("picture", Picture);
}

int AskiButtons::Picture(int Slot) const { return Button(Slot)->property("picture").toInt(); }
