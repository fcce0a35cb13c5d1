#pragma once
// Asks for a date-time range, optionally the period of a stored Z report of this till (from the
// previous Z report up to the chosen one). The caller reads IlkTarih and SonTarih after OK.

#include "core/widgets/TouchDialog.h"

#include <QDateTime>

class QComboBox;
class QDateEdit;
class QTimeEdit;

class TfrmTarihKriter : public TouchDialog {
    Q_OBJECT
public:
    // Database errors while listing the Z reports pass to the caller.
    explicit TfrmTarihKriter(QWidget* parent = nullptr);

    QDateEdit* edtIlkTarih;
    QTimeEdit* edtIlkSaat;
    QDateEdit* edtSonTarih;
    QTimeEdit* edtSonSaat;
    QComboBox* cbxZNo;  // "Z RAPORLARI" and the stored Z reports, newest first
    QPushButton* btnNewSiparis;  // "Tamam"
    QPushButton* btnCancel;  // "Vazgeç"

    QDateTime IlkTarih() const;
    QDateTime SonTarih() const;

public slots:
    // A chosen Z report sets the range from the previous Z report of the till up to it.
    void cbxZNoChange();

private:
    void FormCreate();
};
