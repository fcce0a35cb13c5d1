#pragma once
// E-document numbers: three characters of series, the year and a nine-digit running number
// kept per kind and year in "Zentoria.ini" [EARCHIVE] ("FATURA_2025", "IADE_2025",
// "ARSIV_2025"). Drawing a number reads the counter and never raises it.

#include <QString>

class TFis;
struct EDocumentSettings;

enum class EBelgeKind {
    Fatura,  // the customer is a registered e-invoice taxpayer
    Iade,  // a return that is not an e-invoice
    Arsiv,  // every other document
};

// The kind a receipt's number is drawn from as the receipt stands.
EBelgeKind EBelgeKindOf(const TFis& Fis);
// The kind of a document for a registered taxpayer or not, of that document type.
EBelgeKind EBelgeKindOf(bool IsEFatura, int BelgeTipi);
// "FATURA_" / "IADE_" / "ARSIV_" + year.
QString EBelgeCounterKey(EBelgeKind Kind, int Year);
// Series padded to 3 with "0", the year, the stored counter + 1 padded to 9 (never cut); with
// Kayitli, the number after the higher of the counter and Kayitli.
QString GetEBelgeNo(EBelgeKind Kind, const QString& Seri, int Year, qint64 Kayitli = 0);
// The highest running number of the series and year that a document stored in the branch
// database carries, 0 when none: the tills of a branch keep their counters each in its own
// file, and a till whose series another one uses too, or whose file was made anew, would draw
// a number a stored document has. Database errors pass to the caller.
qint64 SonKayitliEBelgeNo(const QString& Seri, int Year);
// `TfrmMain.GetEBelgeNo`: the kind's series of Settings, the year of the server's date.
QString GetEBelgeNo(EBelgeKind Kind, const EDocumentSettings& Settings);
// The settings panel's series of the kind.
const QString& EBelgeSeri(EBelgeKind Kind, const EDocumentSettings& Settings);
// `TfrmMain.IncEBelgeNo`: the kind's counter of the year read again and raised by one (from
// Kayitli when that is higher), in one atomic replace of "Zentoria.ini". False, the file left as
// it was, when it cannot be written.
bool IncEBelgeNo(EBelgeKind Kind, int Year, qint64 Kayitli = 0);
