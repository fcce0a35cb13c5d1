#include "sales/forms/shortcuts/ShortCutButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

constexpr int Margin = 3;
constexpr int MinPictureHeight = 16;
constexpr int MinCaptionSize = 6;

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

void ShortCutButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    // The caption gets the lines it needs, in a smaller font when it would not fit; the picture
    // the height that is left, when it is still worth showing.
    QRect area = rect().adjusted(Margin, Margin, -Margin, -Margin);
    const int flags = Qt::AlignCenter | Qt::TextWordWrap;
    QFont captionFont = font();
    captionFont.setBold(true);
    captionFont.setUnderline(m_special);
    int textHeight = 0;
    for (int points = std::max(1, m_captionSize); !text().isEmpty(); --points) {
        captionFont.setPointSize(points);
        // A word longer than the button (a phone number) cannot wrap: it must fit across too.
        const QRect needed = QFontMetrics(captionFont).boundingRect(area, flags, text());
        textHeight = needed.height();
        if ((textHeight <= area.height() && needed.width() <= area.width()) || points <= MinCaptionSize)
            break;
    }
    textHeight = std::min(textHeight, area.height());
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
    painter.drawText(area, flags, text());
}
