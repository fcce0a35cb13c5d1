#pragma once
// The weighing dialog ("Gramaj Ekranı") of scales that do not answer a weight request: it opens
// the scale's port itself, shows the weight the scale sends with its amount and the receipt's
// total with it, and gives the weight back on "SAT". The sales form's own port is closed while
// it is open.

#include "core/widgets/TouchDialog.h"

#include "platform/Currency.h"

#include <memory>

class ISerialPort;
class QLabel;
class TScaleClient;

class TfrmGramaj : public TouchDialog {
    Q_OBJECT
public:
    // AStokAdi the product, ABirimFiyati its price per kilogram, ATutar the receipt's total so far.
    TfrmGramaj(const QString& AStokAdi, Currency ABirimFiyati, Currency ATutar, QWidget* parent = nullptr);
    ~TfrmGramaj() override;

    // How long the scale's port is left closed between its two users (the sales form and this
    // dialog), so that the other can open it again.
    static constexpr int PortReleaseMs = 500;

    // The weight read last, kilograms; what "SAT" sells.
    Currency GramajMiktar;

    QLabel* lblStokAdi;
    QLabel* lblGramaj;
    QLabel* lblTutar;
    QLabel* lblToplamTutar;

    // The port closes before the dialog does, and the sales form gets a moment before it opens
    // the port again. "SAT" without a weight above zero is refused and the dialog stays.
    void done(int Result) override;

private:
    void OpenTeraziPort();
    void ShowGramaj();

    Currency m_birimFiyati;
    Currency m_tutar;
    std::unique_ptr<ISerialPort> m_port;
    std::unique_ptr<TScaleClient> m_scale;
};
