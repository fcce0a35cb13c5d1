#pragma once
// The text files the till hands the back office and the touch terminals: record sets rendered
// as clip text (TAB between the columns, NULL as empty text, CR LF after every row), written in
// the Windows Turkish code page without a byte-order mark, put in place whole or not at all,
// and compared line by line with a copy that another machine may have rewritten with other
// line endings.

#include "einvoice/xml/AtomicFile.h"
#include "platform/db/Database.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

// Every row of the set: its values in column order with TAB between them, each row ended by
// CR LF. NULL is empty text; numbers and dates read as the till shows them.
QString ClipText(const db::TRecordSet& Set);

// Nothing but blanks, TABs and line breaks (or nothing at all).
bool OnlyBlanks(const QString& Text);

// Windows-1254 bytes; a letter the code page lacks becomes "?".
QByteArray AnsiBytes(const QString& Text);

// The same lines, whatever ends them (CR LF, LF or CR); a break after the last line adds none.
bool SameLines(const QByteArray& A, const QByteArray& B);

// The text's lines as a Windows program reads a text file: a byte-order mark decides the
// encoding, else the Windows Turkish code page; CR LF, LF or CR end a line, and a break after the
// last line adds none.
QStringList TextLines(const QByteArray& Bytes);

// The whole file; none when it cannot be read (missing, a folder, no permission).
std::optional<QByteArray> ReadWholeFile(const QString& Path);

// The file as far as Limit bytes and one more: a file that reads longer than Limit is longer,
// and is not read to its end. None when it cannot be read.
std::optional<QByteArray> ReadFileWithin(const QString& Path, qint64 Limit);

// The most bytes a file can hold whose text lines (TextLines, SameLines) are those of Size
// bytes: a letter takes at most four bytes in any encoding a text file comes in, a line end eight.
// A copy on a share is read only that far, whatever lies there.
qint64 SameLinesLimit(qint64 Size);

// Puts the bytes in place as Target through a staging file in Target's folder, so a reader
// never sees a part of the file and a failure leaves the earlier file. A file that already
// holds exactly these bytes is left untouched. A file that the next document writes again from
// the database and that nothing reads back before (the local movement files) need only outlast
// the program's own end (ProgramEnd): its write costs no wait for the disk. Empty on success,
// else why it failed.
QString PutFile(const QString& Target, const QByteArray& Bytes, db::TDurability Durability = db::TDurability::PowerCut,
                const DeviceFilter& Filter = {});

// Copies Source into Folder under Name (overwriting), the same way. Empty on success.
QString CopyIntoFolder(const QString& Source, const QString& Folder, const QString& Name);

// The text of a share that stalls (`RunOnShare`): "<name>: paylaşım klasörü cevap vermiyor".
QString ShareStalled(const QString& Name);
// CopyIntoFolder onto the share Share, off the UI thread within the share's bound; a share that
// stalls gives ShareStalled(Name).
QString CopyIntoShare(const QString& Source, const QString& Share, const QString& Name);
// ReadFileWithin of Path on the share Share, off the UI thread within the share's bound; none
// also when the share stalls.
std::optional<QByteArray> ReadShareFile(const QString& Share, const QString& Path, qint64 Limit);

// A line of the program log for what nobody must be shown; a log that cannot be written is
// not worth failing an export for.
void LogExchange(const QString& Text);

// A failure of an export: a line in the program log and one alert on the screen.
void ReportExchangeError(const QString& Text);
