#include "core/system/untMyThread.h"

#include "core/data/untIniSettings.h"
#include "platform/Shell.h"

TMyThread::TMyThread(bool CreateSuspended)
{
    if (!CreateSuspended)
        start();
}

TMyThread::~TMyThread() { wait(); }

void TMyThread::Execute()
{
    QString folder = ReadIniValue("EARCHIVE", "XMLPATH");
    if (folder.isEmpty())
        return;
    if (folder.endsWith('\\') || folder.endsWith('/'))
        folder.chop(1);
    Shell().shellExecute("open", folder, QString(), QString(), TShowMode::Minimized);
}
