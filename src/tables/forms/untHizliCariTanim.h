#pragma once
// "Hızlı Müşteri Tanım Ekranı": the quick customer card on which the cashier makes, changes,
// finds and deletes a customer with what a delivery needs (code, name, tax office and number,
// e-mail, one address with district and city, phone numbers). Whoever opened it reads the
// customer from `edtID`, `edtCariKodu`, `edtCariAdi` and `edtCariAdresID` once it closes
// (`edtID` empty: no customer was chosen); a customer only found is returned as a saved one.

#include "tables/model/HizliCariData.h"

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;
class QTimer;
class TSaleSession;
class TTouchKeyboard;

class TfrmHizliCariTanim : public QDialog {
    Q_OBJECT
public:
    explicit TfrmHizliCariTanim(QWidget* parent = nullptr);

    QLineEdit* edtCariKodu;
    QLineEdit* edtCariAdi;
    QLineEdit* edtVergiDairesi;
    QLineEdit* edtVergiNo;
    QLineEdit* edtEMail;
    QLineEdit* edtBakiye;
    QPlainTextEdit* edtCariAdres;
    QLineEdit* edtCariIlce;
    QLineEdit* edtCariIl;
    QLineEdit* edtCariTelefon;
    QLineEdit* edtID;  // hidden
    QLineEdit* edtCariAdresID;  // hidden
    QTabWidget* pgMain;
    TTouchKeyboard* TouchKeyboard1;
    QPushButton* btnNew;
    QPushButton* btnSave;
    QPushButton* btnDelete;
    QPushButton* btnSearch;
    QPushButton* btnPrior;
    QPushButton* btnLast;
    QPushButton* btnCancel;
    QTimer* Timer1;

    // Moves to a customer: 0 the current one, 1 first, 2 prior, 3 next, 4 last.
    void FindRecord(int Kind);
    void ClearFields();

public slots:
    void btnNewClick();
    void btnSaveClick();
    void btnDeleteClick();
    void btnSearchClick();
    void btnPriorClick() { FindRecord(2); }
    void btnLastClick() { FindRecord(4); }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* BuildFields();
    QWidget* BuildButtons();
    void LoadCari();
    void edtCariKoduExit();
    TCariKart Kart() const;
    bool UpdatePermitted();

    int fFormID = 0;
    TYeniCariVarsayilan fVarsayilan;
    QString fOncekiKod;
    bool fUyarilarGosterildi = false;
};

// The card shown for the sale's screen; the code of the customer it closed with, empty when none.
QString HizliCariKodu(TSaleSession& Session);
