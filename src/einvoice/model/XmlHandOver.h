#pragma once
// The e-document files of "XML" beside the executable handed over to the integrator's pick-up
// folder ([EARCHIVE] XMLPATH): each file is copied there and moved to "SEND" only once its copy
// is complete, so a file that did not arrive stays in "XML" for the next hand-over. Nothing is
// handed over when the pick-up folder is not set, is "XML" itself or cannot be reached. The
// copies run off the UI thread within the share's bound; a pick-up folder that stalls gives one
// result naming it, and its files stay in "XML".

#include "platform/FolderCopy.h"

#include <QList>
#include <QString>

// One result per file of "XML"; none when nothing was handed over.
QList<FolderFileResult> HandOverXmlFiles(const QString& XmlPath);
