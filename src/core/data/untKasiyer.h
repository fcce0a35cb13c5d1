#pragma once
// Who works at this till: the terminal's program user and the logged-in cashier, the cashier
// look-up by password, and the online flag in the cashier table that keeps one cashier from
// working on two terminals at once.

#include "core/data/untUser.h"

#include <QString>

#include <memory>
#include <optional>

struct TKasiyer {
    QString ID;
    QString Sifre;  // the password as typed
    QString KasiyerNo;
    QString KasiyerAdi;
    QString Yetki;  // "A" administrator; "R", "X", "Z" editable permission types
    bool IsAdmin = false;
};

// The logged-in cashier; empty (ID "") until the first login.
extern TKasiyer AktifKasiyer;
// The terminal's program user, made at start-up.
extern std::unique_ptr<TUser> AktifUser;

// A cashier row as the login and the supervisor prompt read it.
struct TKasiyerKaydi {
    TKasiyer Kasiyer;
    bool Online = false;
    QString Terminal;
};

// "SP_KASIYER_MAIN_LIST;1" with the password exactly as typed; the first row, or none. An empty
// or blank password finds nobody, not even a cashier stored without a password.
// Database errors pass to the caller.
std::optional<TKasiyerKaydi> FindKasiyerBySifre(const QString& Sifre);

// Marks the cashier online on this terminal / offline. Database errors pass to the caller.
void SetKasiyerOnline(const QString& KasiyerID, const QString& Terminal);
void SetKasiyerOffline(const QString& KasiyerID);

// Sets the logged-in cashier offline when the branch database is connected and a cashier is
// logged in; otherwise does nothing. Database errors pass to the caller.
void SetAktifKasiyerOffline();
