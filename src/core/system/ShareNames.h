#pragma once
// The name a file on a mounted network share has for another computer: the share's own
// "\\host\share\…" path, which a database server can open where the till's mount point means
// nothing to it.

#include <QString>

// The share path of `LocalPath` by the mount table given (the text of /proc/self/mounts): the
// longest mount point of a CIFS/SMB share that holds the path, its source ("//host/share") and
// the rest of the path, with "\" separators. A path already written "\\host\share\…" or
// "//host/share/…" is given back with "\" separators. Empty when no share holds the path.
QString SharePathOf(const QString& LocalPath, const QString& Mounts);

// This system's mount table (/proc/self/mounts); empty when it cannot be read.
QString MountTable();
