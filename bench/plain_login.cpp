// Not the till: the yardstick its start is timed against. A plain Qt Widgets program that shows
// what the till's cashier login shows, from its first line to the window: a full-screen dialog
// titled "Kasiyer Şifresi", with the same widgets (two headings, the password field, the message
// line, the twelve keys of the keypad, the two buttons, the logo's two lines), the same texts
// and the same font sizes and weights in the system's font, so the same font files are opened
// and the same glyphs drawn, at the same sizes and places.
//
// Plain means what a Qt program has without a skin: no style sheet, no database, no settings
// file, no translations, no single-instance check; the fonts are set on the widgets, the sizes
// as minimum sizes, the colours left to Qt's style. It ends at Return or Esc.
//
// Usage: plain_login (bench/login_vs_plain.sh times it against the till with till_start_watch)
#include <QApplication>
#include <QDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

void SetFont(QWidget* widget, int pixels, bool bold)
{
    QFont font = widget->font();
    font.setPixelSize(pixels);
    font.setBold(bold);
    widget->setFont(font);
}

QPushButton* Key(const QString& caption, int pixels, QWidget* parent)
{
    auto* key = new QPushButton(caption, parent);
    key->setFocusPolicy(Qt::NoFocus);
    key->setAutoDefault(false);
    key->setMinimumSize(96, 76);
    SetFont(key, pixels, true);
    return key;
}

QWidget* Keypad(QWidget* parent)
{
    auto* keypad = new QWidget(parent);
    auto* grid = new QGridLayout(keypad);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(10);
    const QString rows[4][3] = {{"7", "8", "9"}, {"4", "5", "6"}, {"1", "2", "3"}, {"SİL", "0", "⌫"}};
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool edit = row == 3 && column != 1;
            grid->addWidget(Key(rows[row][column], edit ? 22 : 30, keypad), row, column);
        }
    }
    return keypad;
}

QWidget* PasswordPanel(QDialog& dialog)
{
    auto* panel = new QWidget(&dialog);
    panel->setFixedWidth(460);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(40, 24, 40, 24);
    column->setSpacing(14);
    column->addStretch(1);

    auto* heading = new QLabel("Kasiyer Şifresi", panel);
    SetFont(heading, 34, true);
    column->addWidget(heading);
    auto* subheading = new QLabel("Şifrenizi yazıp GİRİŞ'e dokunun", panel);
    SetFont(subheading, 18, false);
    column->addWidget(subheading);

    auto* password = new QLineEdit(panel);
    password->setEchoMode(QLineEdit::Password);
    password->setPlaceholderText("< Şifrenizi Giriniz >");
    password->setMinimumHeight(72);
    SetFont(password, 34, false);
    QObject::connect(password, &QLineEdit::returnPressed, &dialog, &QDialog::accept);
    column->addWidget(password);

    auto* info = new QLabel(panel);
    info->setWordWrap(true);
    info->setMinimumHeight(52);
    SetFont(info, 18, true);
    column->addWidget(info);

    column->addWidget(Keypad(panel));
    auto* actions = new QHBoxLayout;
    actions->setSpacing(10);
    for (const char* caption : {"KAPAT", "GİRİŞ"}) {
        QPushButton* button = Key(QString::fromUtf8(caption), 24, panel);
        button->setMinimumWidth(120);
        actions->addWidget(button);
    }
    column->addLayout(actions);
    column->addStretch(1);
    password->setFocus();
    return panel;
}

QWidget* Logo(QWidget* parent)
{
    auto* logo = new QLabel(parent);
    logo->setAlignment(Qt::AlignCenter);
    SetFont(logo, 18, false);
    logo->setTextFormat(Qt::RichText);
    logo->setText("<div style='font-size:76px; font-weight:bold;'>Zentoria</div>"
                  "<div style='font-size:24px; letter-spacing:6px;'>KELVORA</div>");
    return logo;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QDialog dialog(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
    dialog.setWindowTitle("Kasiyer Şifresi");
    auto* root = new QHBoxLayout(&dialog);
    root->setContentsMargins(0, 0, 0, 0);
    root->setSpacing(0);
    root->addWidget(PasswordPanel(dialog));
    root->addWidget(Logo(&dialog), 1);
    if (QScreen* screen = QGuiApplication::primaryScreen())
        dialog.setGeometry(screen->geometry());
    dialog.setWindowState(Qt::WindowFullScreen);
    return dialog.exec() == QDialog::Accepted ? 0 : 1;
}
