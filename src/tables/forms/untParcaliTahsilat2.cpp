#include "tables/forms/untParcaliTahsilat2.h"

#include "tables/forms/AdisyonListesi.h"
#include "tables/forms/AktarimPenceresi.h"

#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

TfrmParcaliTahsilat2::TfrmParcaliTahsilat2(const AktarimPenceresi& Kaynak, QWidget* parent)
    : QDialog(parent)
    , fKaynak(Kaynak)
{
    setObjectName("frmParcaliTahsilat2");
    setWindowTitle(Kaynak.windowTitle());
    setAttribute(Qt::WA_ShowWithoutActivating);
    auto* row = new QHBoxLayout(this);
    row->addLayout(AktarimPaneli(lblKaynakInfo, lstKaynak, edtKaynakToplam, "Kaynak", this), 1);
    row->addLayout(AktarimPaneli(lblHedefInfo, lstHedef, edtHedefToplam, "Hedef", this), 1);
    for (AdisyonListesi* list : {lstKaynak, lstHedef})
        list->setFocusPolicy(Qt::NoFocus);
    resize(839, 653);
    Timer1 = new QTimer(this);
    Timer1->setInterval(1000);
    Timer1->setSingleShot(true);
    connect(Timer1, &QTimer::timeout, this, &TfrmParcaliTahsilat2::Timer1Timer);
}

void TfrmParcaliTahsilat2::Timer1Timer()
{
    Timer1->stop();
    lblKaynakInfo->setText(fKaynak.lblKaynakInfo->text());
    lblHedefInfo->setText(fKaynak.lblHedefInfo->text());
    lstKaynak->Kopyala(*fKaynak.lstKaynak);
    lstHedef->Kopyala(*fKaynak.lstHedef);
    edtKaynakToplam->setText(fKaynak.edtKaynakToplam->text());
    edtHedefToplam->setText(fKaynak.edtHedefToplam->text());
    raise();
    Timer1->start();
}

std::optional<QPoint> TfrmParcaliTahsilat2::Konum(const QList<QRect>& Ekranlar, int Birincil, QSize Boyut)
{
    for (int i = 0; i < std::min<int>(2, int(Ekranlar.size())); ++i) {
        if (i == Birincil)
            continue;
        const QRect& ekran = Ekranlar[i];
        return QPoint(ekran.left() + (ekran.width() - Boyut.width()) / 2,
                      ekran.top() + (ekran.height() - Boyut.height()) / 2);
    }
    return std::nullopt;
}

void TfrmParcaliTahsilat2::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    QList<QRect> ekranlar;
    const QList<QScreen*> screens = QGuiApplication::screens();
    for (const QScreen* screen : screens)
        ekranlar << screen->geometry();
    if (const auto konum = Konum(ekranlar, int(screens.indexOf(QGuiApplication::primaryScreen())), size()))
        move(*konum);
    Timer1Timer();
}
