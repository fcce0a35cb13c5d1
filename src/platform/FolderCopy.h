#pragma once
// Copying and moving the files of one folder into another (the e-document hand-over to the
// integrator's pick-up folder, the data timer's shares). Files only: sub-folders stay where
// they are. A file at the target is replaced. Every file gets its own result, so a caller
// moves on only what arrived.
//
// A file is written into the target under a temporary name and renamed to its own name only
// when it is complete, so a program watching the target never picks up half a file, and a
// failed copy leaves the target's earlier file as it was.

#include <QList>
#include <QString>
#include <QStringList>

struct FolderFileResult {
    QString Name;  // the file's name, without folder
    bool Ok = false;
    QString Error;  // why it failed; empty when Ok
};

// The names of the plain files of the folder (hidden ones left out), sorted; none when it
// cannot be read.
QStringList FolderFiles(const QString& Folder);

// Copies (or moves) the named files of Source into Target.
QList<FolderFileResult> CopyFiles(const QString& Source, const QString& Target, const QStringList& Names);
QList<FolderFileResult> MoveFiles(const QString& Source, const QString& Target, const QStringList& Names);

// Every file of Source.
QList<FolderFileResult> CopyFolder(const QString& Source, const QString& Target);
QList<FolderFileResult> MoveFolder(const QString& Source, const QString& Target);
