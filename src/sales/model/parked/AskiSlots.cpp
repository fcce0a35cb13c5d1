#include "sales/model/parked/AskiSlots.h"

#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "core/system/untNetDir.h"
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

// The shared copy of a slot, read and deleted on the share's own thread. The delete waits for the
// commit: a read the till gave up on leaves the file for a later take.
std::optional<QByteArray> takeFromShare(const QString& shareFolder, const QString& path)
{
    return CommittedOnShare<QByteArray>(shareFolder, [path](TShareCommit<QByteArray>& taken) {
        if (takeable(path) && taken.Commit(readFile(path)))
            QFile::remove(path);
    });
}

// Which slots have a file in the folder, slot 1 first.
TAskiShareFiles filesIn(const QString& shareFolder)
{
    TAskiShareFiles found {};
    for (int slot = 1; slot <= AskiSlotCount; ++slot)
        found[size_t(slot - 1)] = QFileInfo::exists(sharePath(slot, shareFolder));
    return found;
}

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
    std::optional<QByteArray> shared;
    if (!paths.Share.isEmpty() && shareAnswers(shareFolder))
        shared = takeFromShare(shareFolder, paths.Share);
    if (shared) {
        if (takeable(paths.Local))
            QFile::remove(paths.Local);
        return *shared;
    }
    if (!takeable(paths.Local))
        return QByteArray();
    const QByteArray content = readFile(paths.Local);
    QFile::remove(paths.Local);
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
    // A shared copy left because the share did not answer in time is refused by its identity
    // when a till takes it.
    const QString share = sharePath(slot, shareFolder);
    if (share.isEmpty() || kimlik.isEmpty() || !shareAnswers(shareFolder))
        return;
    RunOnShare(shareFolder, [share, kimlik] {
        if (QFileInfo::exists(share) && ParseAskiContent(readFile(share)).Kimlik == kimlik)
            QFile::remove(share);
    });
}

TAskiShareFiles AskiFilesOnShare(const QString& shareFolder, const TShareTest& shareAnswers)
{
    if (shareFolder.isEmpty() || !shareAnswers(shareFolder))
        return TAskiShareFiles {};
    return ResultOnShare<TAskiShareFiles>(shareFolder, [shareFolder] { return filesIn(shareFolder); })
        .value_or(TAskiShareFiles {});
}

TAskiPictures DecideAskiPictures(int current, const QString& shareFolder, const TShareTest& shareAnswers)
{
    const TAskiShareFiles shared = AskiFilesOnShare(shareFolder, shareAnswers);
    TAskiPictures pictures {};
    for (int slot = 1; slot <= AskiSlotCount; ++slot) {
        const TAskiPaths paths = AskiPaths(slot, shareFolder);
        int& picture = pictures[size_t(slot - 1)];
        if (slot == current)
            picture = apCurrent;
        else if (shared[size_t(slot - 1)])
            picture = apShare;
        else if (QFileInfo::exists(paths.Local))
            picture = apLocal;
        else
            picture = apEmpty;
    }
    return pictures;
}
