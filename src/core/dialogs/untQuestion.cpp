#include "core/dialogs/untQuestion.h"

#include "core/widgets/ColorButton.h"
#include "core/widgets/untFormHelpers.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Codes of the POS keyboard's keys that answer the question.
constexpr int CashKeyCode = 220;
constexpr int CancelKeyCode = 189;

TColorButton* makeAnswerButton(const QString& caption, const QColor& face, QWidget* parent)
{
    auto* button = new TColorButton(caption, parent);
    button->SetBackColor(face);
    button->setMinimumSize(300, 96);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TfrmQuestion::TfrmQuestion(const QString& ACaption, const QString& AQuestion, const QString& AcceptButtonCaption,
                           const QString& CancelButtonCaption, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(ACaption);
    setFixedSize(720, 380);

    lblQuestion = new QLabel(AQuestion, this);
    lblQuestion->setAlignment(Qt::AlignCenter);
    lblQuestion->setWordWrap(true);
    lblQuestion->setObjectName(QStringLiteral("lblQuestion"));

    btnOk = makeAnswerButton(AcceptButtonCaption, QColor(0x2e, 0x7d, 0x32), this);
    btnCancel = makeAnswerButton(CancelButtonCaption, QColor(0xc6, 0x28, 0x28), this);

    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(20);
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(lblQuestion, 1);
    layout->addLayout(buttons);

    connect(btnOk, &QPushButton::clicked, this, &TfrmQuestion::btnOkClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmQuestion::btnCancelClick);
    new TKeyPreview(this, [this](QKeyEvent* key) { return FormKeyDown(key); });

    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, &TfrmQuestion::Timer1Timer);
    Timer1->start();
}

void TfrmQuestion::btnOkClick() { done(Accepted); }

void TfrmQuestion::btnCancelClick() { done(Cancelled); }

void TfrmQuestion::reject() { done(Cancelled); }

void TfrmQuestion::Timer1Timer()
{
    Timer1->stop();
    BringToFront(*this);
    Timer1->start();
}

bool TfrmQuestion::FormKeyDown(QKeyEvent* Key)
{
    const int key = Key->key();
    if (key == Qt::Key_PageUp) {
        bKeyWait = true;
        fKeyBuffer = QStringLiteral("#");
        return true;
    }
    if (bKeyWait && key == Qt::Key_PageDown) {
        bKeyWait = false;
        bool ok = false;
        const int code = fKeyBuffer.mid(1).toInt(&ok);
        fKeyBuffer.clear();
        RunKeyboardCode(ok ? code : 0);
        return true;
    }
    if (bKeyWait) {
        fKeyBuffer += KeyboardChar(*Key);
        return true;
    }
    if (key == Qt::Key_Escape)
        return true;  // the question is answered with one of its two keys, not dismissed
    int enterKey = key;
    EnterToNextControl(this, enterKey);
    return enterKey == 0;
}

void TfrmQuestion::RunKeyboardCode(int Code)
{
    if (Code == CashKeyCode)
        btnOk->click();
    else if (Code == CancelKeyCode)
        btnCancel->click();
}
