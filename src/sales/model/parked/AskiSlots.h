#pragma once
// The hold slots read back: the lines of a slot file, which copy of a slot to take when the
// cashier switches to it, and the picture each slot key shows. The files are written by
// AskiFile; a slot's file lies in the folder "ASKI" beside the executable (the local copy) and
// may lie in the shared movement folder (a receipt another till pushed there).

#include "sales/model/parked/AskiFile.h"

#include "platform/Currency.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <optional>

// One line of a slot file: its type ("SAT" for a sale), the receipt's customer code, the
// product code, the quantity and the line total.
struct TAskiLine {
    QString Tip;
    QString MusteriKodu;
    QString Barkod;
    Currency Miktar;
    Currency Tutar;
};

struct TAskiContent {
    // The receipt's hold identity from the "FIS" line; empty in a file without one.
    QString Kimlik;
    QList<TAskiLine> Lines;
    // 1-based numbers of the lines left out: too short or too long for the columns (a value
    // that outgrew its column shifts the rest), a blank type or product code, or a quantity or
    // total that is not a number.
    QList<int> BadLines;
};

// The lines of a slot file, each checked on its own; a malformed line is left out and named.
TAskiContent ParseAskiContent(const QByteArray& content);

// Whether the receipt of this hold identity is stored on the branch database. Throws what the
// database throws.
bool IsAskiFisStored(const QString& kimlik);

// The two places of a slot's file; the shared one is empty when no shared folder is set.
struct TAskiPaths {
    QString Local;
    QString Share;
};
TAskiPaths AskiPaths(int slot, const QString& shareFolder);

// Tells whether the shared folder answers; asked at most once per call below, since a dead
// share makes each asking wait. Past it, every read, write and look at the shared folder runs
// within the share's bound (RunOnShare): a share that stops answering counts as away, for the
// call that met it and every later one until its stalled call comes back.
using TShareTest = std::function<bool(const QString& folder)>;

// The start clears what writes of the local slot files killed halfway left beside them (their
// own temporary names only: a slot file is never touched). Gives the names removed.
QStringList RemoveKilledAskiWrites();

// Takes a slot's receipt out of its files: the shared copy when the share answers and the file
// is there and free (the local copy is then deleted unread), else the local copy; what was
// taken is deleted. A shared copy whose read did not come back in time is left on the share for
// a later take (the local copy is taken meanwhile), and so is one read after the wait ended.
// Empty content when there was nothing to take.
QByteArray TakeAskiSlot(int slot, const QString& shareFolder, const TShareTest& shareAnswers);

// After the receipt of this identity was stored: the local copy of its slot goes at once (only
// this till writes it, always whole, so nobody else can hold it open), and the shared copy only
// when it is this receipt's; any other there is a receipt another till pushed meanwhile.
void DeleteStoredAskiSlot(int slot, const QString& shareFolder, const QString& kimlik, const TShareTest& shareAnswers);

// Which slots have a file in the shared folder, slot 1 first; none when no shared folder is set
// or it does not answer.
using TAskiShareFiles = std::array<bool, AskiSlotCount>;
TAskiShareFiles AskiFilesOnShare(const QString& shareFolder, const TShareTest& shareAnswers);

// Pictures of the slot keys, by index of the key's image list.
enum TAskiPicture { apCurrent = 0, apEmpty = 1, apLocal = 2, apShare = 3 };
using TAskiPictures = std::array<int, AskiSlotCount>;

// The picture of every slot, slot 1 first: the current slot apCurrent (when `current` is a
// slot), every other apShare when its file lies in the answering shared folder, else apLocal
// when its local file exists, else apEmpty.
TAskiPictures DecideAskiPictures(int current, const QString& shareFolder, const TShareTest& shareAnswers);
