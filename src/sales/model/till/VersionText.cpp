/*
 * Turns a modification time into the status-bar version text, with the running executable's own
 * file supplying the time.
 */
#include "sales/model/till/VersionText.h"

#include <QCoreApplication>
#include <QFileInfo>

QString VersionText(const QDateTime& Modified)
{
    return "V1.3." + Modified.toString("ddMMyy") + "." + Modified.toString("hhmmss");
}

QString ProgramVersionText() { return VersionText(QFileInfo(QCoreApplication::applicationFilePath()).lastModified()); }
