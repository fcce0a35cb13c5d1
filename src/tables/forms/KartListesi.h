#pragma once
// A grid of cards over a fully read model: one card per row, its lines centred, coloured by
// the row's background and text colours. The table plan's open and free tables and its two
// pickers show their rows so; a touch on a card is a click.

#include <QListView>

#include <optional>

class QStandardItemModel;
class KartDelegate;

class KartListesi : public QListView {
    Q_OBJECT
public:
    // Horizontal: cards fill columns and the grid scrolls sideways; otherwise rows downwards.
    explicit KartListesi(bool Horizontal, QWidget* parent = nullptr);

    QStandardItemModel* Kartlar() const { return fKartlar; }
    // Adds a card with its lines, the value a click gives back and its colours ($BBGGRR; none:
    // the plain card).
    void AddKart(const QStringList& Satirlar, const QVariant& Deger, std::optional<unsigned> Renk = std::nullopt,
                 bool BeyazYazi = false);
    void Clear();
    void SetKartBoyutu(const QSize& Boyut);
    QSize KartBoyutu() const;
    void SetKartFontSize(int Size);
    int KartFontSize() const;
    // Scrolls one page back or forward and makes the first card in view current.
    void SayfaGeri();
    void SayfaIleri();
    // The value of the card at the row, or an invalid value.
    QVariant Deger(int Row) const;
    // An empty grid shows this text in its middle.
    void SetBosMetin(const QString& Metin) { fBosMetin = Metin; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void Sayfa(bool Ileri);

    QStandardItemModel* fKartlar;
    KartDelegate* fDelegate;
    QString fBosMetin;
};

// Colours as the till stores them ($BBGGRR) for the screen.
QColor TillRengi(unsigned Bgr);
