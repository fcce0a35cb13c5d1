#pragma once
// The loyalty-card state of the sales screen (`TPuvenix`; filled in by the loyalty-card
// work), emptied with every new receipt. The default holds nothing.

class QAbstractButton;
class TSaleSession;

class ILoyaltyCard {
public:
    virtual ~ILoyaltyCard() = default;

    // Sector discount 0, phone and member name empty, points 0, SMS password empty, and the
    // caption of the shortcut button that started the loyalty sale emptied.
    virtual void Reset() { }
    // A loyalty-card shortcut pressed with a receipt to pay (its subtotal already taken): the
    // member form and the button's caption (the member's phone, or emptied). True when the
    // member pays with points: the points are then typed in `Session.Barkod` for a payment of
    // type 98.
    virtual bool ShortCutClick(TSaleSession& /*Session*/, QAbstractButton& /*Button*/) { return false; }
};
