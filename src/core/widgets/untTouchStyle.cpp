#include "core/widgets/untTouchStyle.h"

#include <QPushButton>
#include <QWidget>

namespace {

const char* const DialogStyle = R"(
QDialog { background: #eceff1; }
QLabel { font-size: 18px; color: #263238; }
QPushButton { min-height: 56px; min-width: 120px; font-size: 18px; font-weight: bold; padding: 4px 18px;
              border: 1px solid #263238; border-radius: 6px; background: #37474f; color: white; }
QPushButton:pressed { background: #102027; }
QPushButton:disabled { background: #90a4ae; color: #eceff1; }
QLineEdit, QPlainTextEdit, QSpinBox, QDateEdit, QTimeEdit, QComboBox {
    font-size: 22px; min-height: 48px; padding: 2px 8px; border: 2px solid #607d8b; border-radius: 4px; background: white; }
QLineEdit:focus, QPlainTextEdit:focus, QSpinBox:focus, QDateEdit:focus, QTimeEdit:focus, QComboBox:focus { border-color: #1565c0; }
QSpinBox::up-button, QSpinBox::down-button, QDateEdit::up-button, QDateEdit::down-button,
QTimeEdit::up-button, QTimeEdit::down-button { width: 44px; }
QComboBox QAbstractItemView { font-size: 20px; }
)";

}  // namespace

void ApplyTouchStyle(QWidget* Form)
{
    Form->setStyleSheet(QString::fromLatin1(DialogStyle));
}

void SetButtonColor(QWidget* Button, const QColor& Face)
{
    Button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; }"
                                         "QPushButton:pressed { background: %2; }")
                              .arg(Face.name(), Face.darker(140).name()));
}

QPushButton* NewTouchButton(const QString& Caption, const QColor& Face, QWidget* Parent)
{
    auto* button = new QPushButton(Caption, Parent);
    SetButtonColor(button, Face);
    button->setAutoDefault(false);
    return button;
}
