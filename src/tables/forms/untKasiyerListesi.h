#pragma once
// "Garson Listesi": one card per waiter over the whole screen; a touch names the waiter and
// closes with OK, "VAZGEÇ" cancels. The card width and the names' font size are this till's
// settings, changed from the button's context menu ("Hücre ve Font Boyutu").

#include <QDialog>

class KartListesi;
class QPushButton;
namespace db {
class TDbConnection;
}

class TfrmKasiyerListesi : public QDialog {
    Q_OBJECT
public:
    explicit TfrmKasiyerListesi(db::TDbConnection& Connection, QWidget* parent = nullptr);

    const QString& GarsonAdi() const { return fGarsonAdi; }

    KartListesi* grdKasiyer;
    QPushButton* btnVazgec;

    // "Hücre ve Font Boyutu": asks the card width and the font size and reads the list again.
    void HucreVeFontBoyutu();

private:
    void ReadKasiyerler();
    void AyarlariUygula();

    db::TDbConnection& fConnection;
    QString fGarsonAdi;
};
