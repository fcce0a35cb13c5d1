/*
 * Runs DecideAskiPictures on a worker thread and emits its result as Decided; the destructor
 * waits, so the object outlives run.
 */
#include "sales/model/parked/AskiThread.h"

#include "core/system/untNetDir.h"

TAskiThread::TAskiThread(int AIndex, const QString& ShareFolder)
    : Index(AIndex)
    , m_shareFolder(ShareFolder)
{
}

TAskiThread::~TAskiThread() { wait(); }

void TAskiThread::run()
{
    const TAskiPictures pictures = DecideAskiPictures(Index, m_shareFolder, NetDirectoryExists);
    emit Decided(Index, QList<int>(pictures.begin(), pictures.end()));
}
