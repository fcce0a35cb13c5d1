#include "payments/model/PavoSaleRequest.h"

#include "payments/model/OrderedJson.h"
#include "payments/model/PavoRequests.h"

#include "sales/model/payment/KrediTipi.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untTextHelpers.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"

#include <QStringList>

namespace {

const Currency BirKurus = Currency::fromRaw(100);

QString Amount(Currency Value) { return Value.toDotString(); }

QString OrderNumber(const QDateTime& Time) { return Time.toString(QStringLiteral("yyyyMMddHHmmss")); }

bool IsSent(const TSatisRow& Line) { return Line.NetMiktar() > Currency() && Line.NetTutar() > Currency(); }

// The receipt surcharge spread over the items sent, the last one taking what the cents of the
// others leave, so that the shares add up to the surcharge exactly.
QList<Currency> ArttirimPaylari(const TFis& Fis, const QList<TSatisRow*>& Lines)
{
    QList<Currency> shares;
    Currency given;
    for (const TSatisRow* line : Lines) {
        shares << line->AraTopArtTutari();
        given += shares.last();
    }
    if (!shares.isEmpty())
        shares.last() += Fis.ArttirimTutar() - given;
    return shares;
}

struct Item {
    QString Json;
    Currency Total;
};

Item SaleItem(const TSatisRow& Line, Currency ArttirimPayi, const PavoTill& Till)
{
    Currency quantity = Line.NetMiktar();
    Currency unitPrice = (Line.Fiyat() + Line.OzellikToplamFiyat()).abs();
    Currency total = (Line.Tutar() + Line.OzellikTutar()).abs();
    const Currency surcharge = Line.ArttirimRow()->Tutar() + ArttirimPayi;
    if (!Till.KuverStokKodu.isEmpty() && Line.Barkod() == Till.KuverStokKodu) {
        quantity = Currency(1);
        unitPrice = total = Line.Tutar();
    }
    if (!surcharge.isZero()) {
        total += surcharge;
        unitPrice = total / quantity;
    }
    OrderedJson item;
    item.addString("Name", BlankSpecialChars(Line.StokAdi()))
        .add("IsGeneric", OrderedJson::Bool(false))
        .addString("UnitCode", TCompleteSaleRequest::GetBirimKodu(Line.Birim()))
        .addString("TaxGroupCode", TCompleteSaleRequest::GetKdvGrupKodu(Line.KDV()))
        .add("ItemQuantity", Amount(quantity))
        .add("UnitPriceAmount", Amount(unitPrice))
        .add("GrossPriceAmount", Amount(total))
        .add("TotalPriceAmount", Amount(total));
    const Currency indirim = Line.IndirimRow()->Tutar().abs();
    if (!indirim.isZero())
        item.add("PriceEffect", OrderedJson().addNumber("Type", 1).add("Amount", Amount(indirim)).text());
    return {item.text(), total};
}

int Mediator(int KrediNo)
{
    if (KrediNo == 0)
        return 1;
    const int id = ReadKrediTipi(KrediNo).PavoOdemeId;
    return id > 0 ? id : 2;
}

QString PaymentJson(int MediatorId, Currency Tutar)
{
    return OrderedJson().addNumber("Mediator", MediatorId).add("Amount", Amount(Tutar)).text();
}

QString BottomText(const TFis& Fis, const QDateTime& Time, const QString& KasaNo)
{
    QDateTime okc;
    if (Fis.OkcTarih().trimmed().isEmpty() || !ParseDateTimeTr(Fis.OkcTarih(), okc))
        okc = Time;
    return OrderNumber(okc) + PadLeftZero(KasaNo, 3);
}

QString BottomPrintableItems(const TFis& Fis, const QDateTime& Time, const QString& KasaNo)
{
    OrderedJson line;
    line.addString("type", "dLine").addNumber("height", 8);
    OrderedJson text;
    text.addString("type", "dText")
        .addString("alignment", "center")
        .addNumber("fontSize", 24)
        .addString("text", BottomText(Fis, Time, KasaNo));
    return OrderedJson::Array({line.text(), text.text()});
}

bool IsRealTaxNumber(const QString& Vkn)
{
    static const QStringList placeholders {"11111111111", "22222222222", "11111111112", "11111111113", "11111111114"};
    return (Vkn.size() == 10 || Vkn.size() == 11) && !placeholders.contains(Vkn);
}

QString OrDot(const QString& Text) { return Text.trimmed().isEmpty() ? QStringLiteral(".") : Text; }

void AddPersonName(OrderedJson& Party, const QString& Name)
{
    qsizetype split = Name.indexOf(u'-');
    if (split < 0)
        split = Name.indexOf(u' ');
    const QString first = split < 0 ? Name.trimmed() : Name.left(split).trimmed();
    const QString family = split < 0 ? QString() : Name.mid(split + 1).trimmed();
    Party.addString("FirstName", OrDot(first)).addString("FamilyName", OrDot(family));
}

QString CustomerParty(const TFis& Fis, const PavoTill& Till)
{
    OrderedJson party;
    if (Fis.VKN().size() == 11) {
        party.addNumber("CustomerType", 1);
        AddPersonName(party, Fis.MusteriAdi());
    } else {
        const QString daire = !Fis.VergiDairesi().isEmpty() ? Fis.VergiDairesi() : Till.VergiDairesi;
        party.addNumber("CustomerType", 2)
            .addString("CompanyName", Fis.MusteriAdi())
            .addString("TaxOfficeName", OrDot(daire));
    }
    party.addString("TaxNumber", Fis.VKN())
        .addString("EMail", Fis.EPostaAdresi())
        .addString("Country", "Türkiye")
        .addString("City", OrDot(Till.Il))
        .addString("District", OrDot(Till.Ilce))
        .addString("Address", Fis.MusteriAdresi());
    return party.text();
}

}  // namespace

QString TCompleteSaleRequest::GetBirimKodu(const QString& Birim)
{
    const QString upper = TurkishUpper(Birim.trimmed());
    const QString two = upper.left(2);
    if (two == QLatin1String("AD"))
        return QStringLiteral("C62");
    if (two == QLatin1String("M2"))
        return QStringLiteral("MTK");
    if (two == QLatin1String("PA"))
        return QStringLiteral("PA");
    if (two == QLatin1String("KU"))
        return QStringLiteral("BX");
    if (two == QStringLiteral("ÇU"))
        return QStringLiteral("SA");
    if (upper.startsWith(QLatin1String("GRAM")))
        return QStringLiteral("GRM");
    if (upper.startsWith(QLatin1String("MET")) || two == QLatin1String("MT"))
        return QStringLiteral("MTR");
    if (two == QLatin1String("LT") || upper.startsWith(QStringLiteral("LİTRE"))
        || upper.startsWith(QLatin1String("LITRE")))
        return QStringLiteral("LTR");
    if (two == QLatin1String("KG") || two == QStringLiteral("KĞ") || upper.startsWith(QStringLiteral("KİLO"))
        || upper.startsWith(QLatin1String("KILO")))
        return QStringLiteral("KGM");
    return QStringLiteral("C62");
}

QString TCompleteSaleRequest::GetKdvGrupKodu(Currency Kdv)
{
    if (Kdv.isZero())
        return QStringLiteral("KDV0-351");
    for (const int rate : {1, 8, 10, 18, 20}) {
        if (Kdv == Currency(rate))
            return QStringLiteral("KDV%1").arg(rate);
    }
    return QStringLiteral("KDV20");
}

TCompleteSaleRequest::TCompleteSaleRequest(TFis& Fis, const PavoTill& Till)
{
    const QDateTime time = Now();
    const int sequence = NextTransactionSequence();
    Fis.SetOrderNo(OrderNumber(time));

    QList<TSatisRow*> lines;
    for (TSatisRow* line : Fis.SatisRows()) {
        if (IsSent(*line))
            lines << line;
    }
    const QList<Currency> shares = ArttirimPaylari(Fis, lines);
    QStringList items;
    Currency gross;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const Item item = SaleItem(*lines.at(i), shares.at(i), Till);
        items << item.Json;
        gross += item.Total;
    }

    // A payment of nothing (a discount ticket's) goes as one kuruş, taken back from the
    // discount wherever the payment stands.
    QStringList payments;
    Currency kuruslar;
    for (const TOdemeRow* odeme : Fis.OdemeRows()) {
        const Currency tutar = odeme->Tutar().abs();
        if (tutar.isZero())
            kuruslar += BirKurus;
        payments << PaymentJson(Mediator(odeme->KrediNo()), tutar.isZero() ? BirKurus : tutar);
    }
    if (payments.isEmpty())
        payments << PaymentJson(1, BirKurus);

    OrderedJson sale;
    sale.addString("RefererApp", "Harici Uygulama")
        .addString("RefererAppVersion", "1.0.0")
        .addString("OrderNo", Fis.OrderNo())
        .addNumber("MainDocumentType", 1)
        .add("GrossPrice", Amount(gross))
        .add("TotalPrice", Amount(gross))
        .add("ShowCreditCardMenu", OrderedJson::Bool(Fis.IsKrediKartMenu()))
        .add("SendPhoneNotification", OrderedJson::Bool(false));
    if (!Fis.EPostaAdresi().isEmpty())
        sale.add("SendEMailNotification", OrderedJson::Bool(true)).addString("NotificationEMail", Fis.EPostaAdresi());
    else
        sale.add("SendEMailNotification", OrderedJson::Bool(false));
    sale.add("SkipAmountCash", OrderedJson::Bool(true))
        .add("AddedSaleItems", OrderedJson::Array(items))
        .add("PaymentInformations", OrderedJson::Array(payments));
    const Currency indirim = Fis.IndirimTutar().abs();
    if (!indirim.isZero())
        sale.add("PriceEffect", OrderedJson().addNumber("Type", 2).add("Amount", Amount(indirim - kuruslar)).text());
    if (Till.ReceiptInformation)
        sale.add("ReceiptInformation", ReceiptInformationJson());
    sale.add("BottomPrintableItems", BottomPrintableItems(Fis, time, Till.KasaNo));
    if (IsRealTaxNumber(Fis.VKN()))
        sale.add("CustomerParty", CustomerParty(Fis, Till));

    m_text = OrderedJson()
                 .add("TransactionHandle", TransactionHandleJson(Till.SeriNo, time, sequence))
                 .add("Sale", sale.text())
                 .text();
}
