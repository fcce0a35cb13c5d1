/*
 * The weighing dialog opens the scale's serial port from the settings as it is built, passes every
 * batch of bytes the port receives to a scale client, and the client's weight callback rewrites
 * the labels with the weight, its amount at the unit price, and the receipt's total plus that
 * amount. GramajMiktar keeps the last weight read, and the caller reads it after "SAT". done()
 * refuses "SAT" without a weight above zero. Otherwise it detaches the receiver, closes the port
 * and waits before the dialog closes.
 */
#include "sales/forms/keypad/untGramaj.h"

#include "sales/model/scale/ScaleClient.h"

#include "core/data/untIniSettings.h"
#include "core/dialogs/untShowMessage.h"
#include "platform/SerialPort.h"
#include "platform/TimeService.h"

#include <QCoreApplication>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The scale port's buffers, as the sales form opens it.
constexpr int GramajBufferSize = 128;

// A centred label with the given object name, owned by Parent and placed in the field area's
// column.
QLabel* AddLabel(QVBoxLayout& Area, QWidget* Parent, const char* Name)
{
    auto* label = new QLabel(Parent);
    label->setObjectName(QString::fromLatin1(Name));
    label->setAlignment(Qt::AlignCenter);
    Area.addWidget(label);
    return label;
}

// An amount as Currency displays it with 2, followed by " TL".
QString Tl(Currency Value) { return Value.display(2) + QStringLiteral(" TL"); }

}  // namespace

TfrmGramaj::TfrmGramaj(const QString& AStokAdi, Currency ABirimFiyati, Currency ATutar, QWidget* parent)
    : TouchDialog({.caption = QStringLiteral("Gramaj Ekranı"),
                   .ok = QStringLiteral("SAT"),
                   .cancel = QStringLiteral("İPTAL"),
                   .keepInFront = true},
                  parent)
    , m_birimFiyati(ABirimFiyati)
    , m_tutar(ATutar)
{
    setObjectName(QStringLiteral("frmGramaj"));
    lblStokAdi = AddLabel(*fieldArea(), this, "lblStokAdi");
    lblGramaj = AddLabel(*fieldArea(), this, "lblGramaj");
    lblTutar = AddLabel(*fieldArea(), this, "lblTutar");
    lblToplamTutar = AddLabel(*fieldArea(), this, "lblToplamTutar");
    lblStokAdi->setText(AStokAdi + QStringLiteral(" [") + Tl(ABirimFiyati) + QStringLiteral(" ]"));
    lblGramaj->setText(QStringLiteral("0.000 KG"));
    lblTutar->setText(QStringLiteral("0.00 TL"));
    lblToplamTutar->setText(Tl(ATutar));
    // The port opens last, so the labels exist before the first weight callback writes to them.
    OpenTeraziPort();
}

TfrmGramaj::~TfrmGramaj() = default;

void TfrmGramaj::OpenTeraziPort()
{
    // The client holds a reference to the port, so it is dropped before the port is closed or
    // replaced.
    m_scale.reset();
    if (m_port)
        m_port->close();
    const int portNo = ReadIniValue("SETTINGS", "TERAZIPORTNO").trimmed().toInt();
    // A port number of zero, or one that is not a number (toInt gives 0), means no scale: the
    // dialog shows no weight and "SAT" is refused.
    if (portNo <= 0)
        return;
    m_port = NewSerialPort();
    const TSerialResult opened
        = m_port->open(portNo, ReadIniValue("SETTINGS", "TERAZIPORTSETTINGS"), {true, true, GramajBufferSize});
    if (!opened.ok) {
        ShowMessage(QStringLiteral("Terazi Portu Açılamadı.\nHata :") + opened.error, this);
        return;
    }
    const int model = ScaleModelOfName(ReadIniValue("SETTINGS", "TERAZITIPI"));
    // An unknown scale type leaves the port open with no client and no receiver, so no weight ever
    // arrives.
    if (model < 0)
        return;
    m_scale = std::make_unique<TScaleClient>(*m_port, model);
    m_scale->OnWeight([this] { ShowGramaj(); });
    m_scale->OnWriteError(
        [this](const QString& Error) { ShowMessage(QStringLiteral("OutPut Hata : ") + Error, this); });
    // The receiver is set last, so the first bytes find a client whose callbacks are already in
    // place.
    m_port->setReceiver([this](const QByteArray& Bytes) { m_scale->Receive(Bytes); });
}

// The weight, its amount and the receipt's total with it; the CAS PDI shows a weight that is not
// above 0 as 0.
void TfrmGramaj::ShowGramaj()
{
    // The raw weight is kept even when the display is held at zero. With a CAS PDI reading of
    // -0.005, the label shows 0.000 KG but GramajMiktar stays negative and done() refuses the
    // sale.
    GramajMiktar = m_scale->FTeraziMiktar;
    Currency shown = GramajMiktar;
    if (m_scale->Model() == ScaleModelCasPdi && shown <= Currency())
        shown = Currency();
    const QString text = shown.display(3) + QStringLiteral(" KG");
    // A reading that shows the same text as before changes nothing. With a unit price of 100 and
    // 0.250 KG, the amount is 25.00 TL and the total is ATutar plus 25.00.
    if (lblGramaj->text() == text)
        return;
    lblGramaj->setText(text);
    const Currency tutar = m_birimFiyati * GramajMiktar;
    lblTutar->setText(Tl(tutar));
    lblToplamTutar->setText(Tl(tutar + m_tutar));
    // Pending events, the labels' repaint among them, run at once.
    QCoreApplication::processEvents();
}

// "SAT" sells only a weight above zero: with nothing on the scale (or nothing read from it) the
// line would be sold at whatever quantity the sale had before the dialog, a kilogram by default.
void TfrmGramaj::done(int Result)
{
    if (Result == QDialog::Accepted && GramajMiktar <= Currency()) {
        ShowMessage(QStringLiteral("Teraziden ağırlık okunamadı.\nÜrünü teraziye koyup ağırlığın ekrana gelmesini "
                                   "bekleyiniz."),
                    this);
        return;
    }
    if (m_port) {
        // The receiver is cleared before closing, so no byte that arrives during the close reaches
        // the scale client or this dialog.
        m_port->setReceiver({});
        m_port->close();
        TimeService::Delay(PortReleaseMs);
    }
    TouchDialog::done(Result);
}
