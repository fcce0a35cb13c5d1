#pragma once
// "Rezervasyon Kayıt": the reservation of one restaurant table, new or stored: its period, the
// customer's name and phone and a note, typed on the touch keyboard. It is saved, closed or
// cancelled; any of them closes the window. Without a stored reservation it starts a new one
// as it shows; "YENİ REZERVASYON" turns an edit into a new reservation for the same table.

#include <QDialog>

#include <functional>

class QDateTimeEdit;
class QLineEdit;
class QPushButton;
class TTouchKeyboard;
enum class TRezervasyonDurumu;

class TfrmRezervasyon : public QDialog {
    Q_OBJECT
public:
    // ARezervasyonID 0 (or an id no longer stored): a new reservation. Database errors pass.
    TfrmRezervasyon(int ARezervasyonID, int AMasaID, int AMasaNo, const QString& AMasaAdi, QWidget* parent = nullptr);

    QLineEdit* edtRezervasyonMasaAdi;
    QDateTimeEdit* edtRezervasyonBasTarih;
    QDateTimeEdit* edtRezervasyonBitTarih;
    QLineEdit* edtRezervasyonMusteriAdi;
    QLineEdit* edtRezervasyonTelefon;
    QLineEdit* edtRezervasyonAciklama;
    TTouchKeyboard* TouchKeyboard1;
    QPushButton* btnYeni;
    QPushButton* btnKaydet;
    QPushButton* btnKapat;
    QPushButton* btnIptal;
    QPushButton* btnCikis;

    int RezervasyonID() const { return fRezervasyonID; }

    void btnYeniClick();
    void btnKaydetClick();
    void btnKapatClick();
    void btnIptalClick();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Closes or cancels the stored reservation once the cashier confirms it.
    void DurumDegistir(const QString& Soru, TRezervasyonDurumu Durum);
    // Runs a database step; its error is shown and the window stays open. True when it ran.
    bool Kaydet(const std::function<void()>& Work);

    int fRezervasyonID;
    int fMasaID;
    int fMasaNo;
    QString fMasaAdi;
    bool fGosterildi = false;
};
