#include "sales/model/parked/AskiSlots.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "platform/AppDir.h"
#include "platform/ReplaceFile.h"
#include "platform/TurkishLocale.h"
#include "platform/db/DbCall.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

constexpr int TipWidth = 3;
constexpr int LineLength = TipWidth + 2 * AskiCodeWidth + 2 * AskiNumberWidth;
const QString KimlikTip = QStringLiteral("FIS");

std::optional<TAskiLine> parseLine(const QString& line)
{
    if (line.size() != LineLength)
        return std::nullopt;
    TAskiLine read;
    read.Tip = line.mid(0, TipWidth).trimmed();
    read.MusteriKodu = line.mid(TipWidth, AskiCodeWidth).trimmed();
    read.Barkod = line.mid(TipWidth + AskiCodeWidth, AskiCodeWidth).trimmed();
    const QString miktar = line.mid(TipWidth + 2 * AskiCodeWidth, AskiNumberWidth).trimmed();
    const QString tutar = line.mid(TipWidth + 2 * AskiCodeWidth + AskiNumberWidth, AskiNumberWidth).trimmed();
    // The writer puts "." as decimal mark; a "," would mean another program wrote the line.
    if (read.Tip.size() != TipWidth || read.Barkod.isEmpty() || read.Barkod.contains(u' ') || miktar.contains(u',')
        || tutar.contains(u',') || !Currency::tryParse(miktar, read.Miktar) || !Currency::tryParse(tutar, read.Tutar)
        || read.Miktar <= Currency())
        return std::nullopt;
    return read;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString sharePath(int slot, const QString& shareFolder)
{
    return shareFolder.isEmpty() ? QString()
                                 : QDir(QDir::fromNativeSeparators(shareFolder)).filePath(AskiFileName(slot));
}

// A file that exists and no other program is writing.
bool takeable(const QString& path) { return QFileInfo::exists(path) && !IsFileInUse(path); }

}  // namespace

TAskiContent ParseAskiContent(const QByteArray& content)
{
    TAskiContent read;
    // In the code page it is written in: bytes that happen to be valid UTF-8 as well (a capital
    // accented letter before a byte of 0x80 to 0xBF) are still Windows-1254.
    QStringList lines = DecodeWindows1254(content).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].size() == LineLength && lines[i].startsWith(KimlikTip) && read.Kimlik.isEmpty()
            && read.Lines.isEmpty())
            read.Kimlik = lines[i].mid(TipWidth).trimmed();
        else if (const std::optional<TAskiLine> line = parseLine(lines[i]))
            read.Lines.append(*line);
        else
            read.BadLines.append(i + 1);
    }
    return read;
}

bool IsAskiFisStored(const QString& kimlik)
{
    db::TDbCall call(dmdPrj->connDB, QStringLiteral("SP_POS_FIS_ASKIKIMLIGI_KAYITLI;1"));
    call.set("@ASKIKIMLIGI", kimlik).execute();
    return call.returnValue().toInt() > 0;
}

TAskiPaths AskiPaths(int slot, const QString& shareFolder)
{
    TAskiPaths paths;
    paths.Local = AppFile(QStringLiteral("ASKI/") + AskiFileName(slot));
    paths.Share = sharePath(slot, shareFolder);
    return paths;
}

QStringList RemoveKilledAskiWrites()
{
    QStringList removed;
    for (int slot = 1; slot <= AskiSlotCount; ++slot)
        removed << RemoveKilledReplaceWrites(AskiPaths(slot, QString()).Local);
    return removed;
}

QByteArray TakeAskiSlot(int slot, const QString& shareFolder, const TShareTest& shareAnswers)
{
    const TAskiPaths paths = AskiPaths(slot, shareFolder);
    QByteArray content;
    bool taken = false;
    if (!paths.Share.isEmpty() && shareAnswers(shareFolder) && takeable(paths.Share)) {
        content = readFile(paths.Share);
        QFile::remove(paths.Share);
        taken = true;
        if (takeable(paths.Local))
            QFile::remove(paths.Local);
    }
    if (!taken && takeable(paths.Local)) {
        content = readFile(paths.Local);
        QFile::remove(paths.Local);
    }
    return content;
}

void DeleteStoredAskiSlot(int slot, const QString& shareFolder, const QString& kimlik, const TShareTest& shareAnswers)
{
    // The local copy goes under the name this till writes it; only when that name is not there
    // is it looked for in another case, which lists the folder.
    const QString local = AppDir() + QStringLiteral("/ASKI/") + AskiFileName(slot);
    if (!QFile::remove(local)) {
        const QString found = AppFile(QStringLiteral("ASKI/") + AskiFileName(slot));
        if (found != local)
            QFile::remove(found);
    }
    const QString share = sharePath(slot, shareFolder);
    if (share.isEmpty() || !shareAnswers(shareFolder) || !QFileInfo::exists(share))
        return;
    if (!kimlik.isEmpty() && ParseAskiContent(readFile(share)).Kimlik == kimlik)
        QFile::remove(share);
}

TAskiPictures DecideAskiPictures(int current, const QString& shareFolder, const TShareTest& shareAnswers)
{
    const bool shareUp = !shareFolder.isEmpty() && shareAnswers(shareFolder);
    TAskiPictures pictures {};
    for (int slot = 1; slot <= AskiSlotCount; ++slot) {
        const TAskiPaths paths = AskiPaths(slot, shareFolder);
        int& picture = pictures[size_t(slot - 1)];
        if (slot == current)
            picture = apCurrent;
        else if (shareUp && QFileInfo::exists(paths.Share))
            picture = apShare;
        else if (QFileInfo::exists(paths.Local))
            picture = apLocal;
        else
            picture = apEmpty;
    }
    return pictures;
}
