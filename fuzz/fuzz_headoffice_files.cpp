// The head office's message file and data files on any bytes: a message announces one of the
// known data files or nothing, and only within its bound; the lines the import counts in a
// data file carry no line end, and reading them again as a file gives the same lines.

#include "FuzzCheck.h"

#include "headoffice/model/ClipTextFile.h"
#include "headoffice/model/MesajDosyasi.h"

#include <QSet>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    static const QSet<QString> dataFiles {"URUN.DAT", "CARI.DAT", "KASIYER.DAT", "REYON.DAT", "PROMO.DAT"};
    if (const std::optional<TMesajIstegi> istek = MesajIstegi(bytes)) {
        check(dataFiles.contains(istek->Dosya) && istek->FileType > 0 && !istek->Tur.isEmpty());
        check(bytes.size() <= 64 * 1024);
    }
    const QStringList lines = TextLines(bytes);
    for (const QString& line : lines)
        check(!line.contains(u'\r') && !line.contains(u'\n'));
    // Written back as UTF-8 with a byte order mark, the lines read the same (but for text that
    // UTF-8 cannot carry, a lone surrogate of a UTF-16 file, and a last line that is empty).
    const QString joined = lines.join(u'\n');
    if (std::any_of(joined.begin(), joined.end(), [](QChar c) { return c.isSurrogate(); })
        || (!lines.isEmpty() && lines.last().isEmpty()))
        return 0;
    check(TextLines("\xEF\xBB\xBF" + joined.toUtf8()) == lines);
    return 0;
}
