#pragma once
// Asks for a free-text note (for example a nickname: "Rumuz Girişi"); the caller reads
// edtAciklama after OK.

#include <QDialog>

class QPlainTextEdit;
class QPushButton;
class QTimer;
class TTouchKeyboard;

class TfrmAciklama : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAciklama(const QString& AAciklama, QWidget* parent = nullptr);

    QPlainTextEdit* edtAciklama;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    QTimer* Timer1;  // keeps the dialog in front
    TTouchKeyboard* TouchKeyboard1;

public slots:
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;  // FormShow
};
