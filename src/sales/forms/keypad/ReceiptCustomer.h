#pragma once
// The customer of the receipt being rung up: taken off the receipt and the screen, chosen from
// the touch customer list.

#include <QString>

#include <optional>

class TSaleSession;

// Takes the customer off the receipt (code, name, address, tax number and office, e-mail,
// e-invoice mailbox and type) and off the screen (its pictures, name and detail labels), so
// that nothing of an earlier customer reaches the document. The document type stays.
void ClearCustomer(TSaleSession& Session);

// The touch customer list ("Cari Listesi"), modal: the chosen customer's code, or nothing when
// the list closed without a choice.
std::optional<QString> ChooseFromCariList(TSaleSession& Session);

// While it lives, MÜŞTERİ does not open the touch customer list ("Müşteri Butonuna Basıldığında
// Liste Açılsın" off); the cashier's setting comes back when it ends.
class TMusteriListeSecKapali {
public:
    explicit TMusteriListeSecKapali(TSaleSession& Session);
    ~TMusteriListeSecKapali();
    TMusteriListeSecKapali(const TMusteriListeSecKapali&) = delete;
    TMusteriListeSecKapali& operator=(const TMusteriListeSecKapali&) = delete;

private:
    bool& m_setting;
    bool m_checked;
};
