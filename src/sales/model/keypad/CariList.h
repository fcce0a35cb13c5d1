#pragma once
// The customers the customer key found ("SP_POS_CARI_MAIN_LIST;1", `spCari`), browsed one at a
// time with the arrow keys, and the e-invoice mailboxes of a tax number.

#include "sales/model/keypad/CariLookup.h"

#include <QList>
#include <QString>

#include <optional>

// What the customer entry looks a customer up by.
enum class TCariArama { VergiNo, CariKodu, Telefon, CariAdi };

class TCariList {
public:
    // Reads the active customers matching Value (a code is cut to its first 20 characters, a
    // phone loses its leading "0") and stands on the first; false when none matches or nothing
    // is left to look for.
    // Database errors pass to the caller, and the list is then closed.
    bool Find(TCariArama By, const QString& Value);
    void Close();
    // Whether a look-up found customers to browse.
    bool IsOpen() const { return m_current.has_value(); }
    int Count() const { return int(m_rows.size()); }
    // The customer the list stands on; only while IsOpen.
    const TCariSecim& Current() const { return m_rows[*m_current]; }
    // The previous or next customer, from the first to the last and back.
    void Move(bool Up);

private:
    QList<TCariSecim> m_rows;
    std::optional<int> m_current;
};

// One registered mailbox of a tax number ("SP_CARI_EFATURA_STATUS_BROWSE;1").
struct TCariPostaKutusu {
    QString Alias;
    QString Type;
    QString Title;
    QString Identifier;
};

// Every mailbox registered for the tax number, in the register's order; none when the number
// is not an e-invoice user.
QList<TCariPostaKutusu> CariPostaKutulari(const QString& VergiNo);

// The tax numbers that stand for no particular customer ("11111111111" and its kind): they
// never lead to the tax-office question.
bool IsGenelVergiNo(const QString& VergiNo);
