#pragma once
// The bill report and the cover and service charge definition as the sales screen opens them:
// modally over the sales form, freed when they close.

class TSaleSession;

class TillRaporlar {
public:
    // `TfrmAdisyonRapor`; its collections go to the fiscal device with the sale's receipt.
    static void ShowAdisyonRapor(TSaleSession& Session);
    // `TfrmKuverTanim`; database errors while it reads the definition are shown and it stays shut.
    static void ShowKuverTanim(TSaleSession& Session);
};
