#include "tables/forms/AcilirListe.h"

#include <QCoreApplication>
#include <QEvent>

// A list not shown yet works its size out anew when it is first shown, so a font given before
// that needs only the repaint and the new place in its layout that every widget is given.
void TAcilirListe::changeEvent(QEvent* Event)
{
    if (Event->type() == QEvent::FontChange && !fGosterildi && !fAcildi) {
        QWidget::changeEvent(Event);
        return;
    }
    QComboBox::changeEvent(Event);
}

void TAcilirListe::showEvent(QShowEvent* Event)
{
    fGosterildi = true;
    QComboBox::showEvent(Event);
}

void TAcilirListe::showPopup()
{
    if (!fAcildi) {
        fAcildi = true;
        QEvent font(QEvent::FontChange);
        QCoreApplication::sendEvent(this, &font);
    }
    QComboBox::showPopup();
}
