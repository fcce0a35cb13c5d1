#include "core/dialogs/untAciklama.h"

#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchKeyboard.h"
#include "core/widgets/untTouchStyle.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

TfrmAciklama::TfrmAciklama(const QString& AAciklama, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Açıklama"));
    ApplyTouchStyle(this);
    setMinimumWidth(900);

    edtAciklama = new QPlainTextEdit(AAciklama, this);
    edtAciklama->setTabChangesFocus(true);
    edtAciklama->setFixedHeight(140);
    edtAciklama->setStyleSheet(QStringLiteral("QPlainTextEdit { background: #fffde7; font-size: 24px; }"));

    btnSave = NewTouchButton(QStringLiteral("TAMAM"), TouchOkColor, this);
    btnCancel = NewTouchButton(QStringLiteral("KAPAT"), TouchCancelColor, this);

    TouchKeyboard1 = new TTouchKeyboard(this);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnCancel);
    buttons->addWidget(btnSave);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(edtAciklama);
    layout->addLayout(buttons);
    layout->addWidget(TouchKeyboard1);

    connect(btnSave, &QPushButton::clicked, this, &QDialog::accept);
    connect(btnCancel, &QPushButton::clicked, this, &QDialog::reject);
    TKeyPreview::EnterMovesFocus(this);

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfrmAciklama::Timer1Timer);
    Timer1->start();
}

void TfrmAciklama::Timer1Timer()
{
    Timer1->stop();
    raise();
    activateWindow();
    Timer1->start();
}

void TfrmAciklama::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    edtAciklama->setFocus(Qt::OtherFocusReason);
}
