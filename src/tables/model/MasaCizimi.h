#pragma once
// How one table of the plan is drawn: the rich text of its label (name, guests and bills, the
// amount, the cashier or the reservation, the state, the minutes waited, the note) and its
// colours, which tell a waiter at a glance whether the table waits, eats or pays.

#include <QDateTime>
#include <QString>

#include <optional>

class TAdisyonList;
class TMasa;

// Colours as the till stores them: $BBGGRR.
namespace MasaRengi {
constexpr unsigned HesapYazdirildi = 0x800080;
constexpr unsigned GarsonGonderiniz = 0x1A4AEF;
constexpr unsigned Sari = 0x00FFFF;
}  // namespace MasaRengi

struct TMasaCizimi {
    QString Html;
    int Durum = -1;  // the state drawn: -1 free, 0 to 5
    std::optional<unsigned> Renk;  // none: the plain button face of a free table
    bool BeyazYazi = false;
    QString Gorunum;  // the look's name the skin picks the colours by; empty when free
};

// How a card of the open tables is coloured: by the account printed, then the bill's state;
// a served bill waiting at least MasaUyariSuresi minutes (when above 0) turns yellow.
struct TKartRengi {
    std::optional<unsigned> Renk;  // none: the plain card
    bool BeyazYazi = false;
};
TKartRengi AcikMasaKartRengi(int Durum, bool IsHesapPrint, int Sure, int MasaUyariSuresi);

// What one draw is asked for: the state, the server's time (for the waiter warning), the line
// under the state (cashier, or reservation name and phone), whether the minutes waited are
// shown, and the bill's note.
struct TMasaCizimIstegi {
    int Durum = -1;
    QDateTime ServerZamani;
    QString Text;
    bool Since = false;
    QString Note;
};

// Draws the table with the bills of its list. MasaTutar hides the amounts; Simdi is the local
// clock the minutes are counted by. The waiter warning follows TAdisyonList::IsMesgul.
TMasaCizimi DrawMasa(const TMasa& Masa, const TAdisyonList& Adisyonlar, const TMasaCizimIstegi& Istek, bool MasaTutar,
                     const QDateTime& Simdi);
