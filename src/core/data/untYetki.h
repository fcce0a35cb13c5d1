#pragma once
// Permissions: the six-letter permission codes of the logged-in cashier, the back-office user
// settings of the program user, the audit log, and the data behind the permission-type editor
// and the administrator's password change.

#include <QString>

#include <optional>
#include <vector>

// The sales screen shows a refused permission on its two message lines. It belongs to a later
// subsystem, so it registers itself here when it is created.
class IMesajSatirlari {
public:
    virtual ~IMesajSatirlari() = default;
    virtual void ShowMyMessage(const QString& Satir1, const QString& Satir2) = 0;
};
void SetMesajSatirlari(IMesajSatirlari* Satirlar);  // nullptr: none

// Whether the logged-in cashier holds the permission. Administrators always do, without a
// database call. Refused with AShowMessage: "BU İŞLEMİ YAPMK İÇİN" / "! YETKİNİZ  YOKTUR !" on
// the message lines and the error buzzer. Database errors pass to the caller.
bool YetkiKontrol(const QString& YetkiKodu, bool AShowMessage);

// Whether a cashier of permission type Tip holds the code ("A" always does).
bool TipYetkili(const QString& Tip, const QString& YetkiKodu);

// Back-office setting permission of the program user: administrators pass; otherwise VALUE "1".
bool UserSettingPermission(const QString& Name);

// A back-office setting as the user prompt shows it; none for an unknown name.
struct TUserSetting {
    int ID = 0;
    QString Description;
};
std::optional<TUserSetting> UserSettingByName(const QString& Name);

// What a program user's password grants for one back-office setting: administrator users hold
// every setting, others the ones whose permission VALUE is "1".
enum class TUserGrant { UnknownPassword, Refused, Granted };
TUserGrant UserSettingGrant(const QString& Password, int SettingsID);

// The name of a permission code, empty when the code is unknown.
QString YetkiAdi(const QString& YetkiKodu);

// One audit row ("I", "U", "D"). Inside the caller's transaction the row is left for the caller
// to commit; without one it is committed at once. An error is reported through the notifier
// ("Log Kayıt Hata : "), rolls the open transaction back (the caller's work with it) and gives
// false.
bool LogKaydet(int FormID, const QString& IslemTipi, const QString& OncekiKod, const QString& YeniKod);

// One permission of a permission type, as the editor lists it.
struct TYetkiTipSatiri {
    int ID = 0;
    QString YetkiAdi;
    bool Aktif = false;
};
std::vector<TYetkiTipSatiri> YetkiTipListesi(const QString& Tip);
void YetkiTipGuncelle(int ID, bool Aktif);

// Sets the password of the logged-in cashier: Degisti when exactly that cashier's row was
// changed. Nothing changes when no row (or more than one) has the cashier's number (KasiyerYok),
// or when another active cashier has the password already, letter case aside as the login
// compares (SifreKullanimda): the login knows a cashier by the password alone.
// Database errors pass to the caller.
enum class TSifreDegisimi { Degisti, KasiyerYok, SifreKullanimda };
TSifreDegisimi AktifKasiyerSifreDegistir(const QString& YeniSifre);
