#include "core/dialogs/untSifreIstemi.h"

#include "core/dialogs/untMessage.h"
#include "core/widgets/untTouchKeypad.h"
#include "core/widgets/untTouchStyle.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

namespace {

constexpr int MaxPasswordLength = 150;

}  // namespace

TfrmSifreIstemi::TfrmSifreIstemi(const QString& Caption, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint)
{
    setWindowTitle(Caption);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(24, 20, 24, 20);
    column->setSpacing(12);

    auto* baslik = new QLabel(Caption, this);
    baslik->setObjectName("lblBaslik");
    column->addWidget(baslik);

    edtYetki = new QLineEdit(this);
    edtYetki->setReadOnly(true);
    edtYetki->setFocusPolicy(Qt::NoFocus);
    edtYetki->setObjectName("edtYetki");
    column->addWidget(edtYetki);

    edtPassword = new QLineEdit(this);
    edtPassword->setEchoMode(QLineEdit::Password);
    edtPassword->setMaxLength(MaxPasswordLength);
    edtPassword->setAlignment(Qt::AlignCenter);
    edtPassword->setPlaceholderText("< Şifrenizi Giriniz >");
    edtPassword->setObjectName("edtPassword");
    edtPassword->installEventFilter(this);
    column->addWidget(edtPassword);

    TouchKeyboard1 = new TTouchKeypad(edtPassword, this);
    connect(TouchKeyboard1, &TTouchKeypad::KeyPressed, this, [this] { TusBasildi(); });
    column->addWidget(TouchKeyboard1, 0, Qt::AlignHCenter);

    auto* actions = new QHBoxLayout;
    btnKapat = new QPushButton("KAPAT", this);
    SetTouchRole(btnKapat, TouchRole::Cancel);
    btnGiris = new QPushButton("GİRİŞ", this);
    SetTouchRole(btnGiris, TouchRole::Ok);
    for (QPushButton* button : {btnKapat, btnGiris}) {
        button->setFocusPolicy(Qt::NoFocus);
        button->setAutoDefault(false);
        actions->addWidget(button);
    }
    column->addLayout(actions);

    connect(btnGiris, &QPushButton::clicked, this, &TfrmSifreIstemi::edtPasswordKeyDown);
    connect(btnKapat, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmSifreIstemi::edtPasswordKeyDown()
{
    try {
        SifreGirildi(edtPassword->text());
    } catch (const std::exception& e) {
        ShowMessageForm(QString::fromUtf8(e.what()), mtError, true);
    }
}

void TfrmSifreIstemi::ShowYetki(const QString& Ad)
{
    edtYetki->setText(Ad);
    edtYetki->ensurePolished();  // the skin's font and padding, not the default ones
    QStyleOptionFrame option;
    option.initFrom(edtYetki);
    const QRect text = edtYetki->style()->subElementRect(QStyle::SE_LineEditContents, &option, edtYetki);
    constexpr int CursorRoom = 4;  // the line edit keeps a little room either side of its text
    edtYetki->setMinimumWidth(edtYetki->fontMetrics().horizontalAdvance(Ad) + option.rect.width() - text.width()
                              + CursorRoom);
    edtYetki->setCursorPosition(0);
}

void TfrmSifreIstemi::Reddet(const QString& Mesaj)
{
    edtPassword->clear();
    ShowMessageForm(Mesaj, mtWarning, true);
    edtPassword->setFocus();
}

void TfrmSifreIstemi::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edtPassword->setFocus();
}

bool TfrmSifreIstemi::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edtPassword && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            edtPasswordKeyDown();
            return true;
        }
        if (key != Qt::Key_Escape)
            TusBasildi();
    }
    return QDialog::eventFilter(watched, event);
}
