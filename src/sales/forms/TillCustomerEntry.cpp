#include "sales/forms/TillCustomerEntry.h"

void TillCustomerEntry::CreatePanels(TfrmMain&) { }
void TillCustomerEntry::btnMusteriClick(TfrmMain&) { }
void TillCustomerEntry::btnEnterClick(TfrmMain&, TKeypadMode) { }
void TillCustomerEntry::Arrow(TfrmMain&, TKeypadMode, bool) { }
