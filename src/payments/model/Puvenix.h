#pragma once
// The loyalty-card state of the sale being entered: the member the loyalty shortcut identified,
// the sector discount chosen, the points the member spends and the purchase password (SMS code)
// given for them. One lives as long as the sales screen and is emptied with every new receipt;
// the payment closes the member purchase on the service and then forgets the phone.

#include <QString>

class TPuvenix {
public:
    int SektorIndirimID() const { return FSektorIndirimID; }
    void SetSektorIndirimID(int Value) { FSektorIndirimID = Value; }
    // The member's mobile number (GSM) or customer id; empty: no member purchase is open.
    const QString& TelefonNo() const { return FTelefonNo; }
    void SetTelefonNo(const QString& Value) { FTelefonNo = Value; }
    double Puan() const { return FPuan; }
    void SetPuan(double Value) { FPuan = Value; }
    const QString& MusteriAdi() const { return FMusteriAdi; }
    void SetMusteriAdi(const QString& Value) { FMusteriAdi = Value; }
    const QString& SmsSifre() const { return FSmsSifre; }
    void SetSmsSifre(const QString& Value) { FSmsSifre = Value; }

    // Sector discount and points 0, phone, member name and password empty.
    void Reset() { *this = TPuvenix(); }

private:
    int FSektorIndirimID = 0;
    QString FTelefonNo;
    double FPuan = 0;
    QString FMusteriAdi;
    QString FSmsSifre;
};
