#pragma once
// ENTER in the sales screen's questions and menus: load today's stock count, shut the computer
// down, the card terminal's end of day, a printed X or Z report, a numbered choice of the
// function or report menu, and a payment-type number of the payment-type menu.

#include "sales/model/keypad/KeypadMode.h"

class TfrmMain;

class TillQuestionModes {
public:
    // ENTER in IsSayimLoadSoru, IsRestartPCSoru, IsPosRaporuSoru, IsXRaporu, IsZRaporu,
    // IsShowMenu, IsShowRapor or IsKrediMenu.
    void btnEnterClick(TfrmMain& Form, TKeypadMode Mode);

private:
    void SayimLoadSoru(TfrmMain& Form);
    void RestartPCSoru(TfrmMain& Form);
    void PosRaporuSoru(TfrmMain& Form);
    void XZRaporu(TfrmMain& Form, TKeypadMode Mode);
    void ShowMenu(TfrmMain& Form);
    void ShowRapor(TfrmMain& Form);
    void KrediMenu(TfrmMain& Form);
};
