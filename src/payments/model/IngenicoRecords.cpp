/*
 * Turns a receipt into Ingenico text records and sends them one at a time through the injected
 * sender. A Walk visits the rows in order, sends the header just before the first sellable line,
 * remembers each sent line's position for line adjustments, and ends with the closing record; the
 * first answer that does not accept stops it and becomes an error that clears the entry buffer.
 */
#include "payments/model/IngenicoRecords.h"

#include "payments/model/KrediBanka.h"

#include "payments/model/DeviceNumbers.h"

#include "sales/model/payment/KrediTipi.h"
#include "sales/model/receipt/untFis.h"

#include "core/data/untIniSettings.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"

#include <QHash>

namespace {

// The sign is dropped, so a negative discount or payment goes as its magnitude.
QString Amount(Currency Value) { return Value.abs().toString(); }

// "~" is removed before the name is upper-cased and cut to 20 characters, so it never uses up a
// character.
QString DeviceName(const QString& Name) { return DeviceItemName(RecordValue(Name)); }

QString DocumentHeader(const QString& Kind, const TFis& Fis)
{
    return "BLG~" + Kind + u'~' + RecordValue(Fis.VKN()) + u'~' + RecordValue(Fis.BelgeKodu()) + u'~'
        + FormatDateTr(Now().date()) + u'~' + Fis.ToplamTutar().toString() + u'~';
}

bool IsCek(int KrediNo)
{
    return ReadProgramIniValue("KREDI", "ISCEK" + QString::number(KrediNo)).trimmed().toInt() != 0;
}

}  // namespace

QString RecordValue(const QString& Value) { return QString(Value).remove(u'~'); }

// One pass over the receipt's rows; the first refused record ends it.
class TIngenicoRecords::Walk {
public:
    Walk(const TIngenicoRecords& Records, TFis& Fis)
        : m_records(Records)
        , m_fis(Fis)
    {
    }

    FiscalResult Run()
    {
        for (TRow* row : m_fis.Rows()) {
            if (!SendRow(row))
                return m_error;
        }
        // The closing record goes whenever the receipt has rows, even if no sale line went out; a
        // receipt with no rows sends nothing.
        if (m_fis.Rows().Count() > 0 && !SendSon())
            return m_error;
        return FiscalResult::Registered();
    }

private:
    bool SendRow(TRow* Row)
    {
        if (auto* line = dynamic_cast<TSatisRow*>(Row))
            return SendSatis(*line);
        if (auto* indirim = dynamic_cast<TIndirimRow*>(Row)) {
            // A discount with no sale row of its own falls back to its promotion's sale row.
            TSatisRow* line = indirim->SatisRow() ? indirim->SatisRow() : indirim->PromosyonSatisRow();
            return SendAdjustment("IND", indirim->IsAraToplam(), line, indirim->Tutar());
        }
        if (auto* arttirim = dynamic_cast<TArttirimRow*>(Row))
            return SendAdjustment("ART", arttirim->IsAraToplam(), arttirim->SatisRow(), arttirim->Tutar());
        if (auto* odeme = dynamic_cast<TOdemeRow*>(Row))
            return SendOdeme(*odeme);
        return true;
    }

    // A complimentary line keeps its price on the receipt but costs nothing: it is not sold.
    bool SendSatis(const TSatisRow& Line)
    {
        if (Line.NetMiktar() <= Currency() || Line.IsIptal() || Line.IsIkram() || Line.Fiyat() <= Currency())
            return true;
        if (!m_headerSent) {
            m_headerSent = true;
            if (!SendOk(Header(m_fis)))
                return false;
        }
        if (!SendOk(SatisRecord(Line)))
            return false;
        // Positions count only accepted sale lines, starting from 0: with a cancelled first row,
        // the second row is 0 and the third is 1.
        m_lineIndex.insert(&Line, m_sentLines++);
        // Options with a positive amount follow as their own SAT records at quantity 1, but they
        // take no position.
        for (const TOzellikRow* ozellik : Line.Ozellikler()) {
            if (ozellik->Tutar() <= Currency())
                continue;
            const QString record = "SAT~" + RecordValue(Line.Barkod()) + u'~' + DeviceName(ozellik->Aciklama()) + u'~'
                + QString::number(Line.Departman()) + u'~' + RoundHalfUp(ozellik->Tutar(), 2).toString() + "~1~0";
            if (!SendOk(record))
                return false;
        }
        return true;
    }

    QString SatisRecord(const TSatisRow& Line) const
    {
        Currency fiyat = Line.Fiyat();
        Currency miktar = Line.NetMiktar();
        if (!m_records.m_kuverStokKodu.isEmpty() && Line.Barkod() == m_records.m_kuverStokKodu) {
            fiyat = Line.Tutar();
            miktar = Currency(1);
        } else if (Line.PorsiyonFiyati() > Currency()) {
            miktar = Line.Miktar();
        }
        const bool kesirli = HasFraction(miktar);
        // A weighed quantity goes in thousandths with flag 1 (1,015 becomes 1015), a whole one as
        // its own text with flag 0; the price goes rounded to two decimals.
        const QString adet = kesirli ? QString::number(DeviceInteger(miktar.abs(), 1000)) : miktar.abs().toString();
        return "SAT~" + RecordValue(Line.Barkod()) + u'~' + DeviceName(Line.StokAdi()) + u'~'
            + QString::number(Line.Departman()) + u'~' + RoundHalfUp(fiyat, 2).toString() + u'~' + adet + u'~'
            + (kesirli ? u'1' : u'0');
    }

    // A discount or surcharge of the receipt, or of a line that went out (with that line's
    // position among the lines sent, whichever line came last).
    bool SendAdjustment(const QString& Kind, bool AraToplam, const TSatisRow* Line, Currency Tutar)
    {
        if (Tutar.isZero())
            return true;
        // A receipt-level adjustment takes the "A" form with 999 in the position field and needs
        // no sent line.
        if (AraToplam)
            return SendOk(Kind + "~A~" + Amount(Tutar) + "~999~~~");
        const auto sent = m_lineIndex.constFind(Line);
        // A line adjustment whose line is null or was never sent is dropped without stopping the
        // walk.
        if (!Line || sent == m_lineIndex.cend())
            return true;
        return SendOk(Kind + "~U~" + Amount(Tutar) + u'~' + QString::number(*sent) + "~~~");
    }

    bool SendOdeme(TOdemeRow& Odeme)
    {
        if (Odeme.Tutar().isZero())
            return true;
        const int n = Odeme.KrediNo();
        if (n == 0) {
            // Cash sends the tendered amount, which is the payment plus its change (45 and 5 send
            // 50), together with the number of payment rows.
            const QString record = "ODM~0~" + Amount(Odeme.Tutar().abs() + Odeme.ParaUstu()) + u'~'
                + QString::number(m_fis.OdemeRows().size()) + "~~~";
            return SendOdm(record, nullptr, Odeme);
        }
        const TKrediTipi tip = ReadKrediTipi(n);
        const QString adi = RecordValue(tip.Adi);
        // A type that is no cheque, ticket or discount and has Bkm -1 goes under code 0999 with no
        // type, so its acquirer is never reassigned; the others take their BKM code from the
        // program ini.
        if (!IsCek(n) && !tip.IsTicket && !tip.IsIndirim && tip.Bkm == -1)
            return SendOdm("ODM~0999~" + Amount(Odeme.Tutar()) + "~1~" + adi + "~~", nullptr, Odeme);
        const QString bkm = RecordValue(ReadProgramIniValue("KREDI", "BKM" + QString::number(n)).trimmed());
        return SendOdm("ODM~" + bkm + u'~' + Amount(Odeme.Tutar()) + "~1~" + adi + "~~", &tip, Odeme);
    }

    // Tip: the payment type whose acquirer the answer may name.
    bool SendOdm(const QString& Record, const TKrediTipi* Tip, TOdemeRow& Odeme)
    {
        const QString answer = m_records.m_sender(Record);
        // An answer starting with "OK" accepts; any other answer becomes the error text with each
        // "~0" removed.
        if (!answer.startsWith(QStringLiteral("OK"))) {
            Fail(QString(answer).remove(QStringLiteral("~0")));
            return false;
        }
        // The acquirer is read from characters 3 to 22: "OK~12" gives 12, and a non-numeric one
        // gives 0, which changes nothing.
        const int acquirer = answer.mid(3, 20).trimmed().toInt();
        if (Tip && acquirer > 0 && acquirer != Tip->Bkm) {
            // A differing acquirer that matches a payment type rewrites KrediNo on the receipt's
            // payment row.
            if (const int n = KrediNoOfBkm(acquirer))
                Odeme.SetKrediNo(n);
        }
        return true;
    }

    // A "#" answer registers the receipt whatever follows; a number the receipt's field cannot
    // take leaves the receipt its own.
    bool SendSon()
    {
        const QString answer = m_records.m_sender(QStringLiteral("SON~~~~~~"));
        if (answer.startsWith(u'#')) {
            // "#123" becomes BelgeKodu "000123"; a bare "#" or an invalid number still registers,
            // and the receipt keeps its own number.
            if (const std::optional<QString> number = DeviceBelgeKodu(answer.mid(1)))
                m_fis.SetBelgeKodu(PadBelgeKodu(*number));
            return true;
        }
        if (answer == QStringLiteral("OK"))
            return true;
        Fail(answer);
        return false;
    }

    bool SendOk(const QString& Record)
    {
        // Unlike payment answers, only an exact "OK" accepts here.
        const QString answer = m_records.m_sender(Record);
        if (answer == QStringLiteral("OK"))
            return true;
        Fail(answer);
        return false;
    }

    void Fail(const QString& Text) { m_error = FiscalResult::Error(Text, true); }

    const TIngenicoRecords& m_records;
    TFis& m_fis;
    bool m_headerSent = false;
    int m_sentLines = 0;
    QHash<const TSatisRow*, int> m_lineIndex;
    FiscalResult m_error;
};

TIngenicoRecords::TIngenicoRecords(const QString& KuverStokKodu, IngenicoSender Sender)
    : m_kuverStokKodu(KuverStokKodu)
    , m_sender(std::move(Sender))
{
}

FiscalResult TIngenicoRecords::SendToIngenico(TFis& Fis) const
{
    if (Fis.IsTestBankasi())
        return FiscalResult::Registered();
    return Walk(*this, Fis).Run();
}

QString TIngenicoRecords::Header(const TFis& Fis)
{
    QString header;
    switch (Fis.BelgeTipi()) {
    case 0: header = QStringLiteral("BLG~-1~~~~~"); break;
    case 1: header = DocumentHeader("1", Fis); break;
    case 2: header = "BLG~3~" + RecordValue(Fis.VKN()) + u'~' + RecordValue(Fis.BelgeKodu()) + "~~~"; break;
    case 3: header = QStringLiteral("BLG~-1~~~~~BIP"); break;
    default: break;
    }
    // An e-invoice replaces the header for every type but 3, and a ticket receipt overrides both;
    // otherwise a type outside 0..3 leaves the header empty.
    if (Fis.IsEFatura() && Fis.BelgeTipi() != 3)
        header = DocumentHeader("2", Fis);
    if (Fis.IsTicket())
        header = QStringLiteral("BLG~5~~~~~");
    return header;
}
