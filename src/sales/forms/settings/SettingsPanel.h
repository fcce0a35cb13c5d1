#pragma once
// The settings panel of the sales form (pnlSettings): the pages of pgSettings with one control
// per key of SettingsKeys(), the printer grid, the customer-screen list with its picture
// commands, the permission and password editors, the Z-report dates and the settings search.
// It moves values in and out of its controls; the form makes it when the cashier first opens it,
// loads and saves it through SettingsStore and reacts to the buttons' signals. The sale never
// reads its controls: it works with the typed settings (TTillSettings).

#include "core/data/SettingsStore.h"

#include <QDate>
#include <QHash>
#include <QWidget>

#include <memory>

namespace Ui {
class SettingsPanel;
}

class QListWidget;
class QPushButton;
class QTableWidget;
class QTabWidget;
class TYetkiAyarlari;

class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPanel(QWidget* parent = nullptr);
    ~SettingsPanel() override;

    // The printers every printer list and grid cell offers after "Yazıcıya Gönderilmesin".
    void setPrinters(const QStringList& printers);

    // The panel's part of the settings load: the printers of InstalledPrinters() (the system's,
    // then the virtual ones, the order the index keys are read in), every key, the printer grid,
    // the customer screen's list and the marketplace page's [DERINOVA] fields. Gives why the keys written when empty
    // could not be written, or "". Database errors raise.
    QString load(const SettingsStore& store);
    // Every value of the panel through store.save.
    SaveOutcome save(const SettingsStore& store, QString* error = nullptr) const;
    void showValues(const SettingValues& values);
    // Every key's value as its control holds it; a printer index list with nothing chosen is
    // left out, so that its stored value stays.
    SettingValues values() const;
    void showPrinterGrid(const QList<PrinterGroupRow>& rows);
    QList<PrinterGroupRow> printerGrid() const;
    // The customer screen's play list: the non-empty values of Reklam.ini [FILES] "0" to "100".
    void showMusteriEkraniFiles(const QStringList& files);

    QTabWidget* pgSettings() const;
    QTableWidget* grdPrinters() const;
    QListWidget* lstSearch() const { return m_lstSearch; }
    QWidget* control(const QString& name) const;
    // Whether the control stands on a settings panel (the screen's own keys are the others).
    static bool Holds(const QWidget* control);

    // Printing: the design buttons (one per TemplateDesignButtons(), in grpDizayn) and the
    // printer grid's command "Yazıcı Bilgisini Diğer Satırlara Kopyala" (A1), which asks first
    // and then copies the current row's four printers into every row below it.
    QPushButton* designButton(const QString& name) const;
    void A1Click();
    void CopyPrintersDown(int Row);

    // The interface, serial-number, paper-size and pairing controls follow the device type.
    void cbxYazarKasaTipChange();

    // The permission page on its first type, "R", with that type's permissions.
    void cbxYetkiTipiChange();

    // The Servis page's range of days whose Z reports are rebuilt: both set to one day, and as
    // the cashier left them.
    void setZDays(QDate day);
    QDate zIlkTarih() const;
    QDate zSonTarih() const;

    // "Görsel Ekle": a picture chosen in the folder "REKLAM" beside the program joins the
    // customer screen's list and Reklam.ini [FILES] under its row number.
    void MenuItem5Click();
    // "Listeden Sil": the chosen row leaves the list, and [FILES] "0" to "100" are written anew
    // with the rows left, in one write; when that write fails the row stays and the reason is shown.
    void S1Click();

    // Settings search over the captions of the labels and check boxes of every page.
    void edtSearchChange();
    void lstSearchClick();
    // Yellow background for a found control; reset gives it back the skin's colouring.
    static void SetSearchHighlight(QWidget* control, bool reset);
    static bool IsSearchHighlighted(const QWidget* control);

signals:
    void settingsOk();
    void settingsClose();
    void kuverClicked();
    void pairingClicked();
    // A design button was pressed: its object name.
    void designClicked(const QString& button);
    void zSaveClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ResetSearchHighlights();
    void SearchSettingControl(QWidget* control, QWidget* tabSheet, const QString& text);
    void placeSearchList();
    void showDerinova();
    void addPrintingControls();
    void makePagesScroll();
    // A money or number field: the control that holds the value and the caption it is asked with.
    struct KeypadField {
        QWidget* control;
        QString caption;
    };
    void attachKeypads();
    void askNumber(const KeypadField& Field);

    std::unique_ptr<Ui::SettingsPanel> ui;
    QListWidget* m_lstSearch;
    TYetkiAyarlari* m_yetkiler = nullptr;
    QStringList m_printers;
    // The text fields of the money and number settings, each with its key: a touch on one asks
    // its value on the screen keypad.
    QHash<const QObject*, KeypadField> m_keypadFields;
};
