#include "payments/forms/PuvenixFormHelpers.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>

#include <algorithm>

void DigitsOnly(QLineEdit* Edit)
{
    Edit->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), Edit));
}

void PlaceInFront(QWidget* Form, QWidget* Panel)
{
    const QSize hint = Panel->sizeHint();
    const int width = std::min(Form->width(), std::max(hint.width(), Form->width() * 2 / 3));
    const int height = std::min(Form->height(), hint.height());
    Panel->setGeometry((Form->width() - width) / 2, (Form->height() - height) / 2, width, height);
}

void ShowInFront(QWidget* Form, QWidget* Panel)
{
    PlaceInFront(Form, Panel);
    Panel->show();
    Panel->raise();
}
