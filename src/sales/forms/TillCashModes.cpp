#include "sales/forms/TillCashModes.h"

void TillCashModes::StartTahsilatOdeme(TfrmMain&, TKeypadMode) { }
void TillCashModes::btnEnterClick(TfrmMain&, TKeypadMode) { }
