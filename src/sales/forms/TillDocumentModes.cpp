#include "sales/forms/TillDocumentModes.h"

void TillDocumentModes::CreatePanels(TfrmMain&) { }
void TillDocumentModes::btnBelgeClick(TfrmMain&) { }
void TillDocumentModes::btnFiyatClick(TfrmMain&) { }
void TillDocumentModes::btnTutarClick(TfrmMain&) { }
void TillDocumentModes::btnEnterClick(TfrmMain&, TKeypadMode) { }
void TillDocumentModes::BelgeTekrarEntered(TfrmMain&) { }
void TillDocumentModes::BelgeTekrarLeft(TfrmMain&) { }
void TillDocumentModes::BelgeTekrarArrow(TfrmMain&, bool) { }
