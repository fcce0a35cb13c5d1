#pragma once
// Every key of "Zentoria.ini" that the settings panel of the sales form shows: where it is
// stored, the control that shows it, its caption, how it is read and written and what it
// shows when the file has no value. The panel, its load and save, its search and the tests
// all walk this one table, in the order the panel saves it.

#include <QString>
#include <QStringList>

#include <vector>

enum class SettingKind {
    Check,  // "1" or "0"; read as a whole number, any non-zero checks
    Spin,  // a whole number
    Money,  // Currency as plain text ("900", "12,5")
    Text,  // the text itself
    ChoiceText,  // the chosen item's text; read by finding that text, else nothing chosen
    ChoiceIndex,  // the chosen item's index
    ChoiceNumber,  // the number the chosen item's text starts with ("4 - PAVO"); any other shows the first
    PrinterIndex,  // index in "Yazıcıya Gönderilmesin" + the printers; written only when chosen
    PrinterName,  // the chosen printer's name ("Yazıcıya Gönderilmesin" for none)
};

enum class WhenEmpty {
    ShowDefault,  // the default is shown, and written with the next save like any value
    WriteDefault,  // the default is written into the file as soon as the settings are loaded
};

struct SettingKey {
    const char* section;
    const char* key;
    const char* control;
    const char* caption;
    const char* page;
    SettingKind kind;
    const char* def = "";
    WhenEmpty whenEmpty = WhenEmpty::ShowDefault;
    QStringList items = {};  // of a choice list
};

// The number a ChoiceNumber item stands for: its text up to the first blank.
int ChoiceNumberOf(const QString& item);
// The index of the item of key that stands for number; 0 when none does.
int ChoiceNumberIndex(const SettingKey& key, int number);

// In the order the panel saves them.
const std::vector<SettingKey>& SettingsKeys();

// The key shown by control, or nullptr.
const SettingKey* SettingKeyOfControl(const QString& control);

// The first item of every printer list: the document is not printed.
inline constexpr const char* NoPrinter = "Yazıcıya Gönderilmesin";

// Pages of the settings panel, in their order.
const QStringList& SettingsPages();

// Sections of the printer grid: the kitchen printer and three copy printers of each group.
const QStringList& PrinterGridSections();
