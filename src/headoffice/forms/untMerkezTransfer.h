#pragma once
// "Merkezden Veri Transferi": lists what the head office changed for one kind of master data
// and imports it into the branch database. The work is the model's (headoffice/model); the form
// shows the range, the pages and their grids, the transfer log and the progress line.

#include "headoffice/model/MerkezTransfer.h"
#include "headoffice/model/TransferView.h"

#include <QDialog>

#include <memory>
#include <vector>

namespace Ui {
class TfrmMerkezTransfer;
}

class QTabWidget;
class QTableView;
class QTimer;
class TRecordSetModel;

class TfrmMerkezTransfer : public QDialog, public headoffice::ITransferView {
    Q_OBJECT
public:
    TfrmMerkezTransfer(int AMesajID, int AMerkezID, int ALogID, const QString& AMesajNo, QWidget* parent = nullptr);
    ~TfrmMerkezTransfer() override;

    headoffice::TMerkezTransfer& Transfer() { return *m_transfer; }
    QTabWidget* pgMain() const;
    QTimer* Timer1;

    void AddLog(const QString& Line) override;
    void ClearLog() override;
    void SetProgress(const QString& Text) override;
    void ServeEvents() override;
    void ShowWarning(const QString& Text) override;
    void ShowError(const QString& Text) override;
    void ShowPlain(const QString& Text) override;
    bool Confirm(const QString& Question) override;
    void SetControlsEnabled(bool Enabled) override;

public slots:
    void btnListClick();
    void btnImportClick();
    void btnCloseClick();
    void pgMainChange(int Page);
    void Timer1Timer();
    void done(int Result) override;

protected:
    void showEvent(QShowEvent* Event) override;
    void closeEvent(QCloseEvent* Event) override;

private:
    struct TGrid;
    void buildGrids();
    QTableView* addGrid(QWidget* Parent, const QString& Set, const char* Columns);
    void showLists();
    void showRange();
    void takeRange();
    void FormShow();

    std::unique_ptr<Ui::TfrmMerkezTransfer> ui;
    std::unique_ptr<headoffice::TMerkezTransfer> m_transfer;
    std::vector<std::unique_ptr<TGrid>> m_grids;
    QTabWidget* m_promotionPages = nullptr;
    bool IsFirstShow = true;
    bool m_answered = false;
};
