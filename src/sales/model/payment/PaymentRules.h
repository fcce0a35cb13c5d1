#pragma once
// The decisions of the payment key that need neither widgets nor the database: the typed
// amount, the change, the receipt limit, placeholder tax numbers, whether the fiscal device
// registers the document, the credit limit and which document template prints.

#include "platform/Currency.h"

#include <QString>

// More than six typed characters is not an amount the till takes.
bool OdemeTutariHatali(const QString& Barkod);

// The amount text of a payment: the amount fixed by the payment menu when there is one, else
// the typed text, else the amount due.
QString OdemeMetni(const QString& Girilen, Currency KrediMenuTutari, Currency Kalan);

// One payment of Girilen against the amount due Kalan. Cash above the amount due pays the
// amount due and gives the rest as change; any other type above it is refused.
struct TOdemeBolumu {
    bool Ok = false;
    Currency Tutar;
    Currency ParaUstu;
};
TOdemeBolumu OdemeyiBol(Currency Girilen, Currency Kalan, bool Nakit);
// A payment of nothing while something is due: never a row of the receipt (a receipt whose lines
// cost nothing still closes with one).
bool OdemeBos(Currency Tutar, Currency Kalan);

// [SETTINGS] FISLIMITI: the largest total of a receipt; 900,00 when missing or not a number.
Currency FisLimiti(const QString& IniValue);
// Only a receipt (document type 0) is limited, never an invoice.
bool FisLimitiAsildi(int BelgeTipi, Currency ToplamTutar, Currency Limit);
// What the cashier is told of a receipt over the limit: the two amounts and the setting that
// holds the limit, by its caption on the settings panel.
QString FisLimitiMesaji(Currency ToplamTutar, Currency Limit);

// A tax number that only stands in for a real one: not 10 or 11 characters long, or one of the
// numbers tills type when the customer has none.
bool IsVknPlaceholder(const QString& VKN);

// Whether the fiscal device registers the finished document.
struct TYazarKasaDurumu {
    int KasaTip = 0;  // [SETTINGS] KASATIP: 0 none, 1 Ingenico, 2 and 3 Hugin, 4 Inpos, 5 Pavo
    int BelgeTipi = 0;
    bool IsAcikOdeme = false;
    bool VeresiyeYazarKasa = false;  // [SETTINGS] VERESIYEYAZARKASA
    bool IngenicoIade = false;  // chkIngenicoIade: returns stay off Ingenico and Inpos devices
};
bool YazarKasayaGonderilir(const TYazarKasaDurumu& Durum);
// The fiscal device's interface program for a device type; empty when the type has none.
QString YazarKasaProgram(int KasaTip);

// The customer line: "KRD.LİM.:" remaining credit + " BKY.:" balance when a limit is set,
// else only the balance.
QString KrediLimitYazi(Currency KrediLimiti, Currency Bakiye);
// Whether the customer may owe Tutar more: a limit of 0 or less never refuses, reaching the
// limit exactly passes.
bool KrediLimitiYeterli(Currency KrediLimiti, Currency Bakiye, Currency Tutar);

// The document a paid receipt prints and the [SETTINGS] key of its printer.
enum class TBelgeSablonu { Yok, EArsiv, EIade, Fis, Fatura, FaturaSorusu, Iade };
struct TYazdirmaDurumu {
    bool IsSaveToXML = false;
    bool EArsivVkn = false;  // [EARCHIVE] VKN set: the business issues e-documents
    Currency ToplamTutar;
    int KasaTip = 0;
    int BelgeTipi = 0;
    bool TopluPrint = false;  // chkTopluPrint: an invoice may print as one summary line
};
TBelgeSablonu BelgeSablonu(const TYazdirmaDurumu& Durum);
// "FIS.FR3", "FATURA.FR3" ... (empty for none) and "DEFAULTPRINTERINDEX" ... of a document.
QString SablonDosyasi(TBelgeSablonu Sablon);
QString SablonYazicisi(TBelgeSablonu Sablon);
