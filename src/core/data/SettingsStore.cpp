#include "core/data/SettingsStore.h"

#include "core/data/SettingsKeys.h"
#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "platform/AppDir.h"
#include "platform/Currency.h"
#include "platform/IniFile.h"
#include "platform/db/DbCall.h"

#include <utility>

namespace {

int wholeNumber(const QString& text, int def)
{
    bool ok = false;
    const int number = text.trimmed().toInt(&ok);
    return ok ? number : def;
}

// What the control shows for the stored text.
QString shownValue(const SettingKey& key, const QString& stored)
{
    const QString def = QString::fromUtf8(key.def);
    switch (key.kind) {
    case SettingKind::Check:
        return wholeNumber(stored, wholeNumber(def, 0)) != 0 ? QStringLiteral("1") : QStringLiteral("0");
    case SettingKind::Spin:
    case SettingKind::ChoiceIndex:
    case SettingKind::PrinterIndex: return QString::number(wholeNumber(stored, wholeNumber(def, 0)));
    case SettingKind::ChoiceNumber:
        return QString::number(
            ChoiceNumberOf(key.items.value(ChoiceNumberIndex(key, wholeNumber(stored, wholeNumber(def, 0))))));
    case SettingKind::Money: return Currency::fromString(stored.trimmed(), Currency::fromString(def)).toString();
    case SettingKind::Text:
    case SettingKind::ChoiceText:
    case SettingKind::PrinterName: return stored.isEmpty() ? def : stored;
    }
    return stored;
}

}  // namespace

SettingsStore::SettingsStore()
    : m_file(AppFile(QString::fromLatin1(ZentoriaIni)))
{
}

SettingsStore::SettingsStore(QString file)
    : m_file(std::move(file))
{
}

SettingValues SettingsStore::load(QString* error) const
{
    SettingValues values;
    QList<IniEntry> writtenWhenEmpty;
    for (const SettingKey& key : SettingsKeys()) {
        const QString section = QString::fromLatin1(key.section);
        const QString name = QString::fromLatin1(key.key);
        const QString stored = IniRead(m_file, section, name);
        if (stored.isEmpty() && key.whenEmpty == WhenEmpty::WriteDefault)
            writtenWhenEmpty.append({section, name, QString::fromUtf8(key.def)});
        values.insert(QString::fromLatin1(key.control), shownValue(key, stored));
    }
    if (values.value("cbxHesapPrinter").isEmpty())
        values.insert("cbxHesapPrinter", values.value("cbxAdisyonPrinter"));
    QString writeError;
    if (!IniWriteMany(m_file, writtenWhenEmpty, &writeError) && error)
        *error = writeError;
    return values;
}

QList<PrinterGroupRow> SettingsStore::loadPrinterGrid() const
{
    QList<PrinterGroupRow> rows;
    db::TDbCall call(dmdPrj->connDB, "SP_STOK_GRUP_LIST;1");
    db::TStoredProc& groups = call.open();
    for (; !groups.eof(); groups.next()) {
        PrinterGroupRow row;
        row.id = groups.fieldByName("ID").asInteger();
        row.grupAdi = groups.fieldByName("GRUPADI").asString();
        for (const QString& section : PrinterGridSections())
            row.printers.append(IniRead(m_file, section, QString::number(row.id)));
        rows.append(row);
    }
    return rows;
}

bool SettingsStore::kasaExists(int kasaNo)
{
    db::TDbCall call(dmdPrj->connDB, "SP_KASA_MAIN_LIST;1");
    return !call.set("@KASAKODU", PadLeftZero(QString::number(kasaNo), 3)).open().isEmpty();
}

SaveOutcome SettingsStore::save(const SettingValues& values, const QList<PrinterGroupRow>& grid, QString* error) const
{
    if (!kasaExists(wholeNumber(values.value("edtKasaNo"), 0)))
        return SaveOutcome::UnknownKasa;
    QList<IniEntry> entries;
    const auto add = [&](const SettingKey& key) {
        const QString control = QString::fromLatin1(key.control);
        if (key.kind == SettingKind::PrinterIndex && !values.contains(control))
            return;
        entries.append({QString::fromLatin1(key.section), QString::fromLatin1(key.key), values.value(control)});
    };
    const std::vector<SettingKey>& keys = SettingsKeys();
    auto key = keys.begin();
    for (; key != keys.end() && key->kind != SettingKind::PrinterIndex && key->kind != SettingKind::PrinterName; ++key)
        add(*key);
    for (const PrinterGroupRow& row : grid) {
        for (qsizetype column = 0; column < PrinterGridSections().size(); ++column)
            entries.append({PrinterGridSections().at(column), QString::number(row.id), row.printers.value(column)});
    }
    for (; key != keys.end(); ++key)
        add(*key);
    return IniWriteMany(m_file, entries, error) ? SaveOutcome::Saved : SaveOutcome::WriteFailed;
}
