#pragma once
// `TfrmMain.KasiyerYetkiKontrol`: whether the cashier whose password was typed on the keypad
// holds a permission (the ENTER key lets a supervisor's typed password through). An empty
// password is no cashier's. Database errors pass to the caller.

#include <QString>

bool KasiyerYetkiKontrol(const QString& Sifre, const QString& YetkiKodu);
