#include "core/widgets/untTouchKeypad.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPushButton>

namespace {

const QString ClearKey = QStringLiteral("SİL");
const QString BackspaceKey = QStringLiteral("⌫");

}  // namespace

TTouchKeypad::TTouchKeypad(QLineEdit* Target, QWidget* parent)
    : QWidget(parent)
    , m_target(Target)
{
    setObjectName("TouchKeyboard1");
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    const QString rows[4][3] = {
        {"7", "8", "9"},
        {"4", "5", "6"},
        {"1", "2", "3"},
        {ClearKey, "0", BackspaceKey},
    };
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const QString caption = rows[row][column];
            auto* key = new QPushButton(caption, this);
            key->setFocusPolicy(Qt::NoFocus);
            key->setAutoDefault(false);
            if (caption == ClearKey || caption == BackspaceKey)
                key->setProperty("keyRole", "edit");
            connect(key, &QPushButton::clicked, this, [this, caption] { press(caption); });
            grid->addWidget(key, row, column);
        }
    }
}

QPushButton* TTouchKeypad::Key(const QString& Caption) const
{
    for (QPushButton* key : findChildren<QPushButton*>()) {
        if (key->text() == Caption)
            return key;
    }
    return nullptr;
}

void TTouchKeypad::press(const QString& Caption)
{
    if (Caption == ClearKey)
        m_target->clear();
    else if (Caption == BackspaceKey)
        m_target->backspace();
    else
        m_target->insert(Caption);
    m_target->setFocus();
    emit KeyPressed();
}
