/*
 * Builds the till's payment keys and the payment-type editor and labels them from the types
 * ReadKrediTipi returns. Each press goes to PaymentRoutine with the type number held in the key's
 * "Tag" property. CreateKeys must run first: it stores the panels the other methods use and binds
 * Session by reference into every handler, so the session must outlive the keys. The payment
 * menu's amount is fixed in m_krediMenuTutari when the menu key opens the menu and is cleared once
 * a payment has taken it. Administrators open the editor from a key's pop-up, and its OK writes
 * the type and relabels every key.
 */
#include "sales/forms/payment/TillPaymentKeys.h"
#include "sales/forms/keypad/FormKeys.h"

#include "sales/forms/payment/HesapPanel.h"
#include "sales/forms/payment/KrediAtamaPanel.h"
#include "sales/forms/payment/KrediPanel.h"
#include "sales/forms/seams/ItemEntry.h"
#include "sales/forms/seams/LineEdits.h"
#include "sales/forms/widgets/WrapButton.h"
#include "sales/model/payment/KrediTipi.h"
#include "sales/model/payment/PaymentData.h"
#include "sales/model/payment/PaymentRules.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/session/SaleSession.h"

#include "core/data/untIniSettings.h"
#include "core/data/untKasiyer.h"
#include "core/data/untSystemHelpers.h"
#include "core/dialogs/untMessage.h"
#include "core/widgets/LongPress.h"
#include "platform/db/Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Types 1 to 20 are read and type n is shown on menu key n, so this must not exceed
// KrediPanel::KeyCount.
constexpr int KrediTipSayisi = 20;
// Types from this number up count as menu types: when none of them is defined, the menu key pays
// with type 1 at once instead of opening the menu.
constexpr int IlkMenuTipi = 4;
// The [SETTINGS] KASATIP value for which the editor shows the Pavo payment-id field.
constexpr int KasaPavo = 5;
// Point size used when the entered menu font size is not a number.
constexpr int VarsayilanMenuFontu = 8;

// A key's payment type; 0, also when the property was never set, means the key carries none and a
// press pays nothing.
int Tag(const QPushButton* Key) { return Key->property("Tag").toInt(); }
void SetTag(QPushButton* Key, int Value) { Key->setProperty("Tag", Value); }

// A currency type found in the list shows its code and its rate to two decimals; an unknown
// currency, or no currency, falls back to the type's name.
QString KrediCaption(const TKrediTipi& Tip, const TDovizList& Dovizler)
{
    if (!Tip.Doviz.isEmpty()) {
        if (const TDoviz* doviz = Dovizler.FindDoviz(Tip.Doviz))
            return doviz->DovizKodu() + "-" + doviz->DovizKuru().display(2);
    }
    return Tip.Adi;
}

}  // namespace

TillPaymentKeys::TillPaymentKeys(IItemEntry& Entry, ILineEdits& LineEdits, ITableBill& TableBill, IFisStore& Store,
                                 IPaymentDevices& Devices, IModeEntry& ModeEntry)
    : m_entry(Entry)
    , m_lineEdits(LineEdits)
    , m_devices(Devices)
    , m_routine(Entry, LineEdits, TableBill, Store, Devices, ModeEntry)
{
}

// A key press runs as the framework runs an event: a database error is shown, the till goes on.
void TillPaymentKeys::Prepare(TSaleSession& Session, QPushButton* Key, const std::function<void()>& Handler)
{
    // The pop-up opens on a right click and, through OpenContextMenuOnLongPress, on a long press.
    // Qt emits this signal only for keys with Qt::CustomContextMenu, and the key is the context,
    // so the connection ends with the key.
    QObject::connect(Key, &QWidget::customContextMenuRequested, Key,
                     [this, &Session, Key](const QPoint& At) { ShowPopup(Session, Key, At); });
    OpenContextMenuOnLongPress(Key);
    // Handler is copied into the lambda, so the caller's std::function may go out of scope.
    QObject::connect(Key, &QPushButton::clicked, Key, [Handler] { RunGuarded(Handler); });
}

TPaymentKeyWidgets TillPaymentKeys::CreateKeys(TSaleSession& Session, KrediPanel& Menu)
{
    // Held in QPointers, which become null once the widget is destroyed; LoadKrediButtons and
    // OwnKey check for that.
    m_menu = &Menu;
    m_keys = new HesapPanel;
    Prepare(Session, m_keys->KrediMenuKey(), [this, &Session] { btnKrediMenuClick(Session); });
    // The column's type keys and the menu's keys share btnKredi1Click; which type a press pays
    // comes only from the key's Tag.
    for (int i = 1; i <= HesapPanel::KrediKeyCount; ++i) {
        QPushButton* key = m_keys->KrediKey(i);
        Prepare(Session, key, [this, &Session, key] { btnKredi1Click(Session, key); });
    }
    Prepare(Session, m_keys->NakitKey(), [this, &Session] { OdemeAl(Session, 0); });
    Prepare(Session, m_keys->AdisyonKaydetKey(), [this, &Session] { btnAdisyonKaydetClick(Session); });

    // Type names are the shop's own and may be long: they wrap at word boundaries.
    m_adisyonKaydet = new WrapButton(QStringLiteral("KAYDET"), nullptr);
    m_adisyonKaydet->setObjectName("btnAdisyonKaydetSimple");
    m_adisyonKaydet->setFocusPolicy(Qt::NoFocus);
    m_adisyonKaydet->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    m_adisyonKaydet->setContextMenuPolicy(Qt::CustomContextMenu);
    // Unlike the column's save key, which first takes the subtotal and then presses the cash key,
    // this one pays cash straight away.
    Prepare(Session, m_adisyonKaydet, [this, &Session] { OdemeAl(Session, 0); });

    for (int n = 1; n <= KrediPanel::KeyCount; ++n) {
        QPushButton* key = Menu.Key(n);
        Prepare(Session, key, [this, &Session, key] { btnKredi1Click(Session, key); });
    }

    // Parented to the menu's window, over which KrediTuuAtama1Click later places it.
    m_editor = new KrediAtamaPanel(Menu.window());
    QObject::connect(m_editor, &KrediAtamaPanel::krediOk, m_editor, [this, &Session] { btnKrediOkClick(Session); });
    QObject::connect(m_editor, &KrediAtamaPanel::krediCancel, m_editor,
                     [this, &Session] { btnKrediCancelClick(Session); });
    QObject::connect(m_editor->btnPavoOdemeId, &QPushButton::clicked, m_editor,
                     [this, &Session] { btnPavoOdemeIdClick(Session); });
    return {m_keys, m_adisyonKaydet};
}

// Searches the column's keys, then the menu's keys, then the simple save key; the first key with a
// matching object name wins.
QPushButton* TillPaymentKeys::OwnKey(const QString& Name) const
{
    QList<QPushButton*> keys;
    if (m_keys) {
        keys << m_keys->KrediMenuKey() << m_keys->NakitKey() << m_keys->AdisyonKaydetKey();
        for (int i = 1; i <= HesapPanel::KrediKeyCount; ++i)
            keys << m_keys->KrediKey(i);
    }
    if (m_menu) {
        for (int n = 1; n <= KrediPanel::KeyCount; ++n)
            keys << m_menu->Key(n);
    }
    if (m_adisyonKaydet)
        keys << m_adisyonKaydet;
    for (QPushButton* key : keys) {
        if (key->objectName() == Name)
            return key;
    }
    return nullptr;
}

void TillPaymentKeys::LoadKrediButtons(TSaleSession& Session)
{
    // Nothing to label before CreateKeys has run or after its panels are gone.
    if (!m_keys || !m_menu)
        return;
    NormalizeTestBankasi();
    // Every key is reset to its default caption and Tag 0 first, so a type that was removed leaves
    // no stale label or type behind.
    for (int i = 1; i <= HesapPanel::KrediKeyCount; ++i) {
        QPushButton* key = m_keys->KrediKey(i);
        key->setText(QStringLiteral("KREDİ %1").arg(i));
        SetTag(key, 0);
    }
    for (int i = 1; i <= KrediPanel::KeyCount; ++i) {
        QPushButton* key = m_menu->Key(i);
        key->setText(QStringLiteral(" "));
        SetTag(key, 0);
    }
    // Menu key n always shows type n. The type may also go to the key ButtonName names: a key of
    // this part if one matches, else the screen is asked, and if the screen takes it no column key
    // does. Without a name, or when neither finds the key, types up to KrediKeyCount fall back to
    // column key n. For example, type 2 named after an unknown key lands on column key 2, while a
    // type beyond KrediKeyCount with no name shows only on the menu.
    for (int n = 1; n <= KrediTipSayisi; ++n) {
        const TKrediTipi tip = ReadKrediTipi(n);
        if (!tip.Tanimli())
            continue;
        const QString caption = KrediCaption(tip, Session.DovizList);
        QPushButton* menuKey = m_menu->Key(n);
        menuKey->setText(caption);
        SetTag(menuKey, n);
        // The key the settings name: one of these, or a further key of the screen.
        QPushButton* key = tip.ButtonName.isEmpty() ? nullptr : OwnKey(tip.ButtonName);
        if (!key && !tip.ButtonName.isEmpty() && Session.Screen().ShowKrediOnKey(tip.ButtonName, caption, n))
            continue;
        if (!key && n <= HesapPanel::KrediKeyCount)
            key = m_keys->KrediKey(n);
        if (key) {
            key->setText(caption);
            SetTag(key, n);
        }
    }
}

// Cash is type 0; the menu's amount is passed only while the menu is up.
void TillPaymentKeys::OdemeAl(TSaleSession& Session, int KrediNo) { m_routine.OdemeAl(Session, KrediNo, MenuTutari()); }

// The menu's amount is the payment's the menu takes: once the menu is left (ENTER paid with it, or
// İPTAL), the next key pays what is typed or what is due.
Currency TillPaymentKeys::MenuTutari() const
{
    // Any non-zero value of the menu mode counts as the menu being up.
    return m_entry.Mode(TKeypadMode::IsKrediMenu) != 0 ? m_krediMenuTutari : Currency();
}

void TillPaymentKeys::FillDovizTipleri(TSaleSession& /*Session*/, const std::vector<TDoviz>& Dovizler)
{
    if (m_editor)
        m_editor->SetDovizTipleri(Dovizler);
}

void TillPaymentKeys::KrediLimitYaz(TSaleSession& Session)
{
    ISalesScreen& screen = Session.Screen();
    // Cleared first, so a receipt without a customer shows nothing rather than the previous
    // customer's limit.
    screen.SetCariInfo(QString());
    if (!Session.Fis || Session.Fis->MusteriKodu().isEmpty())
        return;
    const TCariKredi cari = ReadCariKredi(Session.Fis->MusteriKodu());
    screen.SetCariInfo(KrediLimitYazi(cari.KrediLimiti, cari.Bakiye));
}

bool TillPaymentKeys::RefuseInOrderEntry(TSaleSession& Session)
{
    // True, after telling the cashier, only while the keypad is in table-bill mode; the caller
    // then does nothing.
    if (m_entry.Mode(TKeypadMode::IsAdisyon) == 0)
        return false;
    ISalesScreen& screen = Session.Screen();
    screen.ShowMyMessage(QStringLiteral(" ADİSYON  SIRASINDA "), QStringLiteral("   ÖDEME ALINAMAZ   "));
    Buzzer();
    screen.ShowLastMessage();
    return true;
}

void TillPaymentKeys::btnKredi1Click(TSaleSession& Session, QPushButton* Key)
{
    if (RefuseInOrderEntry(Session))
        return;
    // A payment needs a receipt with rows, or the collection or payment mode; Session.Fis must
    // exist here because it is dereferenced unchecked.
    const bool belge = !Session.Fis->Rows().isEmpty() || m_entry.Mode(TKeypadMode::IsTahsilat) != 0
        || m_entry.Mode(TKeypadMode::IsOdeme) != 0;
    if (!belge || Tag(Key) == 0)
        return;
    // Read before the menu is hidden, because MenuTutari returns zero once the menu mode is off.
    const Currency menuTutari = MenuTutari();
    if (!m_menu->isHidden()) {
        m_menu->hide();
        Session.Screen().SetKeypadMode(TKeypadMode::IsKrediMenu, false);
    }
    m_routine.OdemeAl(Session, Tag(Key), menuTutari);
    Key->clearFocus();
    // Cleared after paying, so the next time the menu opens it fixes a fresh amount.
    m_krediMenuTutari = Currency();
}

void TillPaymentKeys::btnKrediMenuClick(TSaleSession& Session)
{
    if (RefuseInOrderEntry(Session))
        return;
    // The amount is fixed when the menu opens; a menu left by İPTAL or ENTER takes the next
    // receipt's amount, not the one it showed before.
    if (m_entry.Mode(TKeypadMode::IsKrediMenu) == 0)
        m_krediMenuTutari = Currency();
    // Only a receipt with rows gets an amount: the figure typed in Barkod when it is non-zero,
    // else the subtotal. For example, "50" typed on a subtotal of 120 fixes 50, while a Barkod
    // that reads as zero fixes 120.
    if (!Session.Fis->Rows().isEmpty() && m_krediMenuTutari.isZero()) {
        const Currency girilen = Currency::fromString(Session.Barkod);
        m_krediMenuTutari = girilen.isZero() ? Session.Fis->AraToplam() : girilen;
    }
    m_entry.SetKrediMenuTutari(m_krediMenuTutari);
    // The typed figure is consumed here so the next key does not read it again.
    Session.Barkod.clear();
    m_menu->ShowFirstPage();
    // The menu opens only if some type from IlkMenuTipi up is defined. Otherwise type 1, if
    // defined, pays at once with the fixed amount; with neither defined, nothing is paid.
    for (int n = IlkMenuTipi; n <= KrediTipSayisi; ++n) {
        if (ReadKrediTipi(n).Tanimli()) {
            m_menu->show();
            m_menu->raise();
            Session.Screen().SetKeypadMode(TKeypadMode::IsKrediMenu, true);
            return;
        }
    }
    if (ReadKrediTipi(1).Tanimli()) {
        m_routine.OdemeAl(Session, 1, m_krediMenuTutari);
        m_krediMenuTutari = Currency();
    }
}

void TillPaymentKeys::btnAdisyonKaydetClick(TSaleSession& Session)
{
    m_lineEdits.btnAraToplamClick(Session);
    m_keys->NakitKey()->click();
}

void TillPaymentKeys::ShowPopup(TSaleSession& Session, QPushButton* Key, const QPoint& At)
{
    // Only cashiers whose Yetki is "A" get the pop-up.
    if (AktifKasiyer.Yetki != QLatin1String("A"))
        return;
    // A local menu run modally by exec and destroyed on return; its actions use Key as context.
    QMenu popKredi(Key);
    popKredi.setObjectName("popKredi");
    QObject::connect(popKredi.addAction(QStringLiteral("Kredi Tuşu Atama")), &QAction::triggered, Key,
                     [this, &Session, Key] { KrediTuuAtama1Click(Session, Key); });
    QObject::connect(popKredi.addAction(QStringLiteral("Kredi Menüsü Font Ayarı")), &QAction::triggered, Key,
                     [this, &Session] { K2Click(Session); });
    popKredi.exec(Key->mapToGlobal(At));
}

void TillPaymentKeys::KrediTuuAtama1Click(TSaleSession& Session, QPushButton* Key)
{
    Session.Screen().SetSatisEnabled(false);
    // A key with a positive HelpContext has a type number of its own. It is remembered, so OK
    // binds the type to it by object name, and that number is the one edited while the key has no
    // Tag yet.
    const int helpContext = Key->property("HelpContext").toInt();
    m_bindButton = helpContext > 0 ? Key : nullptr;
    const int no = Tag(Key) > 0 ? Tag(Key) : helpContext;
    TKrediTipi tip = ReadKrediTipi(no);
    // The editor starts from the key's current caption rather than the stored name.
    tip.Adi = Key->text();
    m_editor->Load(tip);
    m_editor->SetPavoVisible(ReadIniValue("SETTINGS", "KASATIP").trimmed().toInt() == KasaPavo);
    m_editor->adjustSize();
    const QWidget* over = m_editor->parentWidget();
    // Centred horizontally over the parent and placed a third of the way down.
    m_editor->move((over->width() - m_editor->width()) / 2, (over->height() - m_editor->height()) / 3);
    m_editor->show();
    m_editor->raise();
    // The name field takes focus only for a type without a currency.
    if (tip.Doviz.isEmpty()) {
        m_editor->edtKrediAdi->setFocus();
        m_editor->edtKrediAdi->selectAll();
    }
}

void TillPaymentKeys::btnKrediOkClick(TSaleSession& Session)
{
    ISalesScreen& screen = Session.Screen();
    QWidget* form = m_editor->parentWidget();
    // Sales are re-enabled before the checks, so a refused OK leaves the editor open on a usable
    // form.
    screen.SetSatisEnabled(true);
    // A POS type must name a bank; index 0 of the list counts as none chosen.
    if (m_editor->chkPos->isChecked() && m_editor->cbxBkmNo->currentIndex() < 1) {
        QMessageBox::information(form, QStringLiteral("Zentoria"),
                                 QStringLiteral("Lütfen Banka(BKM) Bilgisini Seçiniz.!"));
        return;
    }
    // The Puvenix user and password are asked for and written one at a time. Cancelling either
    // dialog ends the OK with the editor still open, and a user name already given stays written.
    if (m_editor->chkPuvenix->isChecked()) {
        bool ok = false;
        const QString kullanici = QInputDialog::getText(
            form, QStringLiteral("Tolvex"), QStringLiteral("Lütfen Puvenix Kullanıcı Adını yada Numarasını Giriniz"),
            QLineEdit::Normal, ReadIniValue("PUVENIX", "KULLANICIADI"), &ok);
        if (!ok)
            return;
        WriteIniValue("PUVENIX", "KULLANICIADI", kullanici);
        const QString sifre
            = QInputDialog::getText(form, QStringLiteral("Tolvex"), QStringLiteral("Lütfen Puvenix Şifresini Giriniz"),
                                    QLineEdit::Normal, ReadIniValue("PUVENIX", "SIFRE"), &ok);
        if (!ok)
            return;
        WriteIniValue("PUVENIX", "SIFRE", sifre);
    }
    TKrediTipi tip = m_editor->Read();
    // Type number 0 writes nothing; the keys are still relabelled and the editor closed.
    if (tip.No != 0) {
        if (m_bindButton)
            tip.ButtonName = m_bindButton->objectName();
        // The binding is dropped after this OK whether or not a type was written.
        m_bindButton = nullptr;
        if (!WriteKrediTipi(tip))
            screen.ShowErrorAlert(QStringLiteral("Program.ini yazılamadı."));
    }
    // Relabels from the stored types so a changed caption or binding shows at once.
    LoadKrediButtons(Session);
    m_editor->hide();
}

void TillPaymentKeys::btnKrediCancelClick(TSaleSession& Session)
{
    // Dropped so the next editor opened from an unbound key does not bind to this key.
    m_bindButton = nullptr;
    Session.Screen().SetSatisEnabled(true);
    m_editor->hide();
}

// The mediator the terminal lists for this type goes into the editor; none leaves the field.
void TillPaymentKeys::btnPavoOdemeIdClick(TSaleSession& Session)
{
    // Only a positive id replaces the field's value.
    if (const int id = m_devices.ShowPavoMediators(Session); id > 0)
        m_editor->edtPavoOdemeId->setValue(id);
}

void TillPaymentKeys::K2Click(TSaleSession& /*Session*/)
{
    // The dialog offers the first menu key's current point size.
    const QPushButton* first = m_menu->Key(1);
    bool ok = false;
    const QString size = QInputDialog::getText(m_menu->window(), QStringLiteral("Zentoria"),
                                               QStringLiteral("Lütfen Font Büyüklüğünü Giriniz"), QLineEdit::Normal,
                                               QString::number(first->font().pointSize()), &ok);
    if (!ok)
        return;
    bool number = false;
    // A size that is not a number styles every menu key at VarsayilanMenuFontu, while the text as
    // entered is still written to KREDIMENU FONT_SIZE.
    const int points = size.trimmed().toInt(&number);
    for (int i = 1; i <= KrediPanel::KeyCount; ++i)
        m_menu->Key(i)->setStyleSheet(QStringLiteral("font-size: %1pt;").arg(number ? points : VarsayilanMenuFontu));
    WriteProgramIniValue("KREDIMENU", "FONT_SIZE", size);
}
