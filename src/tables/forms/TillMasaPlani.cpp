#include "tables/forms/TillMasaPlani.h"

#include "tables/forms/untMasa.h"

#include "sales/model/payment/TillPrinter.h"
#include "sales/model/session/SaleSession.h"

#include "core/data/untDataModule.h"
#include "core/dialogs/ReportRunner.h"

#include <utility>

void TillMasaPlani::ShowMasa(TSaleSession& Session, bool IsParcaliTahsilat, const QString& ParcaliTahsilatButtonName)
{
    ISalesScreen& screen = Session.Screen();
    ReportOutput printers(screen.Form());
    TfrmMasa plan({&dmdPrj->connDB, AktifKasiyer, ReadMasaPlanAyarlari(), IsParcaliTahsilat, ParcaliTahsilatButtonName,
                   &printers},
                  screen.Form());
    if (std::exchange(Session.YaziciyaGitmeyenSiparis, false))
        plan.lblInfo->setText(QString::fromUtf8(YaziciyaGitmediBilgisi));
    plan.exec();
    switch (plan.Sonuc()) {
    case TMasaPlanSonucu::Kapat: screen.Clear(); return;
    case TMasaPlanSonucu::Birakildi: return;
    case TMasaPlanSonucu::GizliKapat:
        screen.SetIsAdisyon(false);
        screen.SetAdisyon(nullptr);
        return;
    case TMasaPlanSonucu::Teslim:
        if (std::optional<TMasaSecimi> secim = plan.TakeSecim()) {
            const std::function<void(TSaleSession&)> sonra = std::move(secim->Sonra);
            if (Teslim(screen, std::move(*secim)) && sonra)
                sonra(Session);
        }
        return;
    }
}

// The plan took the table for this cashier already; loading the bill renews that lock, so it
// is refused only when the table was taken from this cashier in between, and then the screen
// holds no bill and its own refusal brings the plan back.
bool TillMasaPlani::Teslim(ISalesScreen& Screen, TMasaSecimi Secim)
{
    Screen.Clear();
    Screen.SetIsAdisyon(Secim.IsAdisyon);
    const QString rumuz = Secim.Adisyon->AdisyonID().isEmpty() ? Secim.Adisyon->Rumuz() : QString();
    if (!Screen.SetAdisyon(std::move(Secim.Adisyon)))
        return false;
    if (!rumuz.isEmpty())
        Screen.SetNot(rumuz);
    if (!Secim.ParcaliTahsilatButtonName.isEmpty())
        Screen.SetParcaliTahsilat(true, Secim.ParcaliTahsilatButtonName);
    return true;
}
