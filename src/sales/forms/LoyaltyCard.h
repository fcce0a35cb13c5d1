#pragma once
// The loyalty-card state of the sales screen (`TPuvenix`; filled in by the loyalty-card
// work), emptied with every new receipt. The default holds nothing.

class ILoyaltyCard {
public:
    virtual ~ILoyaltyCard() = default;

    // Sector discount 0, phone and member name empty, points 0, SMS password empty, and the
    // caption of the shortcut button that started the loyalty sale emptied.
    virtual void Reset() { }
};
