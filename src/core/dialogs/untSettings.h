#pragma once
// The start-up settings dialog "Ayarlar": what a till needs to start (the two connection
// strings, the shared folders, the till number, the fiscal-device type, the price types and
// the program user code). Saving writes [SETTINGS] of "Zentoria.ini" and restarts the program.
// Connection strings are shown with their passwords masked and edited in their own dialog.
//
// The layout is untSettings.ui: it fills the screen it opens on, from 1024x768 up, with the
// buttons always in view; the fields scroll only on a smaller screen or while the on-screen
// keyboard is shown under them.

#include "platform/db/Database.h"
#include "ui_untSettings.h"

#include <QDialog>

class TfrmSettings : public QDialog, public Ui::TfrmSettings {
    Q_OBJECT
public:
    explicit TfrmSettings(QWidget* parent = nullptr);
    ~TfrmSettings() override;

    // The strings being edited (the edits show them masked).
    QString BranchConnectionString() const { return m_connStr; }
    QString HeadOfficeConnectionString() const { return m_connMrk; }
    void SetBranchConnectionString(const QString& Value);
    void SetHeadOfficeConnectionString(const QString& Value);

    db::TDbConnection ConnDB;  // only to test the strings
    db::TDbConnection ConnMrk;

public slots:
    // Fills the fields (writing the defaults of empty keys) and, once the dialog is on the
    // screen, tests the connection strings.
    void FormShow();
    void btnSaveClick();
    void btnCancelClick();
    void edtConnStrButtonClick();
    void edtConnMrkButtonClick();
    void edtFiyatTipID1Exit();
    void btnAmmyClick();
    // Shows or hides the on-screen keyboard under the fields.
    void btnKlavyeClick(bool Shown);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void browseFolder(QLineEdit* Edit);
    void testConnections();
    void testBranchString();
    void setCaption(QPushButton* Button, const QString& Caption, bool Failed);
    // Scrolls the fields so that the field with the focus is not hidden behind the keyboard.
    void keepInView(QWidget* Field);

    QString m_connStr;
    QString m_connMrk;
    bool m_shown = false;
    QMetaObject::Connection m_focusWatch;
};
