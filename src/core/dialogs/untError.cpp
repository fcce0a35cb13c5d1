#include "core/dialogs/untError.h"

#include "core/dialogs/untMessage.h"
#include "core/system/untExitProgram.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/Shell.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

std::function<void()>& restartHandler()
{
    static std::function<void()> handler;
    return handler;
}

}  // namespace

bool ConfirmYesNo(QWidget* Parent, const QString& Question)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Onay"), ShownMessage(Question), QMessageBox::NoButton,
                    Parent);
    box.setObjectName(QStringLiteral("dlgOnay"));
    QPushButton* yes = box.addButton(QStringLiteral("Evet"), QMessageBox::YesRole);
    QPushButton* no = box.addButton(QStringLiteral("Hayır"), QMessageBox::NoRole);
    SetTouchRole(yes, TouchRole::Ok);
    SetTouchRole(no, TouchRole::Cancel);
    box.setDefaultButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

TfrmError::TfrmError(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("UYARI"));
    setFixedSize(940, 440);

    auto* pnlMessage = new QFrame(this);
    pnlMessage->setObjectName(QStringLiteral("pnlMessage"));
    Label1 = new QLabel(QStringLiteral("HATA"), pnlMessage);
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    Label1->setObjectName(QStringLiteral("Label1"));
    auto* messageLayout = new QVBoxLayout(pnlMessage);
    messageLayout->setContentsMargins(16, 16, 16, 16);
    messageLayout->addWidget(Label1);

    btnClose = new QPushButton(QStringLiteral("KAPAT"), this);
    Button1 = new QPushButton(QStringLiteral("PROGRAMI YENİDEN BAŞLAT"), this);
    Button2 = new QPushButton(QStringLiteral("KASAYI YENİDEN BAŞLAT"), this);
    SetTouchRole(btnClose, TouchRole::Neutral);
    SetTouchRole(Button1, TouchRole::Warning);
    SetTouchRole(Button2, TouchRole::Cancel);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(12);
    buttons->addWidget(btnClose, 1);
    buttons->addWidget(Button1, 2);
    buttons->addWidget(Button2, 2);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addWidget(pnlMessage, 1);
    layout->addLayout(buttons);

    connect(btnClose, &QPushButton::clicked, this, &TfrmError::btnCloseClick);
    connect(Button1, &QPushButton::clicked, this, &TfrmError::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TfrmError::Button2Click);
}

void TfrmError::SetRestartProgramHandler(std::function<void()> Handler) { restartHandler() = std::move(Handler); }

void TfrmError::btnCloseClick() { close(); }

void TfrmError::Button1Click()
{
    if (!ConfirmYesNo(this, QStringLiteral("Programı Tekrar Başlatmak İstiyor musunuz?")))
        return;
    if (restartHandler())
        restartHandler()();
    else
        ExitProgram(true);
}

void TfrmError::Button2Click()
{
    if (!ConfirmYesNo(this, QStringLiteral("Kasayı Tekrar Başlatmak İstiyor musunuz?")))
        return;
    // Restarts the computer at once, forcing programs closed: the caption and the question both
    // promise a restart, never a power-off.
    Shell().startProgram(QStringLiteral("shutdown"), {QStringLiteral("-r"), QStringLiteral("now")}, TShowMode::Hidden,
                         false, QString());
}
