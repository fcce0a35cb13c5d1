#pragma once
// Puts a file in place whole or not at all: the bytes go to a staging file in another folder
// of the same file system, are synced to disk, and the staging file is then renamed over the
// target. A reader of the target's folder (the integrator's client) never sees a part of a
// file; a failure leaves the earlier file of that name, or none.

#include <QByteArray>
#include <QFileDevice>
#include <QIODevice>
#include <QString>

#include <functional>
#include <memory>

// Lets a test put a device of its own (one that fails at a chosen byte) between the writer and
// the staging file. The returned device writes through to File.
using DeviceFilter = std::function<std::unique_ptr<QIODevice>(QIODevice& File)>;

// A staging file is made for its owner alone; the file put in place must be readable by whoever
// could read a file the program wrote plainly (the back office, the integrator's client): the
// mode the process's umask leaves of rw-rw-rw-.
void GiveNewFileMode(QFileDevice& Staging);

// Empty on success, else why the file could not be put in place.
QString WriteFileAtomically(const QString& Target, const QString& StagingFolder, const QByteArray& Bytes,
                            const DeviceFilter& Filter = {});
