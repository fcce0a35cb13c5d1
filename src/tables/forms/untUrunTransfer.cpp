/*
 * Builds the item transfer screen on AktarimPenceresi around a TUrunTransfer made for the two
 * bills, opens it and fills the screen at once. TAMAM stores the move and closes with result 1;
 * any other outcome goes to Bildir.
 */
#include "tables/forms/untUrunTransfer.h"

#include "tables/model/UrunTransfer.h"

#include <QPushButton>

TfrmUrunTransfer::TfrmUrunTransfer(const TAdisyon& Kaynak, const TAdisyon& Hedef, const TKasiyer& Kasiyer,
                                   QWidget* parent)
    : AktarimPenceresi(std::make_unique<TUrunTransfer>(Kaynak, Hedef, Kasiyer), QStringLiteral("Ürün Transfer Ekranı"),
                       Hedef.Masa().MasaAdi(), 3000, parent)
{
    setObjectName("frmUrunTransfer");
    connect(btnOk, &QPushButton::clicked, this, &TfrmUrunTransfer::btnOkClick);
    // Ac runs before the first Yenile, so the screen is drawn from what the transfer opened.
    Transfer().Ac();
    Yenile();
}

// The downcast holds because the constructor handed the base a TUrunTransfer.
TUrunTransfer& TfrmUrunTransfer::Transfer() const { return static_cast<TUrunTransfer&>(Aktarim()); }

void TfrmUrunTransfer::btnOkClick()
{
    const TAktarimKaydi kayit = Transfer().Kaydet();
    if (kayit.Sonuc == TAktarimSonucu::Kaydedildi)
        done(mrOk);
    else
        Bildir(kayit);
}
