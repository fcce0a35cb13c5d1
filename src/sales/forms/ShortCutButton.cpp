#include "sales/forms/ShortCutButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

constexpr int Margin = 3;
// The picture takes at most this share of the button's height; the caption the rest.
constexpr double PictureShare = 0.6;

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

    QRect area = rect().adjusted(Margin, Margin, -Margin, -Margin);
    if (!m_picture.isNull()) {
        const int height = text().isEmpty() ? area.height() : int(area.height() * PictureShare);
        const QPixmap scaled
            = m_picture.scaled(QSize(area.width(), height), Qt::KeepAspectRatio, Qt::SmoothTransformation);
        painter.drawPixmap(area.left() + (area.width() - scaled.width()) / 2, area.top(), scaled);
        area.setTop(area.top() + scaled.height());
    }
    QFont captionFont = font();
    captionFont.setPointSize(std::max(1, m_captionSize));
    captionFont.setBold(true);
    captionFont.setUnderline(m_special);
    painter.setFont(captionFont);
    painter.setPen(option.palette.color(QPalette::ButtonText));
    painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, text());
}
