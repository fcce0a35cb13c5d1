#include "core/widgets/ColorButton.h"

#include <QFocusEvent>
#include <QPainter>
#include <qdrawutil.h>

TColorButton::TColorButton(QWidget* AOwner)
    : TColorButton(QString(), AOwner)
{
}

TColorButton::TColorButton(const QString& Caption, QWidget* AOwner)
    : QPushButton(Caption, AOwner)
    , FBackColor(palette().color(QPalette::Button))
{
}

void TColorButton::SetBackColor(const QColor& Value)
{
    if (Value == FBackColor)
        return;
    FBackColor = Value;
    update();
}

void TColorButton::SetButtonStyle(bool ADefault)
{
    if (ADefault == IsFocused)
        return;
    IsFocused = ADefault;
    update();
}

void TColorButton::focusInEvent(QFocusEvent* event)
{
    QPushButton::focusInEvent(event);
    SetButtonStyle(true);
}

void TColorButton::focusOutEvent(QFocusEvent* event)
{
    QPushButton::focusOutEvent(event);
    SetButtonStyle(isDefault());
}

void TColorButton::changeEvent(QEvent* event)
{
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::EnabledChange || event->type() == QEvent::FontChange)
        update();
}

void TColorButton::paintFocusOutline(QPainter& painter, QRect& face) const
{
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(face.adjusted(0, 0, -1, -1));
    face.adjust(1, 1, -1, -1);
}

void TColorButton::paintFrame(QPainter& painter, QRect& face, bool pressed) const
{
    if (pressed) {
        painter.setPen(QPen(palette().color(QPalette::Dark), 1));
        painter.setBrush(palette().color(QPalette::Button));
        painter.drawRect(face.adjusted(0, 0, -1, -1));
        face.adjust(1, 1, -1, -1);
        face.translate(1, 1);  // the face and caption look pushed in
        return;
    }
    qDrawWinButton(&painter, face, palette(), false, nullptr);
    face.adjust(2, 2, -2, -2);
}

void TColorButton::paintCaption(QPainter& painter, const QRect& face, bool disabled) const
{
    painter.setFont(font());
    if (disabled) {
        // Embossed: a light copy one pixel down and right under the shadowed text.
        const QRect shifted = face.translated(1, 1);
        painter.setPen(palette().color(QPalette::Light));
        painter.drawText(shifted, Qt::AlignCenter | Qt::TextSingleLine, text());
        painter.setPen(palette().color(QPalette::Dark));
        painter.drawText(face, Qt::AlignCenter | Qt::TextSingleLine, text());
        return;
    }
    painter.setPen(palette().color(QPalette::ButtonText));
    painter.drawText(face, Qt::AlignCenter | Qt::TextSingleLine, text());
}

void TColorButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool pressed = isDown();
    const bool hasFocusNow = hasFocus();
    const bool disabled = !isEnabled();
    QRect face = rect();

    if (IsFocused || hasFocusNow)
        paintFocusOutline(painter, face);
    paintFrame(painter, face, pressed);
    painter.fillRect(face, FBackColor);
    paintCaption(painter, face, disabled);

    if (IsFocused && hasFocusNow) {
        painter.setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(4, 4, -5, -5));
    }
}
