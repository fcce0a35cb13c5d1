#include "sales/forms/payment/TillPaymentKeys.h"
#include "sales/forms/keypad/FormKeys.h"

#include "ui_untMain.h"

#include "sales/forms/payment/KrediAtamaPanel.h"
#include "sales/forms/payment/SessionForm.h"
#include "sales/forms/seams/ItemEntry.h"
#include "sales/forms/seams/LineEdits.h"
#include "sales/forms/widgets/WrapButton.h"
#include "sales/model/payment/KrediTipi.h"
#include "sales/model/payment/PaymentData.h"
#include "sales/model/payment/PaymentRules.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/data/untSystemHelpers.h"
#include "core/dialogs/untMessage.h"
#include "core/widgets/LongPress.h"
#include "platform/db/Database.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

namespace {

constexpr int KrediTusSayisi = 3;
constexpr int MenuTusSayisi = 20;
constexpr int MenuSayfaTusu = 5;
constexpr int KrediTipSayisi = 20;
constexpr int IlkMenuTipi = 4;
constexpr int KasaPavo = 5;
constexpr int VarsayilanMenuFontu = 8;

int Tag(const QPushButton* Key) { return Key->property("Tag").toInt(); }
void SetTag(QPushButton* Key, int Value) { Key->setProperty("Tag", Value); }

QString KrediCaption(const TKrediTipi& Tip, const TDovizList& Dovizler)
{
    if (!Tip.Doviz.isEmpty()) {
        if (const TDoviz* doviz = Dovizler.FindDoviz(Tip.Doviz))
            return doviz->DovizKodu() + "-" + doviz->DovizKuru().display(2);
    }
    return Tip.Adi;
}

// Keeps the payment-type menu over the shortcut pages, which it replaces while it is open.
class CoverGeometry : public QObject {
public:
    CoverGeometry(QWidget* Cover, QWidget* Covered)
        : QObject(Covered)
        , m_cover(Cover)
    {
        m_cover->setGeometry(Covered->geometry());
    }

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override
    {
        if (Event->type() == QEvent::Resize || Event->type() == QEvent::Move)
            m_cover->setGeometry(static_cast<QWidget*>(Watched)->geometry());
        return false;
    }

private:
    QWidget* m_cover;
};

}  // namespace

TillPaymentKeys::TillPaymentKeys(IItemEntry& Entry, ILineEdits& LineEdits, ITableBill& TableBill, IFisStore& Store,
                                 IPaymentDevices& Devices)
    : m_entry(Entry)
    , m_lineEdits(LineEdits)
    , m_devices(Devices)
    , m_routine(Entry, LineEdits, TableBill, Store, Devices)
{
}

QPushButton* TillPaymentKeys::NewKey(TfrmMain& Form, QWidget* Parent, const QString& Name, const QString& Caption)
{
    // Type names are the shop's own and may be long: they wrap at word boundaries.
    auto* key = new WrapButton(Caption, Parent);
    key->setObjectName(Name);
    key->setFocusPolicy(Qt::NoFocus);
    key->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    key->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(key, &QWidget::customContextMenuRequested, key,
                     [this, &Form, key](const QPoint& At) { ShowPopup(Form, key, At); });
    OpenContextMenuOnLongPress(key);
    return key;
}

// A key press runs as the framework runs an event: a database error is shown, the till goes on.
void TillPaymentKeys::OnPress(TfrmMain& /*Form*/, QPushButton* Key, const std::function<void()>& Handler)
{
    QObject::connect(Key, &QPushButton::clicked, Key, [Handler] { RunGuarded(Handler); });
}

void TillPaymentKeys::Install(TfrmMain& Form)
{
    if (auto* editor = Form.findChild<KrediAtamaPanel*>()) {
        m_editor = editor;
        return;
    }
    auto* odeme = new QFrame(Form.ui->pnlButtons);
    odeme->setObjectName("pnlHesap");
    auto* column = new QVBoxLayout(odeme);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    QPushButton* menu = NewKey(Form, odeme, "btnKrediMenu", QStringLiteral("KREDİLER"));
    OnPress(Form, menu, [this, &Form] { btnKrediMenuClick(Form); });
    column->addWidget(menu);
    for (int i = 1; i <= KrediTusSayisi; ++i) {
        QPushButton* key = NewKey(Form, odeme, QStringLiteral("btnKredi%1").arg(i), QString());
        OnPress(Form, key, [this, &Form, key] { btnKredi1Click(Form, key); });
        column->addWidget(key);
    }
    QPushButton* nakit = NewKey(Form, odeme, "btnNakit", QStringLiteral("NAKİT"));
    OnPress(Form, nakit, [this, &Form] { OdemeAl(Form, 0); });
    column->addWidget(nakit, 2);
    QPushButton* kaydet = NewKey(Form, odeme, "btnAdisyonKaydet", QStringLiteral("KAYDET"));
    OnPress(Form, kaydet, [this, &Form] { btnAdisyonKaydetClick(Form); });
    column->addWidget(kaydet);
    auto* buttons = qobject_cast<QBoxLayout*>(Form.ui->pnlButtons->layout());
    buttons->insertWidget(buttons->indexOf(Form.ui->pnlKredi), odeme, 2);

    QPushButton* kaydetSimple = NewKey(Form, Form.ui->pnlAdisyon, "btnAdisyonKaydetSimple", QStringLiteral("KAYDET"));
    OnPress(Form, kaydetSimple, [this, &Form] { OdemeAl(Form, 0); });
    Form.ui->pnlAdisyon->layout()->addWidget(kaydetSimple);

    Form.ui->layButtons->removeWidget(Form.ui->pnlKredi);
    Form.ui->pnlKredi->setParent(Form.ui->pgShortCuts->parentWidget());
    Form.ui->pnlKredi->hide();
    Form.ui->pgShortCuts->installEventFilter(new CoverGeometry(Form.ui->pnlKredi, Form.ui->pgShortCuts));
    auto* pages = new QTabWidget(Form.ui->pnlKredi);
    pages->setObjectName("pgKredi");
    for (int page = 0; page < MenuTusSayisi / MenuSayfaTusu; ++page) {
        auto* sheet = new QWidget(pages);
        auto* keys = new QHBoxLayout(sheet);
        keys->setContentsMargins(0, 0, 0, 0);
        for (int i = 1; i <= MenuSayfaTusu; ++i) {
            const int n = page * MenuSayfaTusu + i;
            QPushButton* key = NewKey(Form, sheet, QStringLiteral("btnMenuKredi%1").arg(n), QString());
            OnPress(Form, key, [this, &Form, key] { btnKredi1Click(Form, key); });
            keys->addWidget(key, 1);
        }
        pages->addTab(sheet, QStringLiteral("MENÜ - %1").arg(page + 1));
    }
    auto* menuLayout = new QVBoxLayout(Form.ui->pnlKredi);
    menuLayout->setContentsMargins(0, 0, 0, 0);
    menuLayout->addWidget(pages);

    m_editor = new KrediAtamaPanel(&Form);
    QObject::connect(m_editor, &KrediAtamaPanel::krediOk, m_editor, [this, &Form] { btnKrediOkClick(Form); });
    QObject::connect(m_editor, &KrediAtamaPanel::krediCancel, m_editor, [this, &Form] { btnKrediCancelClick(Form); });
    QObject::connect(m_editor->btnPavoOdemeId, &QPushButton::clicked, m_editor,
                     [this, &Form] { btnPavoOdemeIdClick(Form); });
}

void TillPaymentKeys::LoadKrediButtons(TSaleSession& Session) { LoadKrediButtons(SessionForm(Session)); }

void TillPaymentKeys::LoadKrediButtons(TfrmMain& Form)
{
    Install(Form);
    NormalizeTestBankasi();
    for (int i = 1; i <= KrediTusSayisi; ++i) {
        auto* key = Form.findChild<QPushButton*>(QStringLiteral("btnKredi%1").arg(i));
        key->setText(QStringLiteral("KREDİ %1").arg(i));
        SetTag(key, 0);
    }
    for (int i = 1; i <= MenuTusSayisi; ++i) {
        auto* key = Form.findChild<QPushButton*>(QStringLiteral("btnMenuKredi%1").arg(i));
        key->setText(QStringLiteral(" "));
        SetTag(key, 0);
    }
    for (int n = 1; n <= KrediTipSayisi; ++n) {
        const TKrediTipi tip = ReadKrediTipi(n);
        if (!tip.Tanimli())
            continue;
        const QString caption = KrediCaption(tip, Form.Session().DovizList);
        auto* menuKey = Form.findChild<QPushButton*>(QStringLiteral("btnMenuKredi%1").arg(n));
        menuKey->setText(caption);
        SetTag(menuKey, n);
        QPushButton* key = tip.ButtonName.isEmpty() ? nullptr : Form.findChild<QPushButton*>(tip.ButtonName);
        if (!key && n <= KrediTusSayisi)
            key = Form.findChild<QPushButton*>(QStringLiteral("btnKredi%1").arg(n));
        if (key) {
            key->setText(caption);
            SetTag(key, n);
        }
    }
}

void TillPaymentKeys::OdemeAl(TSaleSession& Session, int KrediNo) { OdemeAl(SessionForm(Session), KrediNo); }

void TillPaymentKeys::OdemeAl(TfrmMain& Form, int KrediNo) { m_routine.OdemeAl(Form, KrediNo, m_krediMenuTutari); }

void TillPaymentKeys::FillDovizTipleri(TSaleSession& Session, const std::vector<TDoviz>& Dovizler)
{
    Install(SessionForm(Session));
    m_editor->SetDovizTipleri(Dovizler);
}

void TillPaymentKeys::KrediLimitYaz(TSaleSession& Session)
{
    ISalesScreen& screen = Session.Screen();
    screen.SetCariInfo(QString());
    if (!Session.Fis || Session.Fis->MusteriKodu().isEmpty())
        return;
    const TCariKredi cari = ReadCariKredi(Session.Fis->MusteriKodu());
    screen.SetCariInfo(KrediLimitYazi(cari.KrediLimiti, cari.Bakiye));
}

bool TillPaymentKeys::RefuseInOrderEntry(TfrmMain& Form)
{
    if (m_entry.Mode(TKeypadMode::IsAdisyon) == 0)
        return false;
    Form.ShowMyMessage(QStringLiteral(" ADİSYON  SIRASINDA "), QStringLiteral("   ÖDEME ALINAMAZ   "));
    Buzzer();
    Form.ShowLastMessage();
    return true;
}

void TillPaymentKeys::btnKredi1Click(TfrmMain& Form, QPushButton* Key)
{
    if (RefuseInOrderEntry(Form))
        return;
    const bool belge = !Form.Session().Fis->Rows().isEmpty() || m_entry.Mode(TKeypadMode::IsTahsilat) != 0
        || m_entry.Mode(TKeypadMode::IsOdeme) != 0;
    if (!belge || Tag(Key) == 0)
        return;
    if (!Form.ui->pnlKredi->isHidden()) {
        Form.ui->pnlKredi->hide();
        m_entry.SetMode(Form.Session(), TKeypadMode::IsKrediMenu, 0);
    }
    OdemeAl(Form, Tag(Key));
    Key->clearFocus();
    m_krediMenuTutari = Currency();
}

void TillPaymentKeys::btnKrediMenuClick(TfrmMain& Form)
{
    if (RefuseInOrderEntry(Form))
        return;
    // The amount is fixed when the menu opens; a menu left by İPTAL or ENTER takes the next
    // receipt's amount, not the one it showed before.
    if (m_entry.Mode(TKeypadMode::IsKrediMenu) == 0)
        m_krediMenuTutari = Currency();
    if (!Form.Session().Fis->Rows().isEmpty() && m_krediMenuTutari.isZero()) {
        const Currency girilen = Currency::fromString(Form.Session().Barkod);
        m_krediMenuTutari = girilen.isZero() ? Form.Session().Fis->AraToplam() : girilen;
    }
    m_entry.SetKrediMenuTutari(m_krediMenuTutari);
    Form.Session().Barkod.clear();
    Form.findChild<QTabWidget*>("pgKredi")->setCurrentIndex(0);
    for (int n = IlkMenuTipi; n <= KrediTipSayisi; ++n) {
        if (ReadKrediTipi(n).Tanimli()) {
            Form.ui->pnlKredi->show();
            Form.ui->pnlKredi->raise();
            m_entry.SetMode(Form.Session(), TKeypadMode::IsKrediMenu, 1);
            return;
        }
    }
    if (ReadKrediTipi(1).Tanimli()) {
        OdemeAl(Form, 1);
        m_krediMenuTutari = Currency();
    }
}

void TillPaymentKeys::btnAdisyonKaydetClick(TfrmMain& Form)
{
    m_lineEdits.btnAraToplamClick(Form.Session());
    Form.findChild<QPushButton*>("btnNakit")->click();
}

void TillPaymentKeys::ShowPopup(TfrmMain& Form, QPushButton* Key, const QPoint& At)
{
    if (AktifKasiyer.Yetki != QLatin1String("A"))
        return;
    QMenu popKredi(Key);
    popKredi.setObjectName("popKredi");
    QObject::connect(popKredi.addAction(QStringLiteral("Kredi Tuşu Atama")), &QAction::triggered, Key,
                     [this, &Form, Key] { KrediTuuAtama1Click(Form, Key); });
    QObject::connect(popKredi.addAction(QStringLiteral("Kredi Menüsü Font Ayarı")), &QAction::triggered, Key,
                     [this, &Form] { K2Click(Form); });
    popKredi.exec(Key->mapToGlobal(At));
}

void TillPaymentKeys::KrediTuuAtama1Click(TfrmMain& Form, QPushButton* Key)
{
    Form.ui->pnlMain->setEnabled(false);
    const int helpContext = Key->property("HelpContext").toInt();
    m_bindButton = helpContext > 0 ? Key : nullptr;
    const int no = Tag(Key) > 0 ? Tag(Key) : helpContext;
    TKrediTipi tip = ReadKrediTipi(no);
    tip.Adi = Key->text();
    m_editor->Load(tip);
    m_editor->SetPavoVisible(ReadIniValue("SETTINGS", "KASATIP").trimmed().toInt() == KasaPavo);
    m_editor->adjustSize();
    m_editor->move((Form.width() - m_editor->width()) / 2, (Form.height() - m_editor->height()) / 3);
    m_editor->show();
    m_editor->raise();
    if (tip.Doviz.isEmpty()) {
        m_editor->edtKrediAdi->setFocus();
        m_editor->edtKrediAdi->selectAll();
    }
}

void TillPaymentKeys::btnKrediOkClick(TfrmMain& Form)
{
    Form.ui->pnlMain->setEnabled(true);
    if (m_editor->chkPos->isChecked() && m_editor->cbxBkmNo->currentIndex() < 1) {
        QMessageBox::information(&Form, QStringLiteral("Zentoria"),
                                 QStringLiteral("Lütfen Banka(BKM) Bilgisini Seçiniz.!"));
        return;
    }
    if (m_editor->chkPuvenix->isChecked()) {
        bool ok = false;
        const QString kullanici = QInputDialog::getText(
            &Form, QStringLiteral("Tolvex"), QStringLiteral("Lütfen Puvenix Kullanıcı Adını yada Numarasını Giriniz"),
            QLineEdit::Normal, ReadIniValue("PUVENIX", "KULLANICIADI"), &ok);
        if (!ok)
            return;
        WriteIniValue("PUVENIX", "KULLANICIADI", kullanici);
        const QString sifre
            = QInputDialog::getText(&Form, QStringLiteral("Tolvex"), QStringLiteral("Lütfen Puvenix Şifresini Giriniz"),
                                    QLineEdit::Normal, ReadIniValue("PUVENIX", "SIFRE"), &ok);
        if (!ok)
            return;
        WriteIniValue("PUVENIX", "SIFRE", sifre);
    }
    TKrediTipi tip = m_editor->Read();
    if (tip.No != 0) {
        if (m_bindButton)
            tip.ButtonName = m_bindButton->objectName();
        m_bindButton = nullptr;
        if (!WriteKrediTipi(tip))
            Form.ShowErrorAlert(QStringLiteral("Program.ini yazılamadı."));
    }
    LoadKrediButtons(Form);
    m_editor->hide();
}

void TillPaymentKeys::btnKrediCancelClick(TfrmMain& Form)
{
    m_bindButton = nullptr;
    Form.ui->pnlMain->setEnabled(true);
    m_editor->hide();
}

// The mediator the terminal lists for this type goes into the editor; none leaves the field.
void TillPaymentKeys::btnPavoOdemeIdClick(TfrmMain& Form)
{
    if (const int id = m_devices.ShowPavoMediators(Form.Session()); id > 0)
        m_editor->edtPavoOdemeId->setValue(id);
}

void TillPaymentKeys::K2Click(TfrmMain& Form)
{
    auto* first = Form.findChild<QPushButton*>("btnMenuKredi1");
    bool ok = false;
    const QString size
        = QInputDialog::getText(&Form, QStringLiteral("Zentoria"), QStringLiteral("Lütfen Font Büyüklüğünü Giriniz"),
                                QLineEdit::Normal, QString::number(first->font().pointSize()), &ok);
    if (!ok)
        return;
    bool number = false;
    const int points = size.trimmed().toInt(&number);
    for (int i = 1; i <= MenuTusSayisi; ++i) {
        auto* key = Form.findChild<QPushButton*>(QStringLiteral("btnMenuKredi%1").arg(i));
        key->setStyleSheet(QStringLiteral("font-size: %1pt;").arg(number ? points : VarsayilanMenuFontu));
    }
    WriteProgramIniValue("KREDIMENU", "FONT_SIZE", size);
}
