#pragma once
// The line pop-up and the panels of the line edits, floating over the receipt area of the sales
// form: the pop-up of the line the cashier touched (`pnlPopup`), the discount-cancel panel
// (`pnlIndirimIptal`), the option panel (`pnlOzellik`) and the reason panel of a void or a
// complimentary mark (`pnlAciklama`), each laid out in a Designer form of its own. The form
// makes them where they stand on its layout and places the pop-up and the discount-cancel panel
// beside the list; the line edits fill them and take their keys. Each keeps the row it serves
// (`pnlPopup.Tag`, `pnlIndirimIptal.Tag`) until the panels close for a new receipt.

#include <QFrame>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QListWidget;
class QRect;
class QWidget;
class TIndirimRow;
class TSatisRow;

namespace Ui {
class AciklamaPanel;
class IndirimIptalPanel;
class LinePopup;
class OzellikPanel;
}  // namespace Ui

// The keys of the pop-up and of the panels, as the line edits take their clicks.
enum class TLineKey {
    Ikram,
    Tekrar,
    Azalt,
    PorsiyonArttir,
    PorsiyonAzalt,
    MiktarDegistir,
    Ozellikler,
    SatirIptal,
    FiyatDegistir,
    TutarDegistir,
    UrunNotu,
    AciklamaOk,
    AciklamaVazgec,
    IndirimIptal,
    OzellikOk,
    OzellikClose,
};

class TLinePopup : public QObject {
    Q_OBJECT
public:
    // The panels are children of Area, over the receipt list Liste.
    TLinePopup(QWidget* Area, const QWidget* Liste);
    ~TLinePopup() override;

    // Each option's candidate on its item of the option list (a `TOzellikRow*`).
    static constexpr int AdayRole = Qt::UserRole;

    // The pop-up and the discount-cancel panel, as the form places them beside the list.
    QFrame* Popup() const;
    QFrame* IndirimIptalPanel() const;
    QFrame* OzellikPanel() const;
    QFrame* AciklamaPanel() const;

    // The pop-up made ready for a sale line: the complimentary key's caption follows the line's
    // mark, the options key is on when the line's product has options, the quantity and portion
    // keys are off while the line's quantity is locked. The line is kept for the keys.
    void SetSatir(TSatisRow& Line, bool OzellikVar, bool MiktarKilitli);
    TSatisRow* PopupSatisRow() const { return m_satir; }
    // The quantity-change key: shown as the settings say, switched off while stock is counted.
    void SetMiktarDegistirVisible(bool Visible);
    void SetMiktarDegistirEnabled(bool Enabled);
    void HidePopup();
    // The discount-cancel panel made ready for a discount row (kept for its key).
    void SetIndirim(TIndirimRow& Indirim);
    TIndirimRow* IndirimIptalRow() const { return m_indirim; }
    // The row the discount-cancel key takes, forgotten as it is taken.
    TIndirimRow* TakeIndirimIptalRow();
    void HideIndirimIptal();
    // Every panel closed and every row forgotten: the rows die with the receipt.
    void HideAll();

    // The option panel: its list (items carry their candidate in AdayRole), the title, the
    // unit price line (shown as the settings say), and the panel shown over the list.
    QListWidget* OzellikListesi() const;
    void SetOzellikBaslik(const QString& Text);
    void SetBirimFiyat(const QString& Text);
    void SetBirimFiyatVisible(bool Visible);
    void ShowOzellik();
    void HideOzellik();
    bool IsOzellikVisible() const;
    // How many options the panel offers, and ticking the one with the option id as a touch on
    // it would (false when there is no such option).
    int OzellikSayisi() const;
    bool OzellikSec(int OzellikID);

    // The reason panel for the product with the reasons offered (the first chosen), in the look
    // of its kind ("iptal", "ikram"), the free-text reason empty and typed into.
    void ShowAciklama(const QString& StokAdi, const QStringList& Nedenler, const char* State);
    void HideAciklama();
    bool IsAciklamaVisible() const;
    // The free-text reason as typed (trimmed), and the reason chosen in the list (none when
    // no item is selected).
    QString YazilanNeden() const;
    std::optional<QString> SecilenNeden() const;
    void ClearYazilanNeden();
    void FocusYazilanNeden();

signals:
    void keyClicked(TLineKey Key);
    // A touch on an option.
    void ozellikClicked();
    // A double touch on the free-text reason or on the reason list.
    void aciklamaDoubleClicked();

protected:
    bool eventFilter(QObject* Watched, QEvent* Event) override;

private:
    void ConnectKeys();
    // The receipt list's area on the panels' parent, shrunk by a tenth on the sides and the
    // top (and the bottom, when Alt).
    QRect ListeAlani(bool Alt) const;
    void ShowOver(QFrame* Panel, bool Alt);

    QWidget* m_area;
    const QWidget* m_liste;
    QFrame* m_popupFrame;
    QFrame* m_indirimFrame;
    QFrame* m_ozellikFrame;
    QFrame* m_aciklamaFrame;
    std::unique_ptr<Ui::LinePopup> m_popup;
    std::unique_ptr<Ui::IndirimIptalPanel> m_indirimIptal;
    std::unique_ptr<Ui::OzellikPanel> m_ozellik;
    std::unique_ptr<Ui::AciklamaPanel> m_aciklama;
    TSatisRow* m_satir = nullptr;
    TIndirimRow* m_indirim = nullptr;
};
