#pragma once
// The layout both supervisor prompts share: a small tool window with the name of what is
// asked for, a masked password field, a numeric keypad, "GİRİŞ" and "KAPAT". Enter or "GİRİŞ"
// hands the typed password to the prompt's own check; "KAPAT" and Esc refuse.

#include <QDialog>

class QLineEdit;
class QPushButton;
class TTouchKeypad;

class TfrmSifreIstemi : public QDialog {
    Q_OBJECT
public:
    TfrmSifreIstemi(const QString& Caption, QWidget* parent);

    QLineEdit* edtYetki;  // read-only: what the password is asked for
    QLineEdit* edtPassword;
    TTouchKeypad* TouchKeyboard1;
    QPushButton* btnGiris;
    QPushButton* btnKapat;

public slots:
    void edtPasswordKeyDown();

protected:
    // Checks the typed password; accepts the dialog or shows why not.
    virtual void SifreGirildi(const QString& Sifre) = 0;
    // Every key typed into the password field, from the keyboard or the keypad.
    virtual void TusBasildi() { }
    // What the password is asked for, read whole: the longest names are wider than the keypad,
    // and the prompt widens to them.
    void ShowYetki(const QString& Ad);
    // A refused password: the field is emptied for the next try and the message says why.
    void Reddet(const QString& Mesaj);
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};
