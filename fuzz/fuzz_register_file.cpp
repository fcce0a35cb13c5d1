// The shipped taxpayer register file on any bytes: the reader takes mailboxes in file order or
// refuses the file naming a line, and every mailbox it takes has a tax number and an alias, no
// control character and no field longer than its line's bound.

#include "FuzzCheck.h"

#include "einvoice/model/TaxpayerRegisterFile.h"

#include "platform/db/Database.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

bool Clean(const QString& Field)
{
    for (const QChar c : Field) {
        if (c.category() == QChar::Other_Control)
            return false;
    }
    return Field == Field.trimmed() && Field.size() <= 4096;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    QBuffer file(&bytes);
    file.open(QIODevice::ReadOnly);
    try {
        ReadRegisterLines(file, QStringLiteral("EFATURACARILERI.txt"), [](const QStringList& Fields) {
            check(Fields.size() == 4 && !Fields[0].isEmpty() && !Fields[1].isEmpty());
            for (const QString& field : Fields)
                check(Clean(field));
        });
    } catch (const db::EDatabaseError& e) {
        check(QString::fromUtf8(e.what()).contains(QStringLiteral("EFATURACARILERI.txt, satır ")));
    }
    return 0;
}
