#pragma once
// What a shortcut button of the sales screen sells: filled when the button page is loaded.

#include "platform/Currency.h"

#include <QString>

class TShortCutItem {
public:
    const QString& Barkod() const { return FBarkod; }
    void SetBarkod(const QString& Value) { FBarkod = Value; }
    const QString& FileName() const { return FFileName; }
    void SetFileName(const QString& Value) { FFileName = Value; }
    const QString& Tip() const { return FTip; }
    void SetTip(const QString& Value) { FTip = Value; }
    const QString& AdisyonDetayID() const { return fAdisyonDetayID; }
    void SetAdisyonDetayID(const QString& Value) { fAdisyonDetayID = Value; }
    Currency Fiyat() const { return fFiyat; }
    void SetFiyat(Currency Value) { fFiyat = Value; }
    Currency DaraMiktari() const { return fDaraMiktari; }
    void SetDaraMiktari(Currency Value) { fDaraMiktari = Value; }

private:
    QString FBarkod;
    QString FFileName;
    QString FTip;
    QString fAdisyonDetayID;
    Currency fFiyat;
    Currency fDaraMiktari;
};
