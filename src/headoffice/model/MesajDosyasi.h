#pragma once
// The head-office message file [SETTINGS] PATHMESAJ + "MESAJ." + till (`KASANO` padded to 3,
// never cut): the head office puts a data file into [SETTINGS] PATHDATA and announces it here
// with a 15-digit code; the till copies the file beside the program, has
// "SP_POS_IMPORT_FILE;1" import it and answers by replacing the message file with one line:
// "300000000000000" when it was imported, "400000000000000 " + the reason when not (Windows
// Turkish code page, no byte-order mark, CR LF). An answered file starts with "3" or "4" and
// is not taken for a new message.
//
// Codes (characters 1 to 3 of line 1; only line 1 counts): 107 products ("URUN.DAT", type 107,
// or 1071 when the line ends in "1"), 108 customers ("CARI.DAT", 108 or 1081), 109 cashiers
// ("KASIYER.DAT"), 126 shelves ("REYON.DAT"), 113 promotions ("PROMO.DAT"); any other code is
// not for the till, and the file stays as it is.
//
// A message whose data folder is away is left for a later look. A data file that is missing,
// past 64 MB or cannot be copied is answered "400000000000000 " + why, and never imports an
// older local copy. A message file past 64 KB is not read: the cashier is told, and it stays.
// A message the head office wrote anew while the one read was imported is not answered in its
// place: it stays for the next look.

#include "einvoice/xml/AtomicFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

class ISalesScreen;

// The data file a message announces: the kind's word on the message lines, the file's name and
// the file type the import is asked for.
struct TMesajIstegi {
    QString Tur;
    QString Dosya;
    int FileType = 0;
};

// What a message file's bytes (one past its 64 KB bound at most) announce; none for a file past
// the bound or a text that is no message for the till.
std::optional<TMesajIstegi> MesajIstegi(const QByteArray& Bytes);

// One look at the message file, showing the import on the screen's message lines. The failures
// the cashier must be told (an import or copy that failed, a message file that cannot be read
// or answered: tried again next time); none when all went well or there was nothing to do.
// Filter: for tests, a device between the answer and its file.
QStringList ProcessMesajDosyasi(ISalesScreen& Screen, const DeviceFilter& Filter = {});

// The data file as "SP_POS_IMPORT_FILE;1" is handed it (@FILENAME), for the branch database the
// connection string names. The embedded database's procedure runs on the till and reads the local
// copy. A SQL Server reads the file itself, so it gets the one on the share by the share's own
// name ("\\host\share\URUN.DAT", from the mount table given); the local copy only when no network
// share holds the data folder (a server on the till's own computer reads it there).
QString ImportFileName(const QString& ConnectionString, const QString& LocalCopy, const QString& ShareFile,
                       const QString& Mounts);
