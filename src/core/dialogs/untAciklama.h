#pragma once
// Asks for a free-text note (for example a nickname: "Rumuz Girişi"); the caller reads
// edtAciklama after OK.

#include "core/widgets/TouchDialog.h"

class QPlainTextEdit;

class TfrmAciklama : public TouchDialog {
    Q_OBJECT
public:
    explicit TfrmAciklama(const QString& AAciklama, QWidget* parent = nullptr);

    QPlainTextEdit* edtAciklama;
    QPushButton* btnSave;  // "TAMAM"
    QPushButton* btnCancel;  // "KAPAT"
    QTimer* Timer1;  // keeps the dialog in front
    TTouchKeyboard* TouchKeyboard1;
};
