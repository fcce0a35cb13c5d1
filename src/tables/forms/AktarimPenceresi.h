#pragma once
// The window both the split payment and the item transfer show: the source bill on the left,
// the target bill on the right, each with its total, and the move buttons between them. The
// line moved is the one selected on the left; after a move the same position stays selected.

#include <QDialog>

#include <memory>

class AdisyonListesi;
class QLabel;
class QLineEdit;
class QPushButton;
class QTimer;
class QVBoxLayout;
class TAdisyonAktarimi;
struct TAktarimKaydi;

// One side of the window: its caption, its bill's lines and its total, named "lbl"/"lst"/"edt" +
// Name (+ "Info"/"Toplam"), in a column.
QVBoxLayout* AktarimPaneli(QLabel*& Baslik, AdisyonListesi*& Liste, QLineEdit*& Toplam, const QString& Name,
                           QWidget* Parent);

class AktarimPenceresi : public QDialog {
    Q_OBJECT
public:
    QLabel* lblKaynakInfo;
    AdisyonListesi* lstKaynak;
    QLineEdit* edtKaynakToplam;
    QLabel* lblHedefInfo;
    AdisyonListesi* lstHedef;
    QLineEdit* edtHedefToplam;
    QPushButton* btnRight;
    QPushButton* btnAllRight;
    QPushButton* btnOk;
    QPushButton* btnClose;
    QTimer* tmrBringToFront;  // keeps the window in front unless its own message is up

    // ">" and ">>".
    void btnRightClick();
    void btnAllRightClick();

protected:
    // OneGetirMs: how often the window is brought to the front.
    AktarimPenceresi(std::unique_ptr<TAdisyonAktarimi> Aktarim, const QString& Baslik, const QString& HedefBaslik,
                     int OneGetirMs, QWidget* parent);
    ~AktarimPenceresi() override;

    TAdisyonAktarimi& Aktarim() const { return *fAktarim; }
    // Both lists and totals anew from the receipts.
    void Yenile();
    // The middle column, where a window adds its own buttons.
    QVBoxLayout* Butonlar() const { return fButonlar; }
    // Tells the cashier what a store that did not happen means.
    void Bildir(const TAktarimKaydi& Kayit);

private:
    std::unique_ptr<TAdisyonAktarimi> fAktarim;
    QVBoxLayout* fButonlar;
    bool fMesajAcik = false;
};
