#include "core/dialogs/untKisiSayisi.h"

#include "core/widgets/untFormHelpers.h"
#include "core/widgets/untTouchKeyboard.h"
#include "core/widgets/untTouchStyle.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmKisiSayisi::TfrmKisiSayisi(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setWindowTitle(QStringLiteral("Kişi Sayısı"));
    ApplyTouchStyle(this);
    setMinimumWidth(900);

    edtKisiSayisi = new QLineEdit(this);
    edtKisiSayisi->setAlignment(Qt::AlignCenter);
    edtKisiSayisi->setMaxLength(150);
    edtKisiSayisi->setMinimumHeight(72);
    edtKisiSayisi->setStyleSheet(QStringLiteral("QLineEdit { font-size: 36px; font-weight: bold; }"));

    TouchKeyboard1 = new TTouchKeyboard(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(12);
    layout->addWidget(edtKisiSayisi);
    layout->addWidget(TouchKeyboard1);

    new TKeyPreview(this, [this](QKeyEvent* key) { return edtKisiSayisiKeyDown(key); });
}

bool TfrmKisiSayisi::edtKisiSayisiKeyDown(QKeyEvent* Key)
{
    switch (Key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return true;
    case Qt::Key_Escape:
        return true;  // the dialog has no cancel: the answer is given with Enter
    default:
        return false;
    }
}
