#pragma once
// The bill operations of the table plan's action panel that change a table's bills as a whole
// or look at one: void ("İPTAL ET"), merge ("ADİSYON BİRLEŞTİR"), move ("MASA TRANSFER"),
// status ("ADİSYON DURUMU") and reservations ("REZERVASYON"). Merge and move are two steps:
// the first press chooses the source and leaves the mode pending, the next table touched is
// the target. The writes run through the model, which repeats the lock test of every table
// it changes inside its transaction.

#include <QString>

class TAdisyon;
struct TMasaDurumu;
class TfrmMasa;
struct TAdisyonIslemSonucu;

class TMasaIslemleri {
public:
    explicit TMasaIslemleri(TfrmMasa& Form);

    void btnAdisyonDel1Click();
    void btnAdisyonBirlestirClick();
    void btnDegistir1Click();
    void btnAdisyonDurumu1Click();
    void btnRezervasyon1Click();

    // The table touched when it is reserved now or the reservation mode waits for one: its
    // reservation opens; false otherwise.
    bool RezervasyonAdimi(const QString& ButtonName);
    // The table touched while a merge or a move waits for its target: the step taken; false
    // when neither was pending.
    bool HedefAdimi(const QString& ButtonName);
    bool Bekliyor() const;

    int KaynakAdisyonId() const { return fKaynakAdisyonId; }
    int SecilenAdisyonID() const { return fSecilenAdisyonID; }
    const QString& SecilenButton() const { return fSecilenButton; }
    bool IsRezervasyon() const { return fIsRezervasyon; }

private:
    bool Yetki(const QString& Kod);
    // The selected table when it has open bills and no other cashier holds it.
    TMasaDurumu* IslemMasasi();
    // The bill voided once its payments, the question and the reason allow.
    void Iptal(const TAdisyon& Adisyon);
    void MutfagaBildir(const QString& AdisyonID);
    bool Soru(const QString& Soru, const QString& Evet, const QString& Hayir);
    // Shows a refusal of the model; true when the command went through.
    bool Sonuc(const TAdisyonIslemSonucu& Sonuc);
    void BirlestirCoklu(const QString& AdisyonIds, bool HesapAl);
    void HesapAl(int AdisyonID);
    void BirlestirmeHedefi(TMasaDurumu& Durum);
    void TasimaHedefi(TMasaDurumu& Durum);
    void Rezervasyon(const TMasaDurumu& Durum);
    void Yenile();

    TfrmMasa& fForm;
    int fKaynakAdisyonId = 0;
    int fSecilenAdisyonID = 0;
    QString fSecilenButton;
    bool fIsRezervasyon = false;
};
