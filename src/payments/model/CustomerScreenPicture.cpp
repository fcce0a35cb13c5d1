/*
 * Resolves the customer screen's picture paths. Each candidate path stays as it is when it names
 * an existing file and becomes an empty string otherwise.
 */
#include "payments/model/CustomerScreenPicture.h"

#include "platform/AppDir.h"

#include <QDir>
#include <QFileInfo>

namespace {

QString VarsaResim(const QString& Path) { return QFileInfo(Path).isFile() ? Path : QString(); }

}  // namespace

QString UrunResmi(const QString& PathResim, const QString& Barkod)
{
    // With no folder or no barcode, the product search is skipped and the default picture is used.
    if (!PathResim.isEmpty() && !Barkod.isEmpty()) {
        const QDir folder(PathResim);
        // The first existing extension wins. For example, barcode 869 with both 869.jpg and
        // 869.bmp present gives 869.jpg.
        for (const char* uzanti : {".png", ".jpg", ".bmp"}) {
            const QString found = VarsaResim(folder.filePath(Barkod + QLatin1String(uzanti)));
            if (!found.isEmpty())
                return found;
        }
    }
    return VarsayilanResim();
}

QString VarsayilanResim() { return VarsaResim(AppFile(QStringLiteral("MusteriEkrani.Png"))); }

QString AltResim() { return VarsaResim(AppFile(QStringLiteral("MusteriEkraniAlt.Png"))); }
