/*
 * Factory functions build the customer edits with their object names set, so a form can find them
 * by name; the phone edit reuses the one-line edit and adds its format hint.
 */
#include "tables/forms/CariAlanlari.h"

#include <QLineEdit>
#include <QPlainTextEdit>

QLineEdit* NewCariEdit(QWidget* Parent, const char* Name, int MaxLength)
{
    auto* edit = new QLineEdit(Parent);
    edit->setObjectName(QString::fromLatin1(Name));
    // A limit of 0 or less, the default, leaves Qt's own maximum length.
    if (MaxLength > 0)
        edit->setMaxLength(MaxLength);
    return edit;
}

QPlainTextEdit* NewAdresEdit(QWidget* Parent)
{
    auto* edit = new QPlainTextEdit(Parent);
    edit->setObjectName(QStringLiteral("edtCariAdres"));
    edit->setTabChangesFocus(true);
    edit->setFixedHeight(80);
    return edit;
}

QLineEdit* NewTelefonEdit(QWidget* Parent)
{
    QLineEdit* edit = NewCariEdit(Parent, "edtCariTelefon");
    const QString ipucu = QStringLiteral("Telefon Numaraları (5XX XXX XX XX - 5XX XXX XX XX) şeklinde yazılmalıdır. "
                                         "Farklı telefon numaraları - işareti ile ayrılmalıdır.");
    edit->setToolTip(ipucu);
    edit->setPlaceholderText(QStringLiteral("5XX XXX XX XX - 5XX XXX XX XX"));
    return edit;
}
