/*
 * Builds a TTillSettings from setting values keyed by control name. FromValues reads each field
 * under its control's name, and a check box counts as set when its value reads as a nonzero
 * number. FromLoaded first passes file values through shownByPanel, which rewrites each
 * SettingsKeys entry the way the panel's control would hand it back. The result is that loading
 * from the file and saving from the panel give equal structs for the same shown state.
 */
#include "sales/model/session/TillSettings.h"

#include "core/data/SettingsKeys.h"

#include <algorithm>

namespace {

// The panel's spin boxes take 0 to 999999.
constexpr int SpinMaximum = 999999;

// Text that is not a number reads as 0, so it counts as unchecked, and any nonzero number such as
// "2" counts as checked.
bool checked(const SettingValues& values, const char* control)
{
    return values.value(QString::fromLatin1(control)).toInt() != 0;
}

int number(const SettingValues& values, const char* control)
{
    // Text that is not a number gives 0.
    return values.value(QString::fromLatin1(control)).toInt();
}

QString text(const SettingValues& values, const char* control) { return values.value(QString::fromLatin1(control)); }

// The index a list of count items shows for the stored one: -1 when it has no such item.
int shownIndex(const QString& stored, qsizetype count)
{
    // Text that is not a number reads as 0. For a count of 3: "2" gives 2, while "3" and "-1" give
    // -1, and "abc" gives 0.
    const int index = stored.toInt();
    return index >= 0 && index < count ? index : -1;
}

// The loaded values as the panel's controls give them back (SettingsPanel::showValues, then
// values()): a spin box keeps its range, a list what it holds, and a printer index list that
// shows nothing gives no value.
SettingValues shownByPanel(const SettingValues& loaded, const QStringList& printers)
{
    // Starting from a copy keeps every control that SettingsKeys does not list exactly as loaded.
    SettingValues shown = loaded;
    const QString noPrinter = QString::fromUtf8(NoPrinter);
    for (const SettingKey& key : SettingsKeys()) {
        const QString control = QString::fromLatin1(key.control);
        const QString value = loaded.value(control);
        switch (key.kind) {
        case SettingKind::Spin:
            // A spin box cannot show values outside its range, so "1500000" becomes "999999", "-5"
            // becomes "0", and text that is not a number becomes "0".
            shown.insert(control, QString::number(std::clamp(value.toInt(), 0, SpinMaximum)));
            break;
        case SettingKind::ChoiceText:
            // A stored text that the list does not offer becomes empty, the same as a list showing
            // no choice.
            if (!key.items.contains(value))
                shown.insert(control, QString());
            break;
        case SettingKind::ChoiceIndex:
            // An index outside the list is stored as "-1", which FromValues then reads as no
            // choice.
            shown.insert(control, QString::number(shownIndex(value, key.items.size())));
            break;
        case SettingKind::PrinterIndex:
            // Index 0 is the NoPrinter entry, hence the extra 1 added to the printer count. With
            // two printers, "0" to "2" stay and "3" removes the control, which FromValues reads as
            // Printer -1.
            if (shownIndex(value, printers.size() + 1) < 0)
                shown.remove(control);
            break;
        case SettingKind::PrinterName:
            // A printer name the lists do not offer falls back to NoPrinter, and FromValues stores
            // that as an empty name.
            if (value != noPrinter && !printers.contains(value))
                shown.insert(control, noPrinter);
            break;
        case SettingKind::ChoiceNumber:
        case SettingKind::Check:
        case SettingKind::Money:
        // These kinds are read as loaded, with no range to apply.
        case SettingKind::Text: break;
        }
    }
    return shown;
}

}  // namespace

TTillSettings TTillSettings::FromValues(const SettingValues& Values)
{
    // Every field below is overwritten, so a control with no numeric value gives 0 or false rather
    // than the struct's default. For example, AdisyonMiktar becomes false when chkAdisyonMiktar
    // holds nothing.
    TTillSettings s;
    s.KasaNo = number(Values, "edtKasaNo");
    s.TeraziTip = text(Values, "cbxTeraziTip");
    s.TeraziPortNo = number(Values, "edtTeraziPortNo");
    s.TeraziCom = text(Values, "edtTeraziCom");
    s.GostergePort = number(Values, "edtGostergePort");
    s.TartFlag = text(Values, "edtTartFlag");
    s.AdetFlag = text(Values, "edtAdetFlag");
    s.TutarFlag = text(Values, "edtTutarFlag");
    // This table pairs each bool member with its check box, so one loop fills them all. A new
    // check box needs a row here as well as a field.
    const struct {
        bool TTillSettings::*field;
        const char* control;
    } checks[] = {
        {&TTillSettings::OzellikBirimFiyat, "chkOzellikBirimFiyat"},
        {&TTillSettings::CallerID, "chkCallerID"},
        {&TTillSettings::Masa, "chkMasa"},
        {&TTillSettings::Kisi, "chkKisi"},
        {&TTillSettings::AdisyonMiktar, "chkAdisyonMiktar"},
        {&TTillSettings::MiktarDegistirilebilsin, "chkMiktarDegistirilebilsin"},
        {&TTillSettings::DepoGiris, "chkDepoGiris"},
        {&TTillSettings::DovizGuncelle, "chkDovizGuncelle"},
        {&TTillSettings::GramajEkran, "chkGramajEkran"},
        {&TTillSettings::ShortCutFiyat, "chkShortCutFiyat"},
        {&TTillSettings::SimpleScreen, "chkSimpleScreen"},
        {&TTillSettings::Grup, "chkGrup"},
        {&TTillSettings::ManuelMasa, "chkManuelMasa"},
        {&TTillSettings::OdemeOnay, "chkOdemeOnay"},
        {&TTillSettings::IngenicoIade, "chkIngenicoIade"},
        {&TTillSettings::TezgahGrupPrint, "chkTezgahGrupPrint"},
        {&TTillSettings::DoubleTicket, "chkDoubleTicket"},
        {&TTillSettings::PrintQuestion, "chkPrintQuestion"},
        {&TTillSettings::TopluPrint, "chkTopluPrint"},
        {&TTillSettings::MusteriListeSec, "chkMusteriListeSec"},
        {&TTillSettings::ManualOzellik, "chkManualOzellik"},
        {&TTillSettings::TeraziLog, "chkTeraziLog"},
        {&TTillSettings::ParcaliTahsilat, "chkParcaliTahsilat"},
    };
    for (const auto& check : checks)
        s.*check.field = checked(Values, check.control);
    s.YazarKasaTip = number(Values, "cbxYazarKasaTip");
    // An absent cbxPrinter gives -1, kept apart from 0, which is the NoPrinter entry.
    s.Printer = Values.contains(QStringLiteral("cbxPrinter")) ? number(Values, "cbxPrinter") : -1;
    s.MarkaPrinter = text(Values, "cbxMarkaPrinter");
    if (s.MarkaPrinter == QString::fromUtf8(NoPrinter))
        s.MarkaPrinter.clear();
    s.KayitBeklemeSuresi = number(Values, "edtKayitBeklemeSuresi");
    s.ArabirimIpAdresi = text(Values, "edtArabirimIpAdresi");
    s.PosSeriNo = text(Values, "edtPosSeriNo");
    // The e-document fields are read by EDocumentSettings from the same values.
    s.EBelge = EDocumentSettings::FromValues(Values);
    return s;
}

TTillSettings TTillSettings::FromLoaded(const SettingValues& Loaded, const QStringList& Printers)
{
    return FromValues(shownByPanel(Loaded, Printers));
}
