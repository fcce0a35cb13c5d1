#include "sales/forms/parked/AskiButtons.h"

#include "ui_AskiButtons.h"

#include <QPainter>
#include <QPixmap>
#include <QPushButton>

namespace {

constexpr int PictureSize = 16;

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
    , ui(std::make_unique<Ui::AskiButtons>())
    , m_imgAski {mark(QColor(0x2e, 0x7d, 0x32), true), mark(QColor(0x9e, 0x9e, 0x9e), false),
                 mark(QColor(0xef, 0x8f, 0x00), true), mark(QColor(0x15, 0x65, 0xc0), true)}
{
    // Two rows of five: ten keys in one row would be too narrow for a finger on a small screen.
    ui->setupUi(this);
    m_buttons = {ui->btnAski1, ui->btnAski2, ui->btnAski3, ui->btnAski4, ui->btnAski5,
                 ui->btnAski6, ui->btnAski7, ui->btnAski8, ui->btnAski9, ui->btnAski10};
    for (int slot = 1; slot <= SlotCount; ++slot) {
        connect(Button(slot), &QPushButton::clicked, this, [this, slot] { emit slotClicked(slot); });
        SetPicture(slot, 1);
    }
}

AskiButtons::~AskiButtons() = default;

QPushButton* AskiButtons::Button(int Slot) const { return m_buttons.at(size_t(Slot - 1)); }

void AskiButtons::SetPicture(int Slot, int Picture)
{
    QPushButton* button = Button(Slot);
    button->setIcon(m_imgAski.at(size_t(Picture)));
    button->setProperty("picture", Picture);
}

int AskiButtons::Picture(int Slot) const { return Button(Slot)->property("picture").toInt(); }
