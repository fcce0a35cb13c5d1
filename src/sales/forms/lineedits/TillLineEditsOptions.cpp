// Options, portions and notes of TillLineEdits: the option panel, the portion dialog, the
// options key of the line pop-up, and the notes and nicknames of the receipt, the table bill and
// a line.

#include "sales/forms/lineedits/TillLineEdits.h"

#include "sales/forms/keypad/FormKeys.h"
#include "sales/forms/lineedits/LinePopup.h"
#include "sales/forms/lineedits/OzellikListDelegate.h"
#include "sales/model/lineedits/LineEditRules.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"

#include "core/data/untAdisyon.h"
#include "core/data/untDataModule.h"
#include "core/data/untIniSettings.h"
#include "core/data/untSystemHelpers.h"
#include "core/data/untTextHelpers.h"
#include "core/dialogs/untAciklama.h"
#include "core/dialogs/untPorsiyon.h"
#include "core/widgets/untTouchStyle.h"
#include "platform/db/DbCall.h"

#include <QColor>
#include <QFont>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

constexpr int BirimFiyatGenisligi = 9;
constexpr int MesajGenisligi = 20;
constexpr int CandidateRole = TLinePopup::AdayRole;

bool ZorunluOzellik() { return ReadIniValue("SETTINGS", "ZORUNLUOZELLIK").trimmed().toInt() != 0; }

QString BirimFiyat(Currency Fiyat)
{
    return QStringLiteral("BİRİM FİYAT") + PadLeftSpace(Fiyat.display(2), BirimFiyatGenisligi);
}

// Options of the general option list are drawn in blue, the product's own in maroon, both
// bold, so the cashier tells them apart at a glance.
const QColor GenelOzellikRengi(0, 0, 255);
const QColor UrunOzellikRengi(128, 0, 0);

void Renklendir(QListWidgetItem& Item, bool Genel)
{
    Item.setForeground(Genel ? GenelOzellikRengi : UrunOzellikRengi);
    QFont font;
    font.setBold(true);
    Item.setFont(font);
}

// What `lblNot` shows: the note and the nickname joined by a minus, or the one that is set.
QString NotMetni(const QString& Aciklama, const QString& Rumuz)
{
    if (!Aciklama.isEmpty() && !Rumuz.isEmpty())
        return Aciklama + "-" + Rumuz;
    return Aciklama.isEmpty() ? Rumuz : Aciklama;
}

}  // namespace

// Option panel -------------------------------------------------------------------------------------

bool TillLineEdits::ShowOzellik(TSaleSession& Session, TSatisRow& Line, bool IsShow, bool IsShowPorsiyon)
{
    db::TDbCall call(dmdPrj->connDB, "SP_STOK_OZELLIK_LIST;1");
    db::TStoredProc& sp = call.set("@BARKOD", Line.Barkod()).set("@SIRALAMATURU", 1).open();
    const bool varmi = !sp.isEmpty();
    if (varmi && IsShow)
        FillOzellikler(Session, Line, sp);
    if (IsShowPorsiyon) {
        ShowPorsiyon(Session, Line);
        // The portion chosen over the option panel sets the price the panel's unit price shows.
        if (m_ozellikSatiri == &Line)
            SetBirimFiyat();
    }
    return varmi;
}

void TillLineEdits::ClearOzellikAdaylari()
{
    m_ozellikSatiri = nullptr;
    if (m_popup)
        m_popup->OzellikListesi()->clear();
    m_ozellikAdaylari.clear();
}

// One item per option, ticked when the line has it already. An online order's options come
// priced with the order, so they are offered at 0 while such an order is on the receipt.
void TillLineEdits::FillOzellikler(TSaleSession& Session, TSatisRow& Line, db::TStoredProc& sp)
{
    ClearOzellikAdaylari();
    QListWidget* list = m_popup->OzellikListesi();
    for (; !sp.eof(); sp.next()) {
        const int id = sp.fieldByName("ID").asInteger();
        const QString aciklama = sp.fieldByName("ACIKLAMA").asString();
        const double fiyat
            = Session.PlatformSiparisID.isEmpty() ? sp.fieldByName("FIYAT").asCurrency().toDouble() : 0.0;
        const bool genel = sp.fieldByName("GENELOZELLIK").asInteger() == 1;
        m_ozellikAdaylari.push_back(std::make_unique<TOzellikRow>(&Line, id, aciklama, fiyat, fiyat, genel));
        auto* item = new QListWidgetItem(aciklama, list);
        item->setData(CandidateRole, QVariant::fromValue<void*>(m_ozellikAdaylari.back().get()));
        item->setData(OzellikListDelegate::FiyatRole, Currency::fromDouble(fiyat).display(2));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        item->setCheckState(Line.FindOzellik(id) ? Qt::Checked : Qt::Unchecked);
        Renklendir(*item, genel);
        if (list->count() > 1 && list->item(1)->text() == QLatin1String("."))
            delete list->takeItem(1);
    }
    m_popup->SetOzellikBaslik(Line.StokAdi());
    m_ozellikSatiri = &Line;
    SetBirimFiyat();
    m_popup->ShowOzellik();
}

void TillLineEdits::SetBirimFiyat()
{
    if (!m_ozellikSatiri)
        return;
    double secilen = 0;
    const QListWidget* list = m_popup->OzellikListesi();
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        if (item->checkState() == Qt::Checked)
            secilen += static_cast<TOzellikRow*>(item->data(CandidateRole).value<void*>())->Fiyat();
    }
    m_popup->SetBirimFiyat(BirimFiyat(OzellikliBirimFiyat(*m_ozellikSatiri, Currency::fromDouble(secilen))));
}

void TillLineEdits::lstOzellikClick(TSaleSession& /*Session*/)
{
    QListWidgetItem* item = m_popup->OzellikListesi()->currentItem();
    if (!item)
        return;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    SetBirimFiyat();
}

void TillLineEdits::btnOzellikOkClick(TSaleSession& Session)
{
    const QListWidget* list = m_popup->OzellikListesi();
    QList<const TOzellikRow*> secilenler;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            secilenler << static_cast<TOzellikRow*>(list->item(i)->data(CandidateRole).value<void*>());
    }
    if (ZorunluOzellik() && secilenler.isEmpty()) {
        Refuse(Session.Screen(), CenterText(QStringLiteral("LÜTFEN ÖZELLİK"), u' ', MesajGenisligi),
               CenterText(QStringLiteral("SEÇİNİZ"), u' ', MesajGenisligi));
        return;
    }
    TSatisRow* line = m_ozellikSatiri;
    m_popup->HideOzellik();
    if (!line || !Session.Fis->Rows().Contains(line))
        return;
    // Options change what the line costs: the subtotal's discount goes as on any line edit.
    ResetAraToplam(*Session.Fis);
    for (TOzellikRow* eski : line->Ozellikler()) {
        Session.Fis->Rows().Remove(eski);
        if (Session.Fis->View())
            Session.Fis->View()->DeleteItemOf(eski);
    }
    line->ClearOzellikler();
    for (const TOzellikRow* aday : secilenler) {
        auto* ozellik = new TOzellikRow(line, aday->OzellikID(), aday->Aciklama(), aday->Fiyat(),
                                        aday->Fiyat() * line->Miktar().toDouble(), aday->IsGenel());
        line->AddOzellik(ozellik);
        Session.Fis->AddRow(ozellik);
    }
    SetSatirMiktari(*line, line->Miktar());
    SatirDegisti(Session, *line);
}

void TillLineEdits::btnOzellikCloseClick(TSaleSession& Session)
{
    TSatisRow* line = m_ozellikSatiri;
    const bool live = line && Session.Fis->Rows().Contains(line);
    if (ZorunluOzellik() && live && line->Ozellikler().isEmpty()) {
        Refuse(Session.Screen(), CenterText(QStringLiteral("LÜTFEN ÖZELLİK"), u' ', MesajGenisligi),
               CenterText(QStringLiteral("SEÇİNİZ"), u' ', MesajGenisligi));
        return;
    }
    if (live && line->IndirimRow()->Tutar().isZero()) {
        Session.Fis->UrunPromosyonKontrol(line);
        Session.Screen().RefreshList();
    }
    m_popup->HideOzellik();
}

// A line with portions takes the chosen portion; a portion of its own price prices the line.
void TillLineEdits::ShowPorsiyon(TSaleSession& Session, TSatisRow& Line)
{
    db::TDbCall call(dmdPrj->connDB, "SP_STOK_PORSIYON_LIST;1");
    if (call.set("@BARKOD", Line.Barkod()).open().isEmpty())
        return;
    TfrmPorsiyon dialog(Line.Barkod(), Session.Screen().Form());
    // Closed without a choice, the line keeps the portion it has (a portion shortcut's).
    if (dialog.exec() != QDialog::Accepted)
        return;
    Line.SetPorsiyonFiyati(dialog.PorsiyonFiyati);
    if (dialog.PorsiyonFiyati > Currency())
        Line.SetFiyat(dialog.PorsiyonFiyati);
    Line.SetPorsiyon(dialog.Porsiyon);
    SetSatirMiktari(Line, Line.Miktar());
    CanliKopya(Session);
    Session.Screen().RefreshList();
}

void TillLineEdits::btnOzelliklerClick(TSaleSession& Session)
{
    if (SiparisRed(Session, true))
        return;
    if (OdemeRed(Session, QStringLiteral("ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA DÜZENLEME YAPILAMAZ."),
                 QStringLiteral("\n\nÜRÜNÜ ADİSYONDAN DÜZENLEYİNİZ")))
        return;
    TSatisRow* line = PopupSatiri(Session);
    HidePopup();
    if (line)
        ShowOzellik(Session, *line, true, false);
}

// Notes ------------------------------------------------------------------------------------------

// Asks whether a note or a nickname is meant, then the text; an answer given replaces it.
void TillLineEdits::AskNot(TSaleSession& Session, const QString& Soru, const QString& NotCevabi, QString& Not,
                           QString& Rumuz)
{
    const bool rumuzMu = Session.Screen().ShowMyQuestionDialog(Soru, NotCevabi, QStringLiteral("Rumuz")) == 2;
    TfrmAciklama dialog(rumuzMu ? Rumuz : Not, Session.Screen().Form());
    if (rumuzMu) {
        dialog.setWindowTitle(QStringLiteral("Rumuz Girişi"));
        SetTouchState(dialog.edtAciklama, "rumuz");
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    (rumuzMu ? Rumuz : Not) = dialog.edtAciklama->toPlainText();
}

void TillLineEdits::btnFisNotuClick(TSaleSession& Session)
{
    QString aciklama = Session.Fis->Aciklama();
    QString rumuz = Session.Fis->Rumuz();
    AskNot(Session, QStringLiteral("Fiş Notu mu / Rumuz mu Girmek İstiyor musunuz ?"), QStringLiteral("Fiş Notu"),
           aciklama, rumuz);
    Session.Fis->SetAciklama(aciklama);
    Session.Fis->SetRumuz(rumuz);
    Session.Screen().SetNot(NotMetni(aciklama, rumuz));
}

void TillLineEdits::btnAdisyonFisNotuClick(TSaleSession& Session)
{
    TAdisyon* adisyon = Session.Screen().Adisyon();
    if (!adisyon)
        return;
    QString aciklama = adisyon->Aciklama();
    QString rumuz = adisyon->Rumuz();
    AskNot(Session, QStringLiteral("Adisyon Notu mu / Rumuz mu Girmek İstiyor musunuz ?"),
           QStringLiteral("Adisyon Notu"), aciklama, rumuz);
    adisyon->SetAciklama(aciklama);
    adisyon->SetRumuz(rumuz);
    Session.Screen().SetNot(NotMetni(aciklama, rumuz));
}

void TillLineEdits::btnUrunNotuClick(TSaleSession& Session)
{
    TSatisRow* line = PopupSatiri(Session);
    HidePopup();
    if (line) {
        TfrmAciklama dialog(line->Aciklama(), Session.Screen().Form());
        if (dialog.exec() == QDialog::Accepted) {
            line->SetAciklama(dialog.edtAciklama->toPlainText());
            CanliKopya(Session);
        }
    }
    Session.Screen().RefreshList();
}
