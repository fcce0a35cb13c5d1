#pragma once
// The customer screen on the till's second monitor (`TfrmMusteriEkrani`, "Müşteri Ekranı", always
// on top): once a second it mirrors the sales screen's receipt list with the rows' colours, the
// two message lines and the amount due, shows the last product's picture, the day's rates and
// two welcome lines, and tells the advertising player through "Reklam.ini" [SETTINGS] `STATUS`
// whether a sale is in progress. When this screen started the player, an empty receipt moves
// the screen off its monitor so that the player's pictures show.

#include "payments/model/CustomerScreenRows.h"

#include <QPixmap>
#include <QWidget>

#include <memory>

class QTimer;
class TSaleSession;

namespace Ui {
class TfrmMusteriEkrani;
}

class TfrmMusteriEkrani : public QWidget {
    Q_OBJECT
public:
    // Placed on Area, which is its normal place (`Tag`: the left edge it returns to). The player
    // is started here when it is there, not running, and has at least two pictures to show.
    TfrmMusteriEkrani(TSaleSession& Session, const QRect& Area, QWidget* parent = nullptr);
    ~TfrmMusteriEkrani() override;

    // One look at the sales screen (`tmrData`, every second).
    void tmrDataTimer();

    // Whether this screen started the advertising player.
    bool ReklamBaslatildi() const { return m_reklamBaslatildi; }

    std::unique_ptr<Ui::TfrmMusteriEkrani> ui;
    QTimer* tmrData;

protected:
    void showEvent(QShowEvent* event) override;
    // The pictures are fitted to their places whenever those change size.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StartReklam();
    void FillDoviz();
    void SetStatus(bool SatisVar);
    void RebuildList(const QList<TMusteriEkraniSatiri>& Satirlar);
    void AddRow(const TMusteriEkraniSatiri& Satir);
    void ShowUrunResmi(const QList<TMusteriEkraniSatiri>& Satirlar);
    void ShowResim(const QString& Path);
    void ShowScaled();

    TSaleSession& m_session;
    int m_tag;  // the normal left edge
    bool m_reklamBaslatildi = false;
    QString m_status;  // what STATUS was last set to
    int m_urunPluNo = 0;  // `ImgUrun.Tag`: the product whose picture shows
    QPixmap m_urunResmi;
    QPixmap m_altResim;
    // What the list was last rebuilt from: the sales screen's item count and total.
    int m_itemCount = -1;
    QString m_toplamTutar;
};
