#include "sales/forms/shortcuts/ShortCutButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

// Little room above and below: on a 1024x768 till a button is about 41 pixels high, and a
// name of two words with its price needs three lines.
constexpr int MarginX = 3;
constexpr int MarginY = 1;
constexpr int MinPictureHeight = 16;
constexpr int MinCaptionSize = 6;
constexpr int CaptionFlags = Qt::AlignCenter | Qt::TextWordWrap;

}  // namespace

ShortCutButton::ShortCutButton(int Page, int Number, QWidget* parent)
    : QPushButton(parent)
    , m_page(Page)
    , m_number(Number)
{
    setObjectName(QStringLiteral("btnSc%1%2").arg(Page).arg(Number, 2, 10, QLatin1Char('0')));
    setFocusPolicy(Qt::NoFocus);
}

void ShortCutButton::SetCaptionSize(int Points)
{
    m_captionSize = Points;
    update();
}

void ShortCutButton::SetSpecial(bool Special)
{
    m_special = Special;
    update();
}

void ShortCutButton::SetPicture(const QPixmap& Picture)
{
    m_picture = Picture;
    update();
}

void ShortCutButton::Empty()
{
    m_item.reset();
    m_picture = QPixmap();
    m_special = false;
    setText(QString());
}

QRect ShortCutButton::CaptionArea() const { return rect().adjusted(MarginX, MarginY, -MarginX, -MarginY); }

// The largest size up to the button's own at which the caption, wrapped at word boundaries,
// fits the area whole: a long name takes more lines before it takes a smaller font.
QFont ShortCutButton::CaptionFont() const
{
    QFont captionFont = font();
    captionFont.setBold(true);
    captionFont.setUnderline(m_special);
    const QRect area = CaptionArea();
    for (int points = std::max(1, m_captionSize); !text().isEmpty(); --points) {
        captionFont.setPointSize(points);
        // A word longer than the button (a phone number) cannot wrap: it must fit across too.
        const QRect needed = QFontMetrics(captionFont).boundingRect(area, CaptionFlags, text());
        if ((needed.height() <= area.height() && needed.width() <= area.width()) || points <= MinCaptionSize)
            break;
    }
    return captionFont;
}

void ShortCutButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    // The picture gets the height the caption leaves, when it is still worth showing.
    QRect area = CaptionArea();
    const QFont captionFont = CaptionFont();
    const int textHeight = text().isEmpty()
        ? 0
        : std::min(QFontMetrics(captionFont).boundingRect(area, CaptionFlags, text()).height(), area.height());
    painter.setFont(captionFont);
    painter.setPen(option.palette.color(QPalette::ButtonText));
    const int pictureHeight = area.height() - textHeight;
    if (!m_picture.isNull() && pictureHeight >= MinPictureHeight) {
        const QPixmap scaled
            = m_picture.scaled(QSize(area.width(), pictureHeight), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(area.left() + (area.width() - scaled.width()) / 2,
                           area.top() + (pictureHeight - scaled.height()) / 2, scaled);
        area.setTop(area.top() + pictureHeight);
    }
    painter.drawText(area, CaptionFlags, text());
}
