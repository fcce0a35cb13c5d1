#include "platform/FolderCopy.h"

#include <QDir>
#include <QFile>

#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

fs::path PathOf(const QString& Folder, const QString& Name) { return fs::path((Folder + u'/' + Name).toStdString()); }

QString Message(const std::error_code& Error) { return QString::fromStdString(Error.message()); }

// The temporary name in Target: hidden, so that a pick-up program reading "*.xml" skips it.
QString PartName(const QString& Name) { return u'.' + Name + QStringLiteral(".part"); }

FolderFileResult CopyOne(const QString& Source, const QString& Target, const QString& Name)
{
    FolderFileResult result {Name};
    const fs::path part = PathOf(Target, PartName(Name));
    std::error_code error;
    fs::remove(part, error);
    if (!fs::copy_file(PathOf(Source, Name), part, fs::copy_options::overwrite_existing, error)) {
        result.Error = Message(error);
        fs::remove(part, error);
        return result;
    }
    fs::rename(part, PathOf(Target, Name), error);
    if (error) {
        result.Error = Message(error);
        fs::remove(part, error);
        return result;
    }
    result.Ok = true;
    return result;
}

bool IsPlainFile(const fs::path& Path)
{
    std::error_code error;
    return fs::is_regular_file(fs::symlink_status(Path, error));
}

// A rename where both folders share a file system; a copy and a removal where they do not.
FolderFileResult MoveOne(const QString& Source, const QString& Target, const QString& Name)
{
    FolderFileResult result {Name};
    const fs::path from = PathOf(Source, Name);
    const fs::path to = PathOf(Target, Name);
    std::error_code error;
    fs::rename(from, to, error);
    if (!error) {
        result.Ok = true;
        return result;
    }
    if (error != std::errc::cross_device_link) {
        result.Error = Message(error);
        return result;
    }
    result = CopyOne(Source, Target, Name);
    if (result.Ok && !fs::remove(from, error)) {
        result.Ok = false;
        result.Error = Message(error);
    }
    return result;
}

template <typename Step>
QList<FolderFileResult> EachFile(const QString& Source, const QString& Target, const QStringList& Names, Step step)
{
    QList<FolderFileResult> results;
    for (const QString& name : Names) {
        if (IsPlainFile(PathOf(Source, name)))
            results << step(Source, Target, name);
        else
            results << FolderFileResult {name, false, QStringLiteral("not a file")};
    }
    return results;
}

}  // namespace

QStringList FolderFiles(const QString& Folder) { return QDir(Folder).entryList(QDir::Files, QDir::Name); }

QList<FolderFileResult> CopyFiles(const QString& Source, const QString& Target, const QStringList& Names)
{
    return EachFile(Source, Target, Names, CopyOne);
}

QList<FolderFileResult> MoveFiles(const QString& Source, const QString& Target, const QStringList& Names)
{
    return EachFile(Source, Target, Names, MoveOne);
}

QList<FolderFileResult> CopyFolder(const QString& Source, const QString& Target)
{
    return CopyFiles(Source, Target, FolderFiles(Source));
}

QList<FolderFileResult> MoveFolder(const QString& Source, const QString& Target)
{
    return MoveFiles(Source, Target, FolderFiles(Source));
}
