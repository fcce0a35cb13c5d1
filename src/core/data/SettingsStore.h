#pragma once
// Loads and saves the values of the sales form's settings panel ("Zentoria.ini" beside the
// executable). Values travel by control name in the form the file stores them (see
// SettingsKeys.h), so that the panel only moves text in and out of its controls. A save writes
// every key in one replace of the file: a crash or a full disk half-way leaves the old file.

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

using SettingValues = QHash<QString, QString>;

// One product group of the printer grid: its kitchen printer and three copy printers, in the
// order of PrinterGridSections(); "" sends nothing.
struct PrinterGroupRow {
    int id = 0;
    QString grupAdi;
    QStringList printers;
};

enum class SaveOutcome { Saved, UnknownKasa, WriteFailed };

class SettingsStore {
public:
    // The settings file beside the executable.
    SettingsStore();
    // Another settings file (tests).
    explicit SettingsStore(QString file);

    // Every key of the table: the stored text, or the key's default where the file has none; whole
    // numbers, check boxes and money as their conversion reads them (an unreadable number gives the
    // default). An empty HESAPPRINTER takes ADISYONPRINTER. The keys that are written when empty
    // are written into the file, in one batch; when that fails, *error says why and the values
    // are still given.
    SettingValues load(QString* error = nullptr) const;

    // "SP_STOK_GRUP_LIST;1" with each group's printers from the file. Database errors raise.
    QList<PrinterGroupRow> loadPrinterGrid() const;

    // The till is looked up first ("SP_KASA_MAIN_LIST;1"); when it has no row nothing is written.
    // Otherwise every key in table order (a printer index that has no value is left as it is),
    // then the printer grid, in one replace of the file. WriteFailed gives the reason in *error
    // and leaves the file as it was. Database errors raise.
    SaveOutcome save(const SettingValues& values, const QList<PrinterGroupRow>& grid, QString* error = nullptr) const;

    // "SP_KASA_MAIN_LIST;1" with @KASAKODU = the till number padded to three digits has a row.
    static bool kasaExists(int kasaNo);

    const QString& file() const { return m_file; }

private:
    QString m_file;
};
