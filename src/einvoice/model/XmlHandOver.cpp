#include "einvoice/model/XmlHandOver.h"

#include "core/system/untNetDir.h"
#include "platform/AppDir.h"

#include <QDir>
#include <QFileInfo>

#include <optional>

namespace {

// The same folder however it is written (trailing separators, "..", links).
bool SameFolder(const QString& A, const QString& B)
{
    const QString a = QFileInfo(A).canonicalFilePath();
    return !a.isEmpty() && a == QFileInfo(B).canonicalFilePath();
}

}  // namespace

QList<FolderFileResult> HandOverXmlFiles(const QString& XmlPath)
{
    const QString xml = AppFile(QStringLiteral("XML"));
    // An empty "XML" costs no test of the pick-up folder, which may be a share that hangs.
    if (XmlPath.trimmed().isEmpty() || FolderFiles(xml).isEmpty() || !NetDirectoryExists(XmlPath))
        return {};
    // Even the folder's name is looked up on the share, off the UI thread.
    using Copies = std::optional<QList<FolderFileResult>>;
    const std::optional<Copies> copies
        = ResultOnShare<Copies>(XmlPath, [xml, target = QDir::cleanPath(XmlPath)]() -> Copies {
              if (SameFolder(target, xml))
                  return std::nullopt;
              return CopyFolder(xml, target);
          });
    if (!copies)
        return {{XmlPath, false, QStringLiteral("aktarım klasörü cevap vermiyor")}};
    if (!*copies)
        return {};
    QList<FolderFileResult> results;
    QStringList arrived;
    for (const FolderFileResult& copy : **copies) {
        if (copy.Ok)
            arrived << copy.Name;
        else
            results << copy;
    }
    const QString send = AppFile(QStringLiteral("SEND"));
    QDir().mkpath(send);
    return results + MoveFiles(xml, send, arrived);
}
