#pragma once
// The bulk invoice-lines editor: the lines a summary invoice prints instead of the sold items
// (description, VAT rate, amount), prefilled from the lines used last time. OK leaves the lines
// in TBL_FATURA_PRINT for the invoice template. The lines stored always add up to the invoice
// amount, so the printed invoice shows the total the receipt was paid with. The form frees
// itself when it closes.

#include "platform/Currency.h"

#include <QDialog>

class QLabel;
class QPushButton;
class QTableWidget;
class TTouchKeyboard;

class TfrmFaturaPrint : public QDialog {
    Q_OBJECT
public:
    explicit TfrmFaturaPrint(Currency ATutar, QWidget* parent = nullptr);
    ~TfrmFaturaPrint() override;

    Currency Tutar() const { return fTutar; }

    static constexpr int colNo = 0;
    static constexpr int colAciklama = 1;
    static constexpr int colKdv = 2;
    static constexpr int colTutar = 3;
    static constexpr int LineCount = 10;

    QLabel* lblFaturaTutari;  // the invoice amount
    QLabel* lblToplam;  // the sum of the lines
    QTableWidget* grdMain;
    QPushButton* btnSave;  // "KAYDET VE YAZDIR"
    QPushButton* btnClear;  // "TEMİZLE"
    TTouchKeyboard* TouchKeyboard1;

public slots:
    void btnSaveClick();
    void btnClearClick();

protected:
    void showEvent(QShowEvent* event) override;  // FormShow
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TLine {
        int No;
        QString Aciklama;
        QString Kdv;
        Currency Tutar;
    };

    void FormCreate();
    void LoadStoredLines();
    void SetCell(int Row, int Column, const QString& Text);
    QString CellText(int Row, int Column) const;
    void Renumber();
    void ShowTotal();
    void MoveToNextCell();
    // The lines to store; false (after telling the cashier why) when the grid cannot be stored.
    bool CollectLines(std::vector<TLine>& Lines) const;
    void StoreLines(const std::vector<TLine>& Lines);

    Currency fTutar;
};
