/*
 * Builds the files around the X and Z reports: the PDF copy's path, the Hugin report order, and
 * the check whether any hold slot still keeps a receipt.
 */
#include "payments/model/XZReportFiles.h"

#include "platform/AppDir.h"

#include <QFile>
#include <QFileInfo>

QString XZPdfDosyasi(const QString& Tip, const QDate& Tarih, const QTime& Saat)
{
    return AppFile(QStringLiteral("XZReports/%1_%2_%3.pdf")
                       .arg(Tip, Tarih.toString(QStringLiteral("ddMMyyyy")), Saat.toString(QStringLiteral("HHmmss"))));
}

bool WriteHuginReportOrder(const FiscalSettings& Settings, const QString& Tip)
{
    const QString path = Settings.PosFile(QStringLiteral("Report.Txt"));
    // The old file is removed first and Truncate empties it too; the single line ends in CRLF.
    QFile::remove(path);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QByteArray line = Tip.toLatin1() + "\r\n";
    // The result is true only when every byte of the line was written.
    return file.write(line) == line.size();
}

bool AskidaBelgeVar(const QString& ShareFolder, const TShareTest& ShareAnswers)
{
    const TAskiShareFiles shared = AskiFilesOnShare(ShareFolder, ShareAnswers);
    for (int slot = 1; slot <= AskiSlotCount; ++slot) {
        // A slot counts when its shared copy answered or its local copy is non-empty; a missing
        // local file has size 0.
        if (shared[size_t(slot - 1)] || QFileInfo(AskiPaths(slot, QString()).Local).size() > 0)
            return true;
    }
    return false;
}
