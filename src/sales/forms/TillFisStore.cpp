#include "sales/forms/TillFisStore.h"

#include "ui_untMain.h"

#include "sales/forms/ItemEntry.h"
#include "sales/forms/ParkedReceipts.h"
#include "sales/forms/SettingsPanel.h"
#include "sales/forms/untMain.h"
#include "sales/model/ReceiptListModel.h"
#include "sales/model/ReceiptStore.h"
#include "sales/model/untFis.h"

#include "core/data/untDoviz.h"
#include "core/data/untKasiyer.h"

#include <QComboBox>

#include <stdexcept>

QString SecilenFisIDs;

namespace {

bool YazarKasaVar(const TfrmMain& Form)
{
    const auto* kasaTipi = qobject_cast<const QComboBox*>(Form.ui->pnlSettings->control("cbxYazarKasaTip"));
    return kasaTipi && kasaTipi->currentIndex() > 0;
}

std::vector<TReceiptStoreLine> ShownLines(const TfrmMain& Form)
{
    std::vector<TReceiptStoreLine> lines;
    for (int i = 0; i < Form.lstSatisModel->ItemCount(); ++i) {
        const TReceiptListItem& item = Form.lstSatisModel->Item(i);
        lines.push_back({item.Caption, item.Row});
    }
    return lines;
}

}  // namespace

int TillFisStore::SaveFis(TfrmMain& Form, int AKrediNo, const QString& AKrediAdi)
{
    if (!Fis)
        return -1;
    TReceiptStoreInput input;
    input.AKrediNo = AKrediNo;
    input.AKrediAdi = AKrediAdi;
    input.IsKasaGiris = m_itemEntry.Mode(TKeypadMode::IsKasaGiris);
    input.IsKasaCikis = m_itemEntry.Mode(TKeypadMode::IsKasaCikis);
    input.IsTahsilat = m_itemEntry.Mode(TKeypadMode::IsTahsilat);
    input.IsOdeme = m_itemEntry.Mode(TKeypadMode::IsOdeme);
    input.Barkod = Form.Barkod;
    input.KasaGirisCikisAciklama = m_itemEntry.KasaGirisCikisAciklama();
    input.SecilenFisIDs = SecilenFisIDs;
    input.YazarKasaVar = YazarKasaVar(Form);
    input.EBelge = EDocumentSettings::FromValues(Form.ui->pnlSettings->values());
    input.ManuelMasa = Form.SettingChecked("chkManuelMasa");
    input.Adisyon = Form.Adisyon();
    input.AktifBekletmeKodu = m_parked.AktifBekletmeKodu();
    input.AskiIndex = Form.AskiIndex;
    input.Lines = ShownLines(Form);
    input.Dovizler = DovizList;
    input.KasiyerKodu = AktifKasiyer.KasiyerNo;
    input.KasiyerAdi = AktifKasiyer.KasiyerAdi;

    ReceiptStore store(*Fis, input, [&Form](TFis&, const QDateTime& Tarih) { return Form.CreateEFaturaXML(Tarih); });
    const TReceiptStoreResult result = store.SaveFis();
    if (result.Stored()) {
        if (store.IsKasaHareketi())
            SecilenFisIDs.clear();
        else if (!input.AktifBekletmeKodu.isEmpty())
            m_parked.ClearAktifBekletmeKodu(Form);
    } else if (!result.Hata.isEmpty()) {
        const std::runtime_error error(result.Mesaj.toStdString());
        Form.ShowErrorAlert(result.Hata, &error);
    }
    return result.FisID;
}
