#include "core/dialogs/untKisiSayisi.h"

#include "core/widgets/untFormHelpers.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmKisiSayisi::TfrmKisiSayisi(QWidget* parent)
    : TouchDialog({.caption = QStringLiteral("Kişi Sayısı"), .keyboard = true}, parent,
                  Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , TouchKeyboard1(keyboard())
{
    edtKisiSayisi = new QLineEdit(this);
    edtKisiSayisi->setObjectName(QStringLiteral("edtKisiSayisi"));
    edtKisiSayisi->setAlignment(Qt::AlignCenter);
    edtKisiSayisi->setMaxLength(150);
    fieldArea()->addWidget(edtKisiSayisi);

    new TKeyPreview(this, [this](QKeyEvent* key) { return edtKisiSayisiKeyDown(key); });
}

bool TfrmKisiSayisi::edtKisiSayisiKeyDown(QKeyEvent* Key)
{
    switch (Key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: accept(); return true;
    case Qt::Key_Escape: return true;  // the dialog has no cancel: the answer is given with Enter
    default: return false;
    }
}
