#pragma once
// The shortcut pages and buttons of the sales screen as the branch database keeps them. A button
// has its place (the group it belongs to, 0 for a page's own buttons; the page number from 1;
// the button number from 1). Database errors pass to the caller.

#include "platform/Currency.h"

#include <QString>

#include <optional>
#include <vector>

struct TMenuPage {
    int SiraNo = 0;  // 1 to 15
    QString Menu;
    bool Visible = true;
};

constexpr int ShortCutPageTotal = 15;

// The pages; when the branch has none yet, the 15 pages are made first (all shown).
std::vector<TMenuPage> ReadMenuPages();
// A rename (Menu) or a show/hide (Visible) of one page; what is not given stays.
void WriteMenuPage(int SiraNo, const std::optional<QString>& Menu, std::optional<bool> Visible);

struct TShortCutRow {
    int ID = 0;
    int MenuSiraNo = 0;
    int SiraNo = 0;
    QString Barkod;
    QString StokAdi;
    QString Resim;
    QString Tip;
    Currency Fiyat;
    Currency DaraMiktari;
    Currency UrunFiyat;
};

// The buttons of a group (AdisyonDetayID; 0: the pages' own), of one page or of all pages.
std::vector<TShortCutRow> ReadShortCuts(int AdisyonDetayID, std::optional<int> MenuSiraNo = std::nullopt);

struct TShortCutPlace {
    int AdisyonDetayID = 0;
    int MenuSiraNo = 0;
    int SiraNo = 0;
};

// Writes the button at its place, replacing what was there.
void WriteShortCut(const TShortCutPlace& Place, const QString& Barkod, const QString& StokAdi, const QString& Resim,
                   const QString& Tip, Currency Fiyat = Currency(), Currency DaraMiktari = Currency());
// Deletes a button (a group's or menu's buttons with it).
void DeleteShortCut(int ID);
// Renumbers the buttons of a page (or of a group on it) in A-Z order of their captions.
void SortShortCuts(int AdisyonDetayID, int MenuSiraNo);

// A product by its barcode, with its price of a price type; none when no product for sale has
// that barcode.
struct TStokBilgi {
    QString StokAdi;
    Currency Fiyat;
};
std::optional<TStokBilgi> ReadStokBilgi(const QString& Barkod, int FiyatTipID);
