#pragma once
// Pure text functions shared by the whole program: filling and centring for fixed-width
// displays and file names, folding Turkish letters for ASCII-only devices, repairing device
// answers whose UTF-8 was read as a single-byte code page, compacting JSON, an amount in
// Turkish words and the names of the daily movement files. No database, file or form here.

#include <QDate>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>
#include <QStringList>

#include <optional>

// The pad text goes in front once per missing character; a text that is long enough comes
// back unchanged (never cut).
QString PadLeftWith(const QString& Text, const QString& Pad, int Width);
QString PadRightWith(const QString& Text, const QString& Pad, int Width);
QString PadLeftZero(const QString& Text, int Width);
QString PadRightZero(const QString& Text, int Width);
QString PadLeftSpace(const QString& Text, int Width);
QString PadRightSpace(const QString& Text, int Width);

// The trimmed text between equal runs of the fill character; an odd remainder goes right.
QString CenterText(const QString& Text, QChar Fill, int Width);

// Control characters, non-ASCII and the characters the payment terminal rejects become blanks.
QString BlankSpecialChars(const QString& Text);

// Turkish letters folded to plain lower-case ASCII (hot-key matching).
QString TurkishToLowerAscii(const QString& Text);
// Turkish letters and their code-page-857 look-alikes folded to ASCII (devices).
QString TurkishToAscii(const QString& Text);
// Turkish letters whose UTF-8 bytes were read as Windows-1252 or Latin-1, put back.
QString FixTurkishUtf8(const QString& Text);

QString RemoveQuotes(const QString& Text);
// White space outside JSON strings removed; escaped quotes inside a string keep it a string.
QString StripBlanksOutsideQuotes(const QString& Text);
// The names of the members of the JSON object that Text holds, in the order they stand in the
// text (a parsed QJsonObject sorts them); none when Text holds no object.
QStringList JsonMemberNames(const QString& Text);
// A value as compact JSON text: a string with its quotes, a number as written, an object whole.
QString JsonText(const QJsonValue& Value);

// An amount ("1234,5") in Turkish words for printed documents: "BİNİKİYÜZOTUZDÖRT TL, ELLİ KR".
// The amount is rounded to whole kuruş (halves away from zero) first. Text that is not an
// amount gives the empty text.
QString TutarYaziyla(const QString& Amount);

// Movement files: prefix + ddMMyy + "." + till number padded to three digits ("Hr050325.001").
QString GetToFileName(const QString& KasaNo, QDate Tarih);
QString GetHrFileName(const QString& KasaNo, QDate Tarih);
QString GetHdFileName(const QString& KasaNo, QDate Tarih);
QString GetHiFileName(const QString& KasaNo, QDate Tarih);
QString GetSymFileName(const QString& KasaNo, QDate Tarih);
