#pragma once
// The start-up settings dialog "Ayarlar": what a till needs to start (the two connection
// strings, the shared folders, the till number, the fiscal-device type, the price types and
// the program user code). Saving writes [SETTINGS] of "Zentoria.ini" and restarts the program.
// Connection strings are shown with their passwords masked and edited in their own dialog.

#include "platform/db/Database.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QSpinBox;

class TfrmSettings : public QDialog {
    Q_OBJECT
public:
    explicit TfrmSettings(QWidget* parent = nullptr);
    ~TfrmSettings() override;

    // The strings being edited (the edits show them masked).
    QString BranchConnectionString() const { return m_connStr; }
    QString HeadOfficeConnectionString() const { return m_connMrk; }
    void SetBranchConnectionString(const QString& Value);
    void SetHeadOfficeConnectionString(const QString& Value);

    QLineEdit* edtConnStr;
    QPushButton* btnConnStr;
    QLineEdit* edtConnMrk;
    QPushButton* btnConnMrk;
    QLineEdit* edtPathData;
    QLineEdit* edtPathHareket;
    QLineEdit* edtPathMesaj;
    QSpinBox* edtKasaNo;
    QComboBox* cbxYazarKasaTip;
    QSpinBox* edtFiyatTipID1;
    QSpinBox* edtFiyatTipID2;
    QSpinBox* edtFiyatTipID3;
    QLineEdit* edtDefaultCariKodu;
    QLineEdit* edtUserCode;
    QLineEdit* edtAlisID;
    QLineEdit* edtSatisID;
    QLineEdit* edtSatisID2;
    QLineEdit* edtSubeID;
    QPushButton* btnSave;
    QPushButton* btnCancel;
    QPushButton* btnAmmy;

    db::TDbConnection ConnDB;   // only to test the strings
    db::TDbConnection ConnMrk;

public slots:
    void FormShow();
    void btnSaveClick();
    void btnCancelClick();
    void edtConnStrButtonClick();
    void edtConnMrkButtonClick();
    void edtFiyatTipID1Exit();
    void btnAmmyClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* buildFields();
    QWidget* folderEdit(QLineEdit*& Edit);
    QWidget* connectionEdit(QLineEdit*& Edit, QPushButton*& Button);
    void testBranchString();
    void setCaption(QPushButton* Button, const QString& Caption, bool Failed);

    QString m_connStr;
    QString m_connMrk;
    bool m_shown = false;
};
