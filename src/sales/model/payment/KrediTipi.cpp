/*
 * Reads and writes one payment type's keys in the [KREDI] section of the program ini, where each
 * key is a name followed by the type number. Reading goes through small helpers that trim a value
 * and turn an unreadable integer into a default the caller chooses, so a missing key never fails.
 * Writing builds the entries into one list and hands it to a single file write. The kind checks
 * derive from the bank code and the flags that reading fills in.
 */
#include "sales/model/payment/KrediTipi.h"

#include "sales/model/payment/BankaKodlari.h"

#include "core/data/untIniSettings.h"
#include "platform/AppDir.h"
#include "platform/IniFile.h"

namespace {

// Only this exact code is rewritten; any other bank code is left as it stands.
constexpr int OldTestBankasi = 9064;
constexpr int TestBankasi = 9063;
// Upper bound of the types that NormalizeTestBankasi scans. Type 98 lies above it and is not
// rewritten.
constexpr int LastKrediNo = 50;

// Builds the per-type key, e.g. Key("BKM", 3) gives "BKM3".
QString Key(const char* Name, int No) { return QString::fromLatin1(Name) + QString::number(No); }

QString Value(const char* Name, int No) { return ReadProgramIniValue("KREDI", Key(Name, No)).trimmed(); }

// An empty or non-numeric value fails toInt, so a missing key gives Missing. For example "abc" or
// "" with Missing -1 gives -1.
int IntValue(const char* Name, int No, int Missing)
{
    bool ok = false;
    const int value = Value(Name, No).toInt(&ok);
    return ok ? value : Missing;
}

// Any non-zero integer sets the flag, so "2" counts as set. "yes" is unreadable, becomes 0 and
// does not count.
bool Flag(const char* Name, int No) { return IntValue(Name, No, 0) != 0; }

QString FlagText(bool Value) { return Value ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

// -1 and codes missing from the table both map to entry 0, so neither counts as a bank card.
bool TKrediTipi::IsBankaKarti() const { return GetBkmIndex(Bkm) > 0; }

// Tests Bkm against -1 directly, not against the table. A code that is neither -1 nor in the table
// is therefore neither a bank card nor an open-account type. No >= 1 keeps cash (0) out.
bool TKrediTipi::IsAcikHesap() const { return No >= 1 && !IsTicket && Bkm == -1 && !IsIndirim; }

TKrediTipi ReadKrediTipi(int No)
{
    TKrediTipi tip;
    tip.No = No;
    // The name is read untrimmed, unlike the values read through Value.
    tip.Adi = ReadProgramIniValue("KREDI", Key("ADI", No));
    tip.Bkm = IntValue("BKM", No, -1);
    tip.IsTicket = Flag("ISTICKET", No);
    tip.IsIndirim = Flag("ISINDIRIM", No);
    tip.IsPos = Flag("ISPOS", No);
    tip.EftPos = Flag("EFTPOS", No);
    tip.IsPuvenix = Flag("ISPUVENIX", No);
    tip.Doviz = Value("DOVIZ", No);
    tip.PavoOdemeId = IntValue("PAVOODEMEID", No, 0);
    tip.ButtonName = Value("BUTTONNAME", No);
    tip.CopyPrinter = IntValue("COPYPRINTER", No, 0);
    return tip;
}

bool WriteKrediTipi(const TKrediTipi& Tip)
{
    const int n = Tip.No;
    const auto entry = [n](const char* Name, const QString& Value) {
        return IniEntry {QStringLiteral("KREDI"), Key(Name, n), Value};
    };
    QList<IniEntry> entries = {
        entry("ADI", Tip.Adi),
        entry("BKM", QString::number(Tip.Bkm)),
        entry("ISTICKET", FlagText(Tip.IsTicket)),
        entry("ISPOS", FlagText(Tip.IsPos)),
        entry("EFTPOS", FlagText(Tip.EftPos)),
        entry("ISINDIRIM", FlagText(Tip.IsIndirim)),
    };
    // An empty button name writes no key, so an earlier BUTTONNAME key of this type stays in the
    // file as it was.
    if (!Tip.ButtonName.isEmpty())
        entries << entry("BUTTONNAME", Tip.ButtonName);
    entries << entry("ISPUVENIX", FlagText(Tip.IsPuvenix)) << entry("DOVIZ", Tip.Doviz)
            << entry("PAVOODEMEID", QString::number(Tip.PavoOdemeId));
    // One write for all entries. Its result is the function's result.
    return IniWriteMany(AppFile(ProgramIni), entries);
}

void NormalizeTestBankasi()
{
    // Each matching type is rewritten by its own ini write, and the other types are not touched.
    for (int n = 1; n <= LastKrediNo; ++n) {
        if (IntValue("BKM", n, -1) == OldTestBankasi)
            WriteProgramIniValue("KREDI", Key("BKM", n), QString::number(TestBankasi));
    }
}
