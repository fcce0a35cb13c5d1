#pragma once
// The answers the report and definition windows' tests give to the dialogs they open.

#include "sales/ModalScript.h"

#include "core/dialogs/untMessage.h"
#include "core/dialogs/untQuestion.h"
#include "core/widgets/ColorButton.h"

#include <QLabel>
#include <QMessageBox>

// "Evet" (or "Hayır") in a confirmation box; its text into Text when given.
inline ModalScript::Step AnswerYesNo(bool Yes, QString* Text = nullptr)
{
    return [Yes, Text](QWidget* modal) {
        auto* box = As<QMessageBox>(modal);
        if (!box) {
            modal->close();
            return;
        }
        if (Text)
            *Text = box->windowTitle() + u'|' + box->text();
        for (QAbstractButton* button : box->buttons()) {
            if (button->text() == (Yes ? QStringLiteral("Evet") : QStringLiteral("Hayır")))
                button->click();
        }
    };
}

// "Tamam" in the message window; its text into Text.
inline ModalScript::Step Acknowledge(QString* Text)
{
    return [Text](QWidget* modal) {
        if (auto* message = As<TfrmMessage>(modal)) {
            *Text = message->lblMessage->text();
            message->btnOk->click();
        } else {
            modal->close();
        }
    };
}

// The first (Ok) or second button of the two-button question; its text and buttons into Text.
inline ModalScript::Step AnswerQuestion(bool Ok, QString* Text)
{
    return [Ok, Text](QWidget* modal) {
        auto* question = As<TfrmQuestion>(modal);
        if (!question) {
            modal->close();
            return;
        }
        *Text = question->lblQuestion->text() + u'|' + question->btnOk->text() + u'|' + question->btnCancel->text();
        (Ok ? question->btnOk : question->btnCancel)->click();
    };
}
