#pragma once
// The table plan's floor set-up: the right-click menu of the section pages (`popSettings`:
// sections, their pictures and tab look, the card grids' size, generated and arranged tables,
// the layout mode, hiding the menus for good) and the one of each table label (`popMasa`:
// rename, renumber, remove). The layout mode drags a table to its place, with Shift held
// resizes it, and keeps the places on this terminal when it is switched off. Every number or
// name is asked in the one-line box captioned "Kelvora"; refusals are shown in the plan's
// message box. What the database stores goes through TMasaDuzeni.

#include "tables/model/MasaDuzeni.h"
#include "tables/model/MasaPlanAyarlari.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

class MasaEtiketi;
class QAction;
class QMenu;
class QTabWidget;
class TfrmMasa;
struct TBolumSayfasi;

class MasaDuzenMenusu : public QObject {
    Q_OBJECT
public:
    MasaDuzenMenusu(TfrmMasa& Form, db::TDbConnection& Connection, const TMasaPlanAyarlari& Ayarlar);

    QMenu* popSettings;
    QAction* mnuBolumEkle;
    QAction* B3;  // "Bölüm Sil"
    QAction* B2;  // "Bölüm Adını Değiştir"
    QAction* B4;  // "Bölüm Arka Plan Resmi Yerleştir"
    QAction* B5;  // "Bölüm Arka Plan Resmini Sil"
    QAction* mnuDefaultBolum;
    QAction* B7;  // tab width
    QAction* B8;  // tab height
    QAction* B9;  // tab font size
    QAction* A2;  // the card grids' size
    QAction* M1;  // "Masa Ekle"
    QAction* mnuPosition;  // the layout mode; its "Tag" is 1 while it is on
    QAction* M3;  // "Masaları Otomatik Yerleştir"
    QAction* mnuPaketServisGizle;  // the delivery page's own command; enabled by its owner
    QAction* A1;  // "Ayarları Gizle"

    QMenu* popMasa;
    QAction* M4;  // "Masa Adını Değiştir"
    QAction* MenuItem1;  // "Masa Numarasını Değiştir"
    QAction* M2;  // "Masayı Sil"
    QAction* mnuAktifKullaniciCikart;  // the terminal commands' own; enabled by their owner
    // The table whose label popMasa was last opened on.
    const QString& MenuMasasi() const { return fMenuMasasi; }

    // A label made by the plan: its menu and its mouse in the layout mode.
    void EtiketEkle(MasaEtiketi& Etiket);
    // The layout mode is on: a touch on a table does nothing.
    bool KonumModu() const;
    bool IsHideSettings() const { return fHideSettings; }

    void popSettingsPopup();
    void mnuBolumEkleClick();
    void B3Click();
    void B2Click();
    void B4Click();
    // Stores the picture file of the shown section (empty: none) and shows it.
    void ResimYerlestir(const QString& Dosya);
    void B5Click();
    void mnuDefaultBolumClick();
    void B7Click();
    void B8Click();
    void B9Click();
    void A2Click();
    void M1Click();
    void mnuPositionClick();
    void M3Click();
    void A1Click();
    // The table menu's commands act on the label it was opened on.
    void M4Click(const QString& ButtonName);
    void MenuItem1Click(const QString& ButtonName);
    void M2Click(const QString& ButtonName);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void MenuleriKur();
    void EtiketleriYerlestir();
    void BolumBasligiUygula();
    // The shown page's section; none (refused with the section message) on a fixed page.
    std::optional<TBolumSayfasi> SeciliBolum(bool Uyar);
    std::optional<TBolumSayfasi> MasaninBolumu(const QString& ButtonName) const;
    std::optional<QString> Sor(const QString& Soru, const QString& Deger);
    // An answer that is a number above 0, or none.
    std::optional<int> SayiSor(const QString& Soru, const QString& Deger);
    bool Onay(const QString& Soru);
    void Reddet(const QString& Mesaj);
    bool EngelVar(TMasaEngeli Engel, const char* Rezervasyon, const char* Adisyon);
    void TabAyari(const QString& Soru, int Mevcut, const char* Key, int& Deger);
    // Runs a command; a database error is shown and the plan stays as it was.
    void Komut(const std::function<void()>& Work);
    void Yenile(int BolumID);

    TfrmMasa& fForm;
    TMasaDuzeni fDuzeni;
    int fBolumGenisligi;
    int fBolumYuksekligi;
    int fBolumFontSize;
    bool fHideSettings;
    QString fMenuMasasi;  // the label popMasa was opened on
    bool inReposition = false;
    QPoint oldPos;
};
