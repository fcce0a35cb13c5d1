#pragma once
// The split payment as the guests see it on the till's second screen: both lists and both
// totals of the split-payment window, copied every second, without its buttons. It never takes
// the focus from the window the cashier works in.

#include <QDialog>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <optional>

class AdisyonListesi;
class AktarimPenceresi;
class QLabel;
class QLineEdit;
class QTimer;

class TfrmParcaliTahsilat2 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParcaliTahsilat2(const AktarimPenceresi& Kaynak, QWidget* parent = nullptr);

    QLabel* lblKaynakInfo;
    AdisyonListesi* lstKaynak;
    QLineEdit* edtKaynakToplam;
    QLabel* lblHedefInfo;
    AdisyonListesi* lstHedef;
    QLineEdit* edtHedefToplam;
    QTimer* Timer1;

    // Copies both lists and totals, and comes to the front.
    void Timer1Timer();

    // Where a window of that size stands: centred on the first of the first two screens that is
    // not the primary one; none when there is no such screen.
    static std::optional<QPoint> Konum(const QList<QRect>& Ekranlar, int Birincil, QSize Boyut);

protected:
    void showEvent(QShowEvent* event) override;

private:
    const AktarimPenceresi& fKaynak;
};
