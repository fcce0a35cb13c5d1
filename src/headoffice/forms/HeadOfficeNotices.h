#pragma once
// What the sales form's head-office seam calls: the notice poll of `tmrPosMesaj` and the
// manual entry "8 - MERKEZDEN VERİ TRANSFERİ", each opening the master-data transfer form.

#include <QString>

class QWidget;

namespace headoffice {

// One tick of `tmrPosMesaj`: serves the first waiting notice (the sales form keeps its timer
// stopped for the whole tick, the transfer form included); nothing while an import runs.
void PollPosMesaj(QWidget* Parent);

// The manual entry: connects the head office anew and opens the transfer form for products;
// without head-office settings, or unable to connect, the user is told why and no form opens.
void OpenMerkezTransfer(QWidget* Parent);

// Shows the transfer form modally for a notice (or by hand: ids 0).
void ShowMerkezTransfer(int MesajID, int MerkezID, int LogID, const QString& MesajNo, QWidget* Parent);

}  // namespace headoffice
