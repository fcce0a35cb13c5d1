#pragma once
// "Müşteri Bilgileri": the card of a known caller. It shows the customer with the balance and
// the delivery addresses and the customer's closed bills one at a time, and closes with a new
// order, a repeat of the shown bill's ticked lines, or cancel. It only chooses: the caller
// builds the delivery bill from `AdresID()` and enters `SecilenSatirlar()` again. The receipts
// the card loaded live as long as the card, since the chosen lines belong to them.

#include "platform/Currency.h"

#include <QDialog>

#include <memory>
#include <vector>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;
class TFis;
class TOzellikRow;
class TSatisRow;

// How the card was closed.
enum TCallerCardSonucu { ccVazgec = 0, ccYeniSiparis = 1, ccTekrarla = 2 };

// One ticked entry of the shown bill: a sale line, or an option (Ozellik set) of one.
struct TTekrarKalemi {
    const TSatisRow* Satir = nullptr;
    const TOzellikRow* Ozellik = nullptr;
};

class TfrmCallarIDCustomer : public QDialog {
    Q_OBJECT
public:
    TfrmCallarIDCustomer(const QString& ACariID, const QString& ACariKodu, const QString& ACariAdi,
                         const QString& APhone, Currency ABakiye, QWidget* parent = nullptr);
    ~TfrmCallarIDCustomer() override;

    QLabel* lblTitle;
    QLabel* lblBakiye;
    QTableWidget* grdAdres;
    QLabel* lblInfo;  // the date of the bill shown; a click ticks or unticks every line
    QListWidget* lstAdisyon;
    QLineEdit* edtToplam;
    QPushButton* btnNewSiparis;
    QPushButton* btnRepeat;
    QPushButton* btnCancel;
    QPushButton* btnPrior;
    QPushButton* btnNext;
    QPushButton* btnNewAdres;

    // The delivery address chosen (the current row), empty when the customer has none.
    QString AdresID() const;
    // The ticked entries in list order.
    std::vector<TTekrarKalemi> SecilenSatirlar() const;
    int AktifAdisyonID() const { return m_aktifAdisyonID; }

    void FillAdisyon(int AdisyonID);

public slots:
    void btnPriorClick() { Navigate(true); }
    void btnNextClick() { Navigate(false); }
    void btnNewAdresClick();
    void lblInfoClick();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* BuildButtons();
    void RefreshAdresler(bool Last);
    void Navigate(bool Onceki);
    void RefreshList(const TFis& Fis);

    QString m_cariID;
    QString m_cariKodu;
    int m_aktifAdisyonID = 0;
    bool m_isaretle = false;  // what the next click on the date does: tick (true) or untick
    std::vector<std::unique_ptr<TFis>> m_fisler;
};
