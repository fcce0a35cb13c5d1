#include "sales/forms/MessageDialog.h"

#include "core/widgets/untTouchStyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MessageDialog::MessageDialog(const QString& Name, const QList<Answer>& Answers, QWidget* parent)
    : QDialog(parent)
    , m_closeResult(Answers.last().Result)
{
    setObjectName(Name);
    setWindowTitle(QStringLiteral("Kelvora Zentoria"));
    lblText = new QLabel(this);
    lblText->setObjectName(QStringLiteral("lblText"));
    lblText->setAlignment(Qt::AlignCenter);
    lblText->setWordWrap(true);

    auto* row = new QHBoxLayout;
    row->setSpacing(16);
    for (const Answer& answer : Answers) {
        QPushButton* button
            = NewTouchButton(answer.Caption, Buttons.isEmpty() ? TouchRole::Ok : TouchRole::Neutral, this);
        connect(button, &QPushButton::clicked, this, [this, result = answer.Result] { done(result); });
        row->addWidget(button);
        Buttons.append(button);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->setSpacing(20);
    layout->addWidget(lblText, 1);
    layout->addLayout(row);
    setMinimumSize(720, 360);
}

int MessageDialog::Execute(const QString& Text, const QStringList& Captions)
{
    lblText->setText(Text);
    for (int i = 0; i < Captions.size() && i < Buttons.size(); ++i)
        Buttons.at(i)->setText(Captions.at(i));
    if (QWidget* owner = parentWidget()) {
        adjustSize();
        move(owner->geometry().center() - rect().center());
    }
    const int result = exec();
    return result == QDialog::Rejected ? m_closeResult : result;
}
