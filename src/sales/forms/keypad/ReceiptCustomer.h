#pragma once
// The customer of the receipt being rung up: taken off the receipt and the screen, chosen from
// the touch customer list, entered by code.

#include <QString>

#include <optional>

class TfrmMain;

// Takes the customer off the receipt (code, name, address, tax number and office, e-mail,
// e-invoice mailbox and type) and off the screen (its pictures, name and detail labels), so
// that nothing of an earlier customer reaches the document. The document type stays.
void ClearCustomer(TfrmMain& Form);

// The touch customer list ("Cari Listesi"), modal: the chosen customer's code, or nothing when
// the list closed without a choice.
std::optional<QString> ChooseFromCariList(TfrmMain& Form);

// While it lives, MÜŞTERİ does not open the touch customer list ("Müşteri Butonuna Basıldığında
// Liste Açılsın" off); the cashier's setting comes back when it ends.
class TMusteriListeSecKapali {
public:
    explicit TMusteriListeSecKapali(TfrmMain& Form);
    ~TMusteriListeSecKapali();
    TMusteriListeSecKapali(const TMusteriListeSecKapali&) = delete;
    TMusteriListeSecKapali& operator=(const TMusteriListeSecKapali&) = delete;

private:
    bool& m_setting;
    bool m_checked;
};

// The customer entry by code as a cashier makes it: MÜŞTERİ twice (the code step), the code,
// ENTER. The setting that has MÜŞTERİ open the touch list is off meanwhile and comes back
// afterwards, whichever way the entry ends.
void EnterCariKodu(TfrmMain& Form, const QString& CariKodu);
