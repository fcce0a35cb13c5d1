// Options, portions and notes of TillLineEdits: the option panel, the portion dialog, the
// options key of the line pop-up, and the notes and nicknames of the receipt, the table bill and
// a line.

#include "sales/forms/lineedits/TillLineEdits.h"

#include "ui_untMain.h"

#include "sales/forms/lineedits/LineEditKeys.h"
#include "sales/forms/lineedits/OzellikListDelegate.h"
#include "sales/forms/untMain.h"
#include "sales/model/receipt/untFis.h"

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
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

constexpr int BirimFiyatGenisligi = 9;
constexpr int MesajGenisligi = 20;
constexpr int CandidateRole = Qt::UserRole;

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

bool TillLineEdits::ShowOzellik(TfrmMain& Form, TSatisRow& Line, bool IsShow, bool IsShowPorsiyon)
{
    db::TDbCall call(dmdPrj->connDB, "SP_STOK_OZELLIK_LIST;1");
    db::TStoredProc& sp = call.set("@BARKOD", Line.Barkod()).set("@SIRALAMATURU", 1).open();
    const bool varmi = !sp.isEmpty();
    if (varmi && IsShow)
        FillOzellikler(Form, Line, sp);
    if (IsShowPorsiyon)
        ShowPorsiyon(Form, Line);
    return varmi;
}

void TillLineEdits::ClearOzellikAdaylari(TfrmMain& Form)
{
    m_ozellikSatiri = nullptr;
    if (m_keys)
        Form.ui->lstOzellik->clear();
    m_ozellikAdaylari.clear();
}

// One item per option, ticked when the line has it already. An online order's options come
// priced with the order, so they are offered at 0 while such an order is on the receipt.
void TillLineEdits::FillOzellikler(TfrmMain& Form, TSatisRow& Line, db::TStoredProc& sp)
{
    ClearOzellikAdaylari(Form);
    QListWidget* list = Form.ui->lstOzellik;
    for (; !sp.eof(); sp.next()) {
        const int id = sp.fieldByName("ID").asInteger();
        const QString aciklama = sp.fieldByName("ACIKLAMA").asString();
        const double fiyat
            = Form.Session().PlatformSiparisID.isEmpty() ? sp.fieldByName("FIYAT").asCurrency().toDouble() : 0.0;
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
    m_keys->lblOzellikBaslik->setText(Line.StokAdi());
    m_ozellikSatiri = &Line;
    SetBirimFiyat(Form);
    QWidget* panel = Form.ui->pnlOzellik;
    const QRect area(Form.ui->lstSatis->mapTo(Form.ui->pnlForm, QPoint(0, 0)), Form.ui->lstSatis->size());
    panel->setGeometry(area.adjusted(area.width() / 10, area.height() / 10, -area.width() / 10, 0));
    panel->raise();
    panel->show();
}

void TillLineEdits::SetBirimFiyat(TfrmMain& Form)
{
    if (!m_ozellikSatiri)
        return;
    double secilen = 0;
    const QListWidget* list = Form.ui->lstOzellik;
    for (int i = 0; i < list->count(); ++i) {
        const QListWidgetItem* item = list->item(i);
        if (item->checkState() == Qt::Checked)
            secilen += static_cast<TOzellikRow*>(item->data(CandidateRole).value<void*>())->Fiyat();
    }
    Form.ui->lblBirimFiyat->setText(BirimFiyat(m_ozellikSatiri->Fiyat() + Currency::fromDouble(secilen)));
}

void TillLineEdits::lstOzellikClick(TfrmMain& Form)
{
    QListWidgetItem* item = Form.ui->lstOzellik->currentItem();
    if (!item)
        return;
    item->setCheckState(item->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
    SetBirimFiyat(Form);
}

void TillLineEdits::btnOzellikOkClick(TfrmMain& Form)
{
    const QListWidget* list = Form.ui->lstOzellik;
    QList<const TOzellikRow*> secilenler;
    for (int i = 0; i < list->count(); ++i) {
        if (list->item(i)->checkState() == Qt::Checked)
            secilenler << static_cast<TOzellikRow*>(list->item(i)->data(CandidateRole).value<void*>());
    }
    if (ZorunluOzellik() && secilenler.isEmpty()) {
        Refuse(Form, CenterText(QStringLiteral("LÜTFEN ÖZELLİK"), u' ', MesajGenisligi),
               CenterText(QStringLiteral("SEÇİNİZ"), u' ', MesajGenisligi));
        return;
    }
    TSatisRow* line = m_ozellikSatiri;
    Form.ui->pnlOzellik->hide();
    if (!line || !Form.Session().Fis->Rows().Contains(line))
        return;
    ::DeleteAraToplamRows(*Form.Session().Fis);
    for (TOzellikRow* eski : line->Ozellikler()) {
        Form.Session().Fis->Rows().Remove(eski);
        if (Form.Session().Fis->View())
            Form.Session().Fis->View()->DeleteItemOf(eski);
    }
    line->ClearOzellikler();
    for (const TOzellikRow* aday : secilenler) {
        auto* ozellik = new TOzellikRow(line, aday->OzellikID(), aday->Aciklama(), aday->Fiyat(),
                                        aday->Fiyat() * line->Miktar().toDouble(), aday->IsGenel());
        line->AddOzellik(ozellik);
        Form.Session().Fis->AddRow(ozellik);
    }
    SetSatirMiktari(*line, line->Miktar());
    Form.Session().Fis->UrunPromosyonKontrol(line);
    Form.RefreshList();
}

void TillLineEdits::btnOzellikCloseClick(TfrmMain& Form)
{
    TSatisRow* line = m_ozellikSatiri;
    const bool live = line && Form.Session().Fis->Rows().Contains(line);
    if (ZorunluOzellik() && live && line->Ozellikler().isEmpty()) {
        Refuse(Form, CenterText(QStringLiteral("LÜTFEN ÖZELLİK"), u' ', MesajGenisligi),
               CenterText(QStringLiteral("SEÇİNİZ"), u' ', MesajGenisligi));
        return;
    }
    if (live && line->IndirimRow()->Tutar().isZero()) {
        Form.Session().Fis->UrunPromosyonKontrol(line);
        Form.RefreshList();
    }
    Form.ui->pnlOzellik->hide();
}

// A line with portions takes the chosen portion; a portion of its own price prices the line.
void TillLineEdits::ShowPorsiyon(TfrmMain& Form, TSatisRow& Line)
{
    db::TDbCall call(dmdPrj->connDB, "SP_STOK_PORSIYON_LIST;1");
    if (call.set("@BARKOD", Line.Barkod()).open().isEmpty())
        return;
    TfrmPorsiyon dialog(Line.Barkod(), &Form);
    // Closed without a choice, the line keeps the portion it has (a portion shortcut's).
    if (dialog.exec() != QDialog::Accepted)
        return;
    Line.SetPorsiyonFiyati(dialog.PorsiyonFiyati);
    if (dialog.PorsiyonFiyati > Currency())
        Line.SetFiyat(dialog.PorsiyonFiyati);
    Line.SetPorsiyon(dialog.Porsiyon);
    SetSatirMiktari(Line, Line.Miktar());
    Form.RefreshList();
}

void TillLineEdits::btnOzelliklerClick(TfrmMain& Form)
{
    if (SiparisRed(Form, true))
        return;
    if (OdemeRed(Form, QStringLiteral("ÖDEME ALINMIŞ.\n\nHESAP SIRASINDA DÜZENLEME YAPILAMAZ."),
                 QStringLiteral("\n\nÜRÜNÜ ADİSYONDAN DÜZENLEYİNİZ")))
        return;
    TSatisRow* line = PopupSatiri(Form);
    Form.ui->pnlPopup->hide();
    if (line)
        ShowOzellik(Form, *line, true, false);
}

// Notes ------------------------------------------------------------------------------------------

// Asks whether a note or a nickname is meant, then the text; an answer given replaces it.
void TillLineEdits::AskNot(TfrmMain& Form, const QString& Soru, const QString& NotCevabi, QString& Not, QString& Rumuz)
{
    const bool rumuzMu = Form.ShowMyQuestionDialog(Soru, NotCevabi, QStringLiteral("Rumuz")) == 2;
    TfrmAciklama dialog(rumuzMu ? Rumuz : Not, &Form);
    if (rumuzMu) {
        dialog.setWindowTitle(QStringLiteral("Rumuz Girişi"));
        SetTouchState(dialog.edtAciklama, "rumuz");
    }
    if (dialog.exec() != QDialog::Accepted)
        return;
    (rumuzMu ? Rumuz : Not) = dialog.edtAciklama->toPlainText();
}

void TillLineEdits::btnFisNotuClick(TfrmMain& Form)
{
    QString aciklama = Form.Session().Fis->Aciklama();
    QString rumuz = Form.Session().Fis->Rumuz();
    AskNot(Form, QStringLiteral("Fiş Notu mu / Rumuz mu Girmek İstiyor musunuz ?"), QStringLiteral("Fiş Notu"),
           aciklama, rumuz);
    Form.Session().Fis->SetAciklama(aciklama);
    Form.Session().Fis->SetRumuz(rumuz);
    Form.ui->lblNot->setText(NotMetni(aciklama, rumuz));
}

void TillLineEdits::btnAdisyonFisNotuClick(TfrmMain& Form)
{
    TAdisyon* adisyon = Form.Adisyon();
    if (!adisyon)
        return;
    QString aciklama = adisyon->Aciklama();
    QString rumuz = adisyon->Rumuz();
    AskNot(Form, QStringLiteral("Adisyon Notu mu / Rumuz mu Girmek İstiyor musunuz ?"), QStringLiteral("Adisyon Notu"),
           aciklama, rumuz);
    adisyon->SetAciklama(aciklama);
    adisyon->SetRumuz(rumuz);
    Form.ui->lblNot->setText(NotMetni(aciklama, rumuz));
}

void TillLineEdits::btnUrunNotuClick(TfrmMain& Form)
{
    TSatisRow* line = PopupSatiri(Form);
    Form.ui->pnlPopup->hide();
    if (line) {
        TfrmAciklama dialog(line->Aciklama(), &Form);
        if (dialog.exec() == QDialog::Accepted)
            line->SetAciklama(dialog.edtAciklama->toPlainText());
    }
    Form.RefreshList();
}
