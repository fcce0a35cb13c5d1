#pragma once
// The till's one number and date format, fixed to Turkish whatever the machine's locale:
// decimal ",", thousands ".", dates "dd.MM.yyyy", times "HH:mm:ss". Files and protocols that
// need dot decimals or ISO dates format those explicitly and do not come here.

#include <QByteArray>
#include <QChar>
#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>

#include <optional>

inline constexpr QChar DecimalSeparator {u','};
inline constexpr QChar ThousandSeparator {u'.'};

QLocale TurkishLocale();

// A float as the till has always shown it in general format: up to 15 significant digits,
// "," as decimal mark, no thousand separators, no trailing zeros; scientific ("1,5E20",
// "1E-7") only for magnitudes of 1E15 and above or below 0,00001.
// 1234.565 -> "1234,565", 0.1 + 0.2 -> "0,3", 12.0 -> "12".
QString FormatFloatGeneral(double v);

// Text in the Turkish number format: optional blanks and sign, "," as decimal mark, optional
// exponent ("1,5E3"). A "." or a thousand separator makes the text invalid. On failure returns
// false and leaves out untouched.
bool ParseFloatTr(const QString& text, double& out);

// "dd.MM.yyyy"; "" for an invalid date.
QString FormatDateTr(QDate date);
// "HH:mm:ss"; "" for an invalid time.
QString FormatTimeTr(QTime time);
// "dd.MM.yyyy HH:mm:ss", or only the date when the time of day is exactly midnight.
QString FormatDateTimeTr(const QDateTime& dateTime);

// Accepts "d.M.yyyy", "d.M.yyyy H:mm" and "d.M.yyyy H:mm:ss" (one or two digits for day,
// month and hour), blanks around allowed. Rejects anything else and dates that do not exist
// (31.02.2024). On failure returns false and leaves out untouched.
bool ParseDateTimeTr(const QString& text, QDateTime& out);

// Turkish letter case: i <-> İ and ı <-> I, every other letter as the Turkish locale does.
QString TurkishUpper(const QString& text);
QString TurkishLower(const QString& text);

// Names (file names, INI sections and keys) compared without regard to case, in both the
// general and the Turkish sense: "fis.fr3" matches "FIS.FR3", "şube" matches "ŞUBE" and "kasİyer"
// matches "KASİYER".
bool SameNameIgnoringCase(const QString& a, const QString& b);

// Valid UTF-8 as text, every byte of it (a byte order mark becomes U+FEFF); nullopt for anything
// else, a sequence cut off at the end included.
std::optional<QString> DecodeStrictUtf8(const QByteArray& bytes);

// Bytes of the Windows Turkish code page as text: every byte is a letter.
QString DecodeWindows1254(const QByteArray& bytes);

// Text from files written by this program (UTF-8, BOM tolerated) or by older Windows tools
// (Windows-1254): valid UTF-8 is read as UTF-8, anything else byte by byte as Windows-1254.
QString DecodeUtf8OrWindows1254(const QByteArray& bytes);

// Text as Windows-1254 bytes for files that older Windows tools read; nullopt when a letter has
// no place in the code page (the caller decides whether that is an error or a "?").
std::optional<QByteArray> EncodeWindows1254(const QString& text);
