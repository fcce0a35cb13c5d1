/*
 * Shows a centred, word-wrapped text above the touch dialog's OK and cancel keys and turns the way
 * it closed into one of two stored results; Execute resets the text for each call.
 */
#include "sales/forms/widgets/MessageDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MessageDialog::MessageDialog(const QString& Name, const Answer& First, const std::optional<Answer>& Second,
                             QWidget* parent)
    : TouchDialog({.caption = QStringLiteral("Kelvora Zentoria"),
                   .ok = First.Caption,
                   .cancel = Second ? Second->Caption : QString(),
                   .keepInFront = true,
                   .heading = false},
                  parent)
    , m_firstResult(First.Result)
    , m_otherResult(Second ? Second->Result : First.Result)
{
    setObjectName(Name);
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setAlignment(Qt::AlignCenter);
    lblText->setWordWrap(true);
    fieldArea()->addWidget(lblText, 1);
    // With one answer, the cancel key is hidden and both results are the first's, so any close
    // gives it.
    cancelButton()->setVisible(Second.has_value());
    setMinimumSize(720, 360);
}

int MessageDialog::Execute(const QString& Text, const QStringList& Captions)
{
    lblText->setText(Text);
    const QList<QPushButton*> answers {okButton(), cancelButton()};
    // Captions fill OK, then cancel; extras are ignored, and keys without a caption keep their
    // current text.
    for (int i = 0; i < Captions.size() && i < answers.size(); ++i)
        answers.at(i)->setText(Captions.at(i));
    if (QWidget* owner = parentWidget()) {
        adjustSize();
        move(owner->geometry().center() - rect().center());
    }
    return exec() == QDialog::Accepted ? m_firstResult : m_otherResult;
}
