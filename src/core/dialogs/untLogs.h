#pragma once
// The log viewer: today's error, sales, terminal and movement logs side by side, and a copy of
// them into the back office's folder ([SETTINGS] PATHHAREKET).

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTabWidget;

class TfrmLogs : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLogs(QWidget* parent = nullptr);

    QTabWidget* pgMain;
    QLabel* lblError;
    QPlainTextEdit* MmoError;
    QLabel* lblSatis;
    QPlainTextEdit* mMoSatis;
    QLabel* lblPos;
    QPlainTextEdit* mMoPos;
    QLabel* lblHareket;
    QPlainTextEdit* mMoHareket;
    QPlainTextEdit* mMoNew;  // "Neler Yeni ?"
    QLabel* lblInfo;
    QPushButton* btnClose;  // "Kapat"
    QPushButton* btnSave;  // "Arka Ofise Kaydet"

    // The file behind each log page (error, sales, terminal, movement), beside the executable.
    QString LogFile(int Page) const { return fLogs[size_t(Page)].File; }

public slots:
    void btnSaveClick();
    void btnCloseClick();

protected:
    void showEvent(QShowEvent* event) override;  // FormShow

private:
    struct TLog {
        QString File;
        QString CopyPrefix;  // the copy in the back-office folder: prefix + the file's own name
        QLabel* Label;
        QPlainTextEdit* Memo;
    };

    QWidget* AddPage(const QString& Caption, QLabel*& Label, QPlainTextEdit*& Memo);
    void FormCreate();
    // Writes every log into the folder; the error text of the first that fails, else "".
    QString SaveCopies(const QString& Folder) const;

    std::array<TLog, 4> fLogs;
};
