#include "core/widgets/untTouchKeyboard.h"

#include "platform/TurkishLocale.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString Space = QStringLiteral("BOŞLUK");
const QString Backspace = QStringLiteral("⌫");
const QString Enter = QStringLiteral("ENTER");
const QString Shift = QStringLiteral("⇧");

const QStringList Rows {
    QStringLiteral("1 2 3 4 5 6 7 8 9 0 * -"),
    QStringLiteral("Q W E R T Y U I O P Ğ Ü"),
    QStringLiteral("A S D F G H J K L Ş İ ,"),
    QStringLiteral("Z X C V B N M Ö Ç . / @"),
};

QPushButton* makeKey(QWidget* parent, const QString& caption, int width)
{
    auto* key = new QPushButton(caption, parent);
    key->setObjectName(QStringLiteral("key_") + caption);
    key->setFocusPolicy(Qt::NoFocus);
    key->setMinimumSize(width, 54);
    return key;
}

// The key goes to the field with the focus in the keyboard's own window, whether or not the
// window system has made that window the active one again after a dialog over it closed.
void sendKey(QWidget* window, int key, const QString& text)
{
    QWidget* target = window->focusWidget();
    if (!target)
        return;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
    if (QWidget* still = window->focusWidget()) {  // Enter may have moved the focus on
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QApplication::sendEvent(still, &release);
    }
}

int keyCodeOf(const QString& text)
{
    const QChar c = text.at(0);
    if (c.isDigit() || (c >= u'A' && c <= u'Z'))
        return c.unicode();
    if (c.unicode() < 0x100)
        return c.toUpper().unicode();  // Qt's key codes of Latin-1 characters are their code points
    return Qt::Key_unknown;
}

}  // namespace

TTouchKeyboard::TTouchKeyboard(QWidget* parent)
    : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    for (const QString& row : Rows) {
        auto* line = new QHBoxLayout;
        line->setSpacing(4);
        for (const QString& caption : row.split(u' ')) {
            QPushButton* key = makeKey(this, caption, 48);
            connect(key, &QPushButton::clicked, this, [this, text = caption] { press(text); });
            line->addWidget(key);
        }
        layout->addLayout(line);
    }
    auto* bottom = new QHBoxLayout;
    bottom->setSpacing(4);
    for (const auto& [caption, stretch] : {std::pair {Shift, 1}, {Space, 6}, {Backspace, 2}, {Enter, 2}}) {
        QPushButton* key = makeKey(this, caption, 48);
        connect(key, &QPushButton::clicked, this, [this, text = caption] { press(text); });
        bottom->addWidget(key, stretch);
    }
    layout->addLayout(bottom);
}

QPushButton* TTouchKeyboard::Key(const QString& Caption) const
{
    for (QPushButton* key : findChildren<QPushButton*>()) {
        if (key->objectName() == QStringLiteral("key_") + Caption)
            return key;
    }
    return nullptr;
}

void TTouchKeyboard::press(const QString& Caption)
{
    if (Caption == Shift) {
        setLower(!m_lower);
    } else if (Caption == Space) {
        sendKey(window(), Qt::Key_Space, QStringLiteral(" "));
    } else if (Caption == Backspace) {
        sendKey(window(), Qt::Key_Backspace, QString());
    } else if (Caption == Enter) {
        sendKey(window(), Qt::Key_Return, QStringLiteral("\r"));
    } else {
        const QString text = m_lower ? TurkishLower(Caption) : Caption;
        sendKey(window(), keyCodeOf(Caption), text);
    }
}

void TTouchKeyboard::setLower(bool lower)
{
    m_lower = lower;
    for (QPushButton* key : findChildren<QPushButton*>()) {
        const QString name = key->objectName().mid(4);
        if (name.size() == 1 && name.at(0).isLetter())
            key->setText(lower ? TurkishLower(name) : name);
    }
}
