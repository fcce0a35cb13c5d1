#include "core/dialogs/untAciklama.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

TfrmAciklama::TfrmAciklama(const QString& AAciklama, QWidget* parent)
    : TouchDialog({.caption = QStringLiteral("Açıklama"),
                   .ok = QStringLiteral("TAMAM"),
                   .cancel = QStringLiteral("KAPAT"),
                   .keyboard = true,
                   .enterMovesFocus = true,
                   .keepInFront = true},
                  parent)
    , btnSave(okButton())
    , btnCancel(cancelButton())
    , Timer1(raiseTimer())
    , TouchKeyboard1(keyboard())
{
    edtAciklama = new QPlainTextEdit(AAciklama, this);
    edtAciklama->setObjectName(QStringLiteral("edtAciklama"));
    edtAciklama->setTabChangesFocus(true);
    edtAciklama->setFixedHeight(140);
    fieldArea()->addWidget(edtAciklama);
    setFirstField(edtAciklama);
}
