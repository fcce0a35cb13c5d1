#pragma once
// The sales screen's keys that print: the reprint of stored documents chosen from the receipt
// list and the drawer key. The printing itself is TillPrinter's; these add the list and the
// permission the cashier meets on the way.

class QWidget;
class TillPrinter;

// Reprints the stored document FisID of type Tip. With FisID 0 the receipt list ("Fiş Listesi")
// chooses the document; after a document chosen there is reprinted, the list comes back, until
// the cashier closes it without choosing.
void ShowAndPrintFisList(TillPrinter& Printer, int FisID, int Tip, bool IsEArsiv, QWidget* Parent);

// The drawer key "ÇEKMECE": a cashier without the permission "CKMCAC" needs a supervisor who
// has it; then the drawer opens (template, batch file and signal file).
void CekmeceAcKey(TillPrinter& Printer, QWidget* Parent);
