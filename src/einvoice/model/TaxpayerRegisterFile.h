#pragma once
// The register file shipped with the installation ("EFATURACARILERI.txt"), imported by the
// database procedure "SP_IMPORT_FILE;1" with file type 999. On the embedded database that
// procedure is written in C++ (SQLite's SQL cannot read a file) and registered here.
//
// Layout: UTF-8 text (a line that is not valid UTF-8 is read in the Windows Turkish code page),
// one mailbox alias per line, four fields separated by TAB: the tax number (identifier), the
// alias, the taxpayer's title and the user type. Blank lines are skipped; a line without a tax
// number or an alias, with a control character, or longer than 4096 bytes fails the import.

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <functional>

// The one procedure the register is written through, by the import and the service alike.
inline const QString EFaturaStatusInsert = QStringLiteral("SP_CARI_EFATURA_STATUS_INSERT;1");

namespace db {
class TDbConnection;
}

// Reads the file's lines from File, handing each mailbox's four fields (tax number, alias,
// title, type; trimmed, empty where the line has none) to Take, in file order; raises
// db::EDatabaseError naming Path and the line at the first line that fails.
void ReadRegisterLines(QIODevice& File, const QString& Path, const std::function<void(const QStringList&)>& Take);

// Registers "SP_IMPORT_FILE;1" for the embedded database; once per process is enough, more
// does no harm.
void RegisterImportFileProcedure();

// Empties the register and imports the file in one transaction: a file that fails half-way
// leaves the earlier register as it was. Errors pass to the caller.
void ImportRegisterFile(db::TDbConnection& Connection, const QString& Path);
