/*
 * Handles ENTER in the question modes by doing nothing with the form or the mode.
 */
#include "sales/forms/TillQuestionModes.h"

void TillQuestionModes::btnEnterClick(TfrmMain&, TKeypadMode) { }
