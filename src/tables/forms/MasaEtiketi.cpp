/*
 * Shows one table of the plan as a boxed rich-text label at the table's own geometry, and turns
 * left-button touches into click and double-click signals carrying the table's button name.
 */
#include "tables/forms/MasaEtiketi.h"

#include "tables/model/MasaCizimi.h"

#include "core/data/untAdisyon.h"
#include "core/widgets/untTouchStyle.h"

#include <QMouseEvent>

MasaEtiketi::MasaEtiketi(const TMasa& Masa, QWidget* parent)
    : QLabel(parent)
{
    // Both signals send this name, so a handler can look the table up by it.
    setObjectName(Masa.ButtonName());
    setTextFormat(Qt::RichText);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setGeometry(Masa.Left(), Masa.Top(), Masa.Width(), Masa.Height());
}

// A refresh redraws every table; only what changed is laid out and styled again.
void MasaEtiketi::Ciz(const TMasaCizimi& Cizim)
{
    if (text() != Cizim.Html)
        setText(Cizim.Html);
    // The look is set again only when it differs from the stored state property.
    if (property("state").toString() != Cizim.Gorunum)
        SetTouchState(this, Cizim.Gorunum.toLatin1().constData());
}

void MasaEtiketi::mouseReleaseEvent(QMouseEvent* event)
{
    // A release dragged off the label is a cancelled touch and emits nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit Tiklandi(objectName());
    QLabel::mouseReleaseEvent(event);
}

void MasaEtiketi::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        emit CiftTiklandi(objectName());
    QLabel::mouseDoubleClickEvent(event);
}
