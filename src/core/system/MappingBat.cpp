#include "core/system/MappingBat.h"

#include "platform/AppDir.h"
#include "platform/Shell.h"

#include <QFileInfo>

namespace {

const char* const SiteMappingBat = "/etc/zentoria/Mapping.Bat";

}  // namespace

QString MappingBatPath() { return AppFile("Mapping.Bat"); }

QString MappingBatFile()
{
    for (const QString& batch : {QString::fromLatin1(SiteMappingBat), MappingBatPath()}) {
        if (QFileInfo::exists(batch))
            return batch;
    }
    return QString();
}

bool RunMappingBat()
{
    const QString batch = MappingBatFile();
    return !batch.isEmpty() && Shell().shellExecute("open", batch, QString(), AppDir(), TShowMode::Hidden);
}
