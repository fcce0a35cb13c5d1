/*
 * Finds the table plan shown as a top-level window, either to close it through its own close
 * button or to release it before a fresh delivery bill is put on the sales screen.
 */
#include "tables/forms/PaketServis.h"

#include "tables/forms/untMasa.h"

#include "sales/model/keypad/ItemLookup.h"
#include "sales/model/session/SaleSession.h"

#include "core/data/untAdisyon.h"
#include "core/data/untDbHelpers.h"

#include <QApplication>

namespace {

// The first visible top-level `TfrmMasa`; null when none is shown.
TfrmMasa* ShownMasaPlani()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* plan = qobject_cast<TfrmMasa*>(window); plan && plan->isVisible())
            return plan;
    }
    return nullptr;
}

}  // namespace

void CloseMasaPlani()
{
    if (TfrmMasa* plan = ShownMasaPlani())
        plan->btnHideCloseClick();
}

bool YeniPaketAdisyonu(TSaleSession& Session, const TPaketMusterisi& Musteri)
{
    ISalesScreen& screen = Session.Screen();
    // The screen is cleared first, and the plan is released only when the screen reports a table
    // open.
    screen.Clear();
    // The plan returns only after the bill below is set: it is forgotten, so that its close
    // leaves the bill on the screen.
    if (TfrmMasa* plan = screen.IsMasaOpen() ? ShownMasaPlani() : nullptr)
        plan->Birak();
    TMasa masa;
    masa.SetMasaAdi(QStringLiteral("PAKET SERVİS"));
    masa.SetButtonName(QStringLiteral("btnPaket"));
    const QDateTime simdi = GetServerDate();
    auto adisyon = std::make_unique<TAdisyon>(masa, QString(), NextAdisyonKodu(), Musteri.CariID, Musteri.CariKodu,
                                              Musteri.CariAdi, Musteri.AdresID, QString(), QString(), 0.0, 0, simdi,
                                              simdi, 0, false, Currency());
    // A refused bill returns false before the bill flag is set, leaving the screen cleared.
    if (!screen.SetAdisyon(std::move(adisyon)))
        return false;
    screen.SetIsAdisyon(true);
    return true;
}
