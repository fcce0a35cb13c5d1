#pragma once
// The product check of a stored receipt: each scanned barcode ticks one line not yet ticked
// (a product on three lines needs three scans); "Kaydet" stores which lines were read.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class TfrmUrunTakip : public QDialog {
    Q_OBJECT
public:
    // Reads the receipt's header and lines; database errors pass to the caller.
    explicit TfrmUrunTakip(int AFisId, QWidget* parent = nullptr);

    static constexpr int colBarkod = 0;
    static constexpr int colStokAdi = 1;
    static constexpr int colMiktar = 2;
    static constexpr int colTutar = 3;
    static constexpr int colOkundu = 4;
    static constexpr int colID = 5;  // hidden

    QLineEdit* edtTarih;
    QLineEdit* edtCariAdi;
    QLineEdit* edtTutar;
    QLineEdit* edtAciklama;
    QLineEdit* edtBarkod;
    QLabel* lblInfo;
    QTableWidget* grdMain;
    QPushButton* btnOk;  // "Kaydet"
    QPushButton* btnCancel;  // "Kapat"

    bool IsTicked(int Row) const;

public slots:
    void edtBarkodEnter();
    void grdMainCheckColumnClick();
    void btnOkClick();
    void btnCancelClick();

protected:
    void showEvent(QShowEvent* event) override;  // FormShow
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FormCreate();
    void ReadHeader();
    void ReadLines();
    void SaveTicks();

    int fFisId;
    bool fTickAll = true;  // what the next click on the check column does
};
