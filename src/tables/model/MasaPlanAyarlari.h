#pragma once
// The settings the table plan and its pickers read from "Zentoria.ini", read once per plan and
// handed to the plan as values. A missing key reads as 0 or empty; the first page's keys read
// as -1 when they are missing or not a number.

#include <QString>

struct TMasaPlanAyarlari {
    bool ManuelAdisyon = false;  // "MASA AÇ" and the hidden section of the tables opened by hand
    int BolumGenisligi = 0;  // tab width, height and font size when above 0
    int BolumYuksekligi = 0;
    int BolumFontSize = 0;
    int AcikMasaWidth = 0;  // card width of the open and free tables when not 0
    int AcikMasaFontSize = 0;
    bool IsHideSettings = false;  // no section or table menus
    int DefaultBolum = -1;  // the page shown first
    int AktifBolum = -1;  // the page the last hand-over was made from
    bool MasaTutar = false;  // "1": amounts hidden on the labels and cards
    int MasaUyariSuresi = 0;  // minutes without a state change before a waiter is sent
    bool HideAcikMasa = false;
    bool HideSerbestMasa = false;
    bool IsHidePaketServis = false;
    bool AdisyonKasiyer = false;  // a cashier login for every new bill and added order
    bool CokluAdisyon = false;  // no second bill on a table
    bool AdisyonNotSor = false;  // the bill's nickname asked when it is opened
};

TMasaPlanAyarlari ReadMasaPlanAyarlari();
// Stores the page a hand-over was made from, for the next plan.
void WriteAktifBolum(int PageIndex);
// A [SETTINGS] value that is a whole number other than 0, or 0 (empty, 0 or not a number).
int SifirdanFarkliSayi(const QString& Value);
