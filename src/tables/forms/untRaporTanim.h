#pragma once
// The base of the grid reports ("Rapor Tanım Ekranı"): a date range, a "Rapor" command that a
// report fills in, a grid over the report's stored procedure (sorting, a filter, grouping,
// footer summaries), a column chooser, print preview, Excel and CSV export. Each report keeps
// per form, by its object name: the grid layout in its layout file (restored only while the
// stored "Version" equals FormVersion), and the item indexes of its combo boxes in
// "Zentoria.ini" ([<form>_<combo>] "ITEMINDEX"). The form is never shown by itself.

#include "tables/forms/RaporIzgarasi.h"
#include "tables/forms/SonradanKatilan.h"
#include "tables/model/RaporDisaAktarimi.h"
#include "tables/model/RaporDuzeni.h"

#include "platform/db/DbCall.h"

#include <QDialog>

#include <memory>
#include <optional>

class QAction;
class QDateEdit;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QMenu;
class QPushButton;
class QTabWidget;
class QTimer;
class QTreeView;

// The command time-out of a report's procedure, in seconds.
inline constexpr int RaporCommandTimeout = 60000;

// Whether the form's top row holds its date range ("İlk Tarih", "Son Tarih"). A report that
// asks for its range itself goes without: its window is made at every open.
enum class TTarihAraligi { Var, Yok };

class TfrmRaporTanim : public QDialog {
    Q_OBJECT
public:
    // Name: the component name the settings are kept under ("frmAdisyonRapor").
    TfrmRaporTanim(const QString& Name, const QString& Caption, const QString& ProcedureName,
                   std::vector<TRaporSutunu> Sutunlar, TTarihAraligi Tarihler = TTarihAraligi::Var,
                   QWidget* parent = nullptr);
    ~TfrmRaporTanim() override;

    QString ReportHeader;  // the printout's second title line
    int FormVersion = 0;  // the layout version of the grid
    bool IsFirstRun = true;  // until the first show has restored the settings

    QTabWidget* pgMain;  // "Genel", "Klavyeyi Aç"
    QWidget* tbsGenel;
    QWidget* tbsKlavye;
    QWidget* pnlTop;
    QLabel* lblInfo;
    QDateEdit* edtIlkTarih = nullptr;  // "İlk Tarih"; none without the date range
    QDateEdit* edtSonTarih = nullptr;  // "Son Tarih"; none without the date range
    QPushButton* btnRapor;
    QPushButton* btnYazdir;
    QPushButton* btnKapat;
    QTreeView* grdList;
    TRaporIzgarasi* grdListModel;
    QLabel* lblFooter;  // the footer summaries
    QLabel* lblNoData;  // "<Gösterilecek Veri Bulunamadı>"
    QMenu* popMenu;
    QAction* actTumunuGoster;  // Ctrl+G
    QAction* actTumunuGizle;  // Ctrl+H
    QAction* actSutunlar;  // Ctrl+U
    QAction* actGrupla;
    QAction* actGruplamaKaldir;
    QAction* actFiltrele;
    QAction* actFiltreKaldir;
    QAction* actExcel;
    QAction* actCsv;
    QTimer* tmrMaximized;

    // The column chooser, made when first asked for: most opens never show it. It joins the
    // window when it is first shown.
    struct TSutunSecici {
        QWidget* pnlColumns;
        QListWidget* lstColumns;
        QPushButton* btnColumnsOk;  // "Tamam"
    };
    TSutunSecici& SutunSecici();

    // The report's procedure; the grid shows its rows after RefreshGrid.
    db::TDbCall spBrowse;

    void LoadSettings();
    void SaveSettings();
    // The two-button question: 1 for the first button, 2 for the second.
    int ShowMyQuestionDialog(const QString& ACaption, const QString& OkButtonCaption,
                             const QString& CancelButtonCaption);

    // Shows spBrowse's rows (none when it is closed).
    void RefreshGrid();
    // The record of the grid's current row; -1 for none or a group row.
    int CurrentRecord() const;
    // Moves spBrowse to the record.
    void GotoRecord(int Record);

    // What the exports write: the visible columns in view order and every record.
    TRaporTablosu VisibleTable() const;
    // The layout the grid shows now, and showing a layout.
    TRaporDuzeni GridLayout() const;
    void ApplyGridLayout(const TRaporDuzeni& Duzen);
    // The CSV export to the chosen name (".csv" appended) after its question; false when it
    // was not written.
    bool ExportCsv(const QString& ChosenName);
    bool ExportExcel(const QString& FileName);

public slots:
    virtual void btnRaporClick();
    void btnYazdirClick();
    void btnCloseClick();
    void tmrMaximizedTimer();
    void ShowColumns();
    void btnColumnsOkClick();
    void CsvExportClick();
    void ExcelExportClick();

protected:
    virtual void FormShow();
    virtual void FormClose();
    void showEvent(QShowEvent* event) override;
    void done(int r) override;
    void reject() override;

    // Lays out the grid's rows, every group open, and passes every pending layout request up to
    // the window now, so that the window is painted whole once, not once per parent and again for
    // the grid.
    void SettleLayout();
    // A save dialog of the filter; empty when cancelled.
    QString AskFileName(const QString& Filter, const QString& DefaultSuffix);

private:
    void BuildForm(const QString& Caption, TTarihAraligi Tarihler);
    QWidget* BuildTopPanel(TTarihAraligi Tarihler);
    void BuildDateRange(QHBoxLayout* Row);
    void BuildPopupMenu();
    void BuildColumnsPanel();
    void FillColumnChooser();
    void CheckColumnsFromGrid();
    void RepairDateRange(bool FirstEdited);
    void KeyboardPageSelected(int Index);
    void GroupOnCurrentColumn();
    void FilterOnCurrentCell();
    void ShowNoData();
    void PaintRows();
    // Puts the group rows' captions in the first column the grid shows, whichever columns are
    // hidden or moved: the report's own first column is its hidden record number.
    void PlaceGroupCaptions();

    QString fName;
    TSonradanKatilan::TYer fSutunSeciciYeri;
    std::optional<TSonradanKatilan> fSutunSeciciParcasi;  // pnlColumns
    std::optional<TSutunSecici> fSutunSecici;
    bool fFirstActivation = true;
    bool fClosed = false;
    int fSonSayfa = 0;  // the page shown before "Klavyeyi Aç" was touched
};
