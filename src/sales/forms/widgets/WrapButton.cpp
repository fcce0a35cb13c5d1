#include "sales/forms/widgets/WrapButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

constexpr int Margin = 4;

}  // namespace

WrapButton::WrapButton(const QString& Caption, QWidget* parent)
    : QPushButton(Caption, parent)
{
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
}

WrapButton::WrapButton(QWidget* parent)
    : WrapButton(QString(), parent)
{
}

QSize WrapButton::sizeHint() const { return {0, QPushButton::sizeHint().height()}; }

QSize WrapButton::minimumSizeHint() const { return {0, QPushButton::minimumSizeHint().height()}; }

void WrapButton::paintEvent(QPaintEvent*)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    painter.setPen(option.palette.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
    painter.drawText(rect().adjusted(Margin, Margin, -Margin, -Margin), Qt::AlignCenter | Qt::TextWordWrap, text());
}
