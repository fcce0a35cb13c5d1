#pragma once
// The cashier login: a full-screen form with a password field and a numeric keypad. Accepted
// means a cashier is logged in (AktifKasiyer replaced and marked online on this terminal);
// rejected ("KAPAT", Esc) leaves AktifKasiyer as it was.

#include <QDialog>

#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QWidget;
class TMessageWindow;
class TTouchKeypad;

class TfrmKasiyerPassword : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKasiyerPassword(QWidget* parent = nullptr);
    ~TfrmKasiyerPassword() override;

    QWidget* pnlPassword;
    QWidget* pnlResize;
    QWidget* pnlButtons;
    QLineEdit* edtPassword;
    QLabel* lblInfo;
    TTouchKeypad* TouchKeyboard1;
    QPushButton* btnGiris;
    QPushButton* btnKapat;
    QLabel* ImgLogo;
    QTimer* Timer1;

public slots:
    // Enter in the password field: one login attempt.
    void edtPasswordKeyDown();
    void Timer1Timer();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class TEditState { Refused, OnlineElsewhere };
    void login();
    void refuse(TEditState State);
    QWidget* buildPasswordPanel();
    QWidget* buildLogoPanel();
    void fillScreen();

    std::unique_ptr<TMessageWindow> m_window;
};
