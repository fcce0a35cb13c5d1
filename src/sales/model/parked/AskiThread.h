#pragma once
// Decides the pictures of the hold-slot keys away from the UI thread, since asking a dead
// shared folder can take a while. It reads only files; the sales form applies what it decided
// on the UI thread, through the queued signal Decided.

#include "sales/model/parked/AskiSlots.h"

#include <QList>
#include <QThread>

class TAskiThread : public QThread {
    Q_OBJECT
public:
    // Index: the current slot, whose key keeps its picture; ShareFolder: [SETTINGS] PATHHAREKET.
    TAskiThread(int AIndex, const QString& ShareFolder);
    ~TAskiThread() override;
    TAskiThread(const TAskiThread&) = delete;
    TAskiThread& operator=(const TAskiThread&) = delete;

    const int Index;

signals:
    // The picture of each slot, slot 1 first; the current slot's entry is apCurrent and is not
    // to be applied.
    void Decided(int Index, const QList<int>& Pictures);

protected:
    void run() override;

private:
    const QString m_shareFolder;
};
