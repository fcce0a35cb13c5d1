#include "core/dialogs/untPorsiyon.h"

#include "core/data/untPorsiyonData.h"
#include "core/widgets/ColorButton.h"

#include <algorithm>

namespace {

constexpr int FormClientWidth = 560;
constexpr int FormClientHeight = 420;

QString caption(Currency miktar, Currency fiyat)
{
    if (fiyat > Currency())
        return miktar.toString() + QStringLiteral(" ( ") + fiyat.display(2) + QStringLiteral(" TL ) Porsiyon");
    return miktar.toString() + QStringLiteral(" Porsiyon");
}

}  // namespace

TfrmPorsiyon::TfrmPorsiyon(const QString& Barkod, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Porsiyon"));
    setFixedSize(FormClientWidth, FormClientHeight);

    std::vector<TStokPorsiyonu> porsiyonlar = StokPorsiyonlari(Barkod);
    // A touch till has no close box to fall back on: without a row for the whole portion, the
    // whole portion at the product's own price (what closing the window chooses) gets a button
    // of its own, last.
    const bool hasWhole = std::any_of(porsiyonlar.begin(), porsiyonlar.end(),
                                      [](const TStokPorsiyonu& p) { return p.Miktar == Currency(1); });
    if (!hasWhole)
        porsiyonlar.push_back(TStokPorsiyonu {Currency(1), Currency()});
    const int rows = int(porsiyonlar.size());
    for (int recNo = 1; recNo <= rows; ++recNo)
        addButton(recNo, rows, porsiyonlar[size_t(recNo - 1)].Miktar, porsiyonlar[size_t(recNo - 1)].Fiyat);
}

void TfrmPorsiyon::addButton(int RecNo, int Rows, Currency Miktar, Currency Fiyat)
{
    const int height = (FormClientHeight + 5) / Rows;
    auto* button = new TColorButton(caption(Miktar, Fiyat), this);
    button->setObjectName(QStringLiteral("btn%1").arg(RecNo));
    button->setGeometry(0, (RecNo - 1) * height, FormClientWidth + 5, height);
    button->SetBackColor(QColor(255, 128, 0));
    button->setAutoDefault(false);

    fPorsiyonlar.push_back(std::make_unique<TPorsiyon>(Miktar, Fiyat));
    const TPorsiyon* porsiyon = fPorsiyonlar.back().get();
    connect(button, &QPushButton::clicked, this, [this, porsiyon] {
        Porsiyon = porsiyon->Porsiyon();
        PorsiyonFiyati = porsiyon->Fiyat();
        accept();
    });
    fButtons.push_back(button);
}
