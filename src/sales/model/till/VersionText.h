#pragma once
// The version shown in the status bar: "V1.3." + DDMMYY + "." + hhmmss of the executable's
// modification time, every part two digits.

#include <QDateTime>
#include <QString>

QString VersionText(const QDateTime& Modified);

// The version of the running program (its executable's modification time).
QString ProgramVersionText();
