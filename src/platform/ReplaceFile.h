#pragma once
// A small file's contents replaced whole: written beside it under a name of this write's own,
// then renamed over it, so a reader finds the old contents or the new, never part of them.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <sys/types.h>

enum class TReplaceSync {
    None,  // the file means something only while its process runs: a power cut needs no sync
    Data,  // the new contents reach the disk before the rename (the folder itself is not synced)
};

// Mode is the new file's, less the process's umask. False when a step failed, with errno of
// that step; nothing is left beside the file then.
bool ReplaceFile(const QString& Path, const QByteArray& Bytes, mode_t Mode, TReplaceSync Sync);

// What writes killed before their rename left beside the file: ReplaceFile's own names for it
// (the file's name, ".", a process id, ".", a number) whose process is this one (a process
// before it had its id) or runs no more are removed. The file itself, any other name and a
// write of a running process are left alone. The names removed.
QStringList RemoveKilledReplaceWrites(const QString& Path);
