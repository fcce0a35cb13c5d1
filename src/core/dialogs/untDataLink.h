#pragma once
// The connection-string editor of the start-up settings: the branch or head-office database
// is either an SQLite file or an SQL Server (host, database, user, password). The password is
// typed into a masked field and never shown.

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QStackedWidget;

class TfrmDataLink : public QDialog {
    Q_OBJECT
public:
    // Fills the fields from the string; one that cannot be read starts as an empty SQLite file.
    explicit TfrmDataLink(const QString& ConnectionString, QWidget* parent = nullptr);

    // The string the fields describe.
    QString ConnectionString() const;

    QComboBox* cbxProvider;  // 0 SQLite file, 1 SQL Server
    QLineEdit* edtDosya;
    QPushButton* btnDosya;
    QLineEdit* edtSunucu;
    QLineEdit* edtVeriTabani;
    QLineEdit* edtKullanici;
    QLineEdit* edtSifre;
    QPushButton* btnTamam;
    QPushButton* btnIptal;

private:
    QWidget* buildSqlitePage();
    QWidget* buildServerPage();
    void load(const QString& ConnectionString);
    void chooseFile();

    QStackedWidget* m_pages;
};

// Builds "Key=Value;…" quoting every value that the plain form would change (";", quotes,
// blanks at either end).
QString JoinConnectionString(const QList<QPair<QString, QString>>& Pairs);
