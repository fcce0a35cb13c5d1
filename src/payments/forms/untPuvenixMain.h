#pragma once
// The loyalty-card member form: finds the member by mobile number, registers a new member with
// the SMS code the service sends, and lets a member spend points confirmed with the purchase
// password the service sends by SMS. Every press that reaches the service makes a new proxy and
// reads the account anew. Results: 1 member identified (or registered), no points spent; 6 spend
// the points of `edtKullanilacakPuan` with the password of `edtSmsSifre`; 2 cancelled.

#include "ui_untPuvenixMain.h"

#include <QDialog>

class TfrmPuvenixMain : public QDialog, public Ui::TfrmPuvenixMain {
    Q_OBJECT
public:
    static constexpr int mrUye = 1;
    static constexpr int mrPuan = 6;
    static constexpr int mrIptal = 2;

    // Asks the service for the sector discounts; a failure is shown and the form still opens.
    explicit TfrmPuvenixMain(QWidget* parent = nullptr);

    // The member's current points and name, as the service gave them.
    double Puan = 0;
    QString MusteriAdi;

    // The sector discount chosen beside the number, or on the registration page, which opens
    // with that choice; 0 when the service gave none.
    int GetIndirimID() const;
    // The points typed to spend (a Turkish number; 0 when none or not a number).
    double KullanilacakPuan() const;

public slots:
    void ColorButton1Click();  // "Devam" of the shown page
    void ColorButton4Click();  // "Devam" of the SMS panel
    void btnSifreGonderClick();
    void btnSifreDevamClick();
    void cbxIndirimOraniSaveChange(int Index);

protected:
    void resizeEvent(QResizeEvent* Event) override;
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void FormCreate();
    void MusteriKontrol();
    void UyeKaydet();
    void AlisverisBilgisi();
    void ShowKeyboard();
};
