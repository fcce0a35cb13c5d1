#pragma once
// The hold-slot file: the till's local copy of the open receipt, one per slot ("ASKI.001" to
// "ASKI.010" in the folder "ASKI" beside the executable), rewritten after every change so that
// a crash or a kill of the program loses no line, and a power cut at most the last change.
// Another till reads the same layout from the shared folder, so the columns are fixed: "SAT",
// the customer code (20), the barcode (20), the quantity (10) and the line total (10), numbers
// with "." as decimal mark, each line ending CR LF, in the Windows Turkish code page, which is
// also how it is read back, never guessed. Padding never cuts a longer value; a code or an
// amount that the columns cannot give back is refused where it enters the receipt (below).
// The first line, "FIS" and the receipt's hold identity in the same 60 columns, names the
// receipt: a slot file whose receipt was stored meanwhile (the program killed between the
// commit and the file's deletion) is recognised by it and never rung again.

#include "platform/Currency.h"

#include <QByteArray>
#include <QString>

class TFis;

inline constexpr int AskiSlotCount = 10;
// The columns of a line after its three-letter kind: customer code and barcode, then quantity
// and amount.
inline constexpr int AskiCodeWidth = 20;
inline constexpr int AskiNumberWidth = 10;

// "ASKI." + the slot in three digits.
QString AskiFileName(int slot);

// Why a code cannot go into its column of the file, as a message line of 20 characters; empty
// when it can. Refused: longer than 20 characters, a line break or a letter the code page
// cannot hold (a lone half of an emoji included), and for a barcode also a blank of any kind,
// since the reader takes the column trimmed and a barcode without blanks.
QString AskiCustomerCodeRefusal(const QString& code);
QString AskiBarcodeRefusal(const QString& barcode);

// Why a quantity and line total cannot go into their columns of 10, as a message line of 20
// characters; empty when they can.
QString AskiAmountRefusal(Currency miktar, Currency tutar);

// The first line: "FIS", the identity, CR LF.
QByteArray AskiKimlikLine(const QString& kimlik);

// One sale line: "SAT", the columns, CR LF, in the file's code page.
QByteArray AskiLine(const QString& musteriKodu, const QString& barkod, Currency miktar, Currency tutar);

// The identity line, then one line per sale line with a quantity above 0, in receipt order;
// voided lines are left out. A line's quantity is written times its portion: the file has no
// column for the portion, and the line is rung back at that quantity, at the same amount.
// Empty when no line is left.
QByteArray AskiFileContent(const TFis& fis);

// Replaces the file as a whole: the new content is written beside it, synced to the disk and
// renamed over it, so the file holds either the old receipt or the new one, never a part or
// nothing, a power cut included. The sync is the one wait for the disk an ENTER makes; the
// folder is not synced, so a power cut right after the rename may bring back the old receipt.
// False when the file could not be written (the old one is then left as it was).
bool WriteAskiFile(const QString& path, const QByteArray& content);
