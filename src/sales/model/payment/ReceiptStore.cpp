/*
 * Stores a finished receipt, or a cash movement, in the branch database inside one transaction.
 * The e-document number is drawn before the header so the header can carry it. Sales then add
 * rows, payments, the screen log, promotions, slips and currency rates, close the table bill, mark
 * the platform order, convert to an invoice, delete the parked receipt and write the e-document
 * file before the commit. Each step runs under Guarded, which turns any std::exception into a
 * StepError carrying that step's alert text; SaveFis catches it and reports FisID 0. The
 * parked-receipt files are deleted only after a sale commits.
 */
#include "sales/model/payment/ReceiptStore.h"

#include "sales/model/edocs/EBelgeNo.h"
#include "sales/model/keypad/CashEntry.h"
#include "sales/model/parked/AskiFile.h"
#include "sales/model/parked/AskiSlots.h"
#include "sales/model/parked/Bekletme.h"
#include "sales/model/receipt/untFis.h"
#include "sales/model/tablebill/AdisyonData.h"

#include "core/data/untAdisyon.h"
#include "core/data/untDataModule.h"
#include "core/data/untDbHelpers.h"
#include "core/data/untDoviz.h"
#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "core/system/untNetDir.h"
#include "platform/AppDir.h"
#include "platform/db/DbCall.h"

#include <QDir>
#include <QFile>
#include <QUuid>

#include <stdexcept>

namespace {

// Default alert prefix for steps that have no text of their own.
const QString HataText = QStringLiteral("HATA : ");

// A step of the store failed: its text for the alert and the error's message.
class StepError : public std::runtime_error {
public:
    // Keeps the alert text for the cashier separately from the error message, which becomes
    // what().
    StepError(QString Hata, const QString& Mesaj)
        : std::runtime_error(Mesaj.toStdString())
        , hata(std::move(Hata))
    {
    }
    QString hata;
};

// The e-document writer refused the document and has told the cashier itself.
class EBelgeRefused : public std::exception { };

// Runs one step; any error it raises becomes that step's failure.
template <typename Step> auto Guarded(const QString& Hata, Step&& step)
{
    // A StepError is rethrown unchanged, so the inner step's text survives an enclosing Guarded.
    // EBelgeRefused also derives from std::exception, so it would become a StepError if thrown
    // inside a step; it is therefore thrown outside one.
    try {
        return step();
    } catch (const StepError&) {
        throw;
    } catch (const std::exception& e) {
        throw StepError(Hata, QString::fromStdString(e.what()));
    }
}

db::TDbConnection& Conn() { return dmdPrj->connDB; }

QString KasaNo() { return ReadIniValue("SETTINGS", "KASANO").trimmed(); }

QString KrediTipi(int KrediNo)
{
    // Type 0 is cash and has no [KREDI] entry, so its name is fixed here.
    return KrediNo == 0 ? QStringLiteral("NAKİT") : ReadProgramIniValue("KREDI", "ADI" + QString::number(KrediNo));
}

// The class of the row a list item shows, as the screen-line log names it.
QString LogTip(const TRow* Row)
{
    // A missing row is logged as a sale line.
    if (!Row || dynamic_cast<const TSatisRow*>(Row))
        return QStringLiteral("SAT");
    if (dynamic_cast<const TAraToplamRow*>(Row))
        return QStringLiteral("ARA");
    if (dynamic_cast<const TOdemeRow*>(Row))
        return QStringLiteral("ODM");
    if (const auto* indirim = dynamic_cast<const TIndirimRow*>(Row))
        return indirim->IsAraToplam() ? QStringLiteral("INA") : QStringLiteral("INU");
    if (const auto* arttirim = dynamic_cast<const TArttirimRow*>(Row))
        return arttirim->IsAraToplam() ? QStringLiteral("ANA") : QStringLiteral("ANU");
    if (dynamic_cast<const TParaUstuRow*>(Row))
        return QStringLiteral("PUS");
    if (dynamic_cast<const TToplamRow*>(Row))
        return QStringLiteral("TOP");
    if (dynamic_cast<const TKDVToplamRow*>(Row))
        return QStringLiteral("KDV");
    return QString();
}

// Converts the fixed-point raw value to a double by dividing by the currency scale.
double AsFloat(Currency Value) { return double(Value.raw()) / Currency::Scale; }

// One copy of a sale line: the sale, or the void that follows it with the values negated.
struct LineCopy {
    const TSatisRow& row;
    bool iptal;
};

void SetLine(db::TDbCall& call, int FisID, int SatirNo, const LineCopy& copy, const TReceiptStoreInput& Input)
{
    const TSatisRow& row = copy.row;
    // The abs calls drop the stored sign, so the copy alone decides it. For example, quantity 2
    // stores 2 on the sale and -2 on its void.
    const double sign = copy.iptal ? -1.0 : 1.0;
    call.reset();
    call.set("@FISID", FisID)
        .set("@SATIRNO", SatirNo)
        .set("@TIP", copy.iptal ? QStringLiteral("IPT") : QStringLiteral("SAT"))
        .set("@PLUNO", row.PluNo())
        .set("@BARKOD", row.Barkod())
        .set("@STOKADI", row.StokAdi())
        .set("@KDV", row.KDV())
        .set("@DEPARTMAN", row.Departman())
        .set("@MIKTAR", sign * std::abs(AsFloat(row.NetMiktar())))
        .set("@PORSIYON", sign * std::abs(AsFloat(row.Porsiyon())))
        .set("@BIRIM", row.Birim());
    // A treat line stores price, amount and every discount and surcharge as zero, whatever the row
    // holds.
    if (row.IsIkram()) {
        call.set("@FIYAT", Currency())
            .set("@TUTAR", 0.0)
            .set("@INDYUZDE", Currency())
            .set("@INDTUTAR", Currency())
            .set("@ARTYUZDE", Currency())
            .set("@ARTTUTAR", Currency())
            .set("@INDIRIMKASIYERKODU", QString())
            .set("@INDIRIMKASIYERADI", QString());
    } else {
        const TIndirimRow* indirim = row.IndirimRow();
        const TArttirimRow* arttirim = row.ArttirimRow();
        call.set("@FIYAT", row.Fiyat())
            .set("@TUTAR", sign * std::abs(AsFloat(row.Tutar())))
            .set("@INDYUZDE", Currency(indirim ? indirim->Yuzde() : 0))
            .set("@INDTUTAR", indirim ? indirim->Tutar() : Currency())
            .set("@INDIRIMKASIYERKODU", indirim ? indirim->KasiyerKodu() : QString())
            .set("@INDIRIMKASIYERADI", indirim ? indirim->KasiyerAdi() : QString())
            .set("@ARTYUZDE", Currency(arttirim ? arttirim->Yuzde() : 0))
            .set("@ARTTUTAR", arttirim ? arttirim->Tutar() : Currency());
    }
    call.set("@KASIYERKODU", Input.KasiyerKodu)
        .set("@KASIYERADI", Input.KasiyerAdi)
        .set("@PLASIYERKODU", row.PlasiyerKodu())
        .set("@PLASIYERADI", row.PlasiyerAdi())
        .set("@ACIKLAMA", row.Aciklama())
        .set("@BARKODTYPE", int(row.BarkodType()));
}

// The row procedures, named once and reused for every row.
struct RowCalls {
    // Each procedure is set up once and reset before each row, instead of being built per row.
    db::TDbCall detay {Conn(), QStringLiteral("SP_POS_FIS_DETAY_INSERT;1")};
    db::TDbCall ozellik {Conn(), QStringLiteral("SP_POS_FIS_DETAY_OZELLIK_INSERT;1")};
    db::TDbCall odeme {Conn(), QStringLiteral("SP_POS_FIS_ODEME_INSERT;1")};
    // Present only when the DETAYLOG setting is "1", so the timing log is optional.
    std::unique_ptr<db::TDbCall> detayLog;
};

void InsertLineCopy(RowCalls& calls, int FisID, int SatirNo, const LineCopy& copy, const TReceiptStoreInput& Input)
{
    const TSatisRow& row = copy.row;
    // The detail procedure's return value is the new detail id, which the property rows below
    // point to.
    const int detayID = Guarded(HataText, [&] {
        SetLine(calls.detay, FisID, SatirNo, copy, Input);
        calls.detay.execute();
        // Timing is logged only for lines that have a first-scan time.
        if (calls.detayLog && !row.BARKODILKSAATI().isEmpty()) {
            calls.detayLog->reset();
            calls.detayLog->set("@FISID", FisID)
                .set("@PLUNO", row.PluNo())
                .set("@BARKODILKOKUTMASAATI", row.BARKODILKSAATI())
                .set("@DBSORGUSAATI", row.DBILKSAATI())
                .set("@DBSONUCSAATI", row.DBSONSAATI())
                .set("@EKRANAYAZIMSAATI", row.EKRANSAATI())
                .execute();
        }
        return calls.detay.returnValue().toInt();
    });
    for (const TOzellikRow* ozellik : row.Ozellikler()) {
        Guarded(HataText, [&] {
            calls.ozellik.reset();
            calls.ozellik.set("@POSFISDETAYID", detayID)
                .set("@OZELLIKID", ozellik->OzellikID())
                .set("@FIYAT", row.IsIkram() ? 0.0 : ozellik->Fiyat())
                .set("@ACIKLAMA", ozellik->Aciklama())
                .execute();
        });
    }
}

void InsertOdeme(db::TDbCall& call, int FisID, const TOdemeRow& row)
{
    Guarded(HataText, [&] {
        call.reset();
        call.set("@FISID", FisID)
            .set("@KREDINO", row.KrediNo())
            .set("@KREDITIPI", KrediTipi(row.KrediNo()))
            .set("@TUTAR", row.Tutar())
            .set("@DOVIZKODU", row.DovizKodu())
            .set("@DOVIZKURU", row.DovizKuru())
            .set("@DOVIZTUTARI", row.DovizTutari())
            .execute();
    });
}

}  // namespace

// The receipt is held by reference and changed during the store (e-document number, UUID and
// customer), so the caller sees those changes.
ReceiptStore::ReceiptStore(TFis& Fis, const TReceiptStoreInput& Input, TEDocumentWriter Writer)
    : m_fis(Fis)
    , m_input(Input)
    , m_writer(std::move(Writer))
{
}

bool ReceiptStore::IsKasaHareketi() const
{
    // Only the value 2 makes a cash movement; the header also treats a collection or payment above
    // 0 as one.
    return m_input.IsKasaGiris == 2 || m_input.IsKasaCikis == 2 || m_input.IsTahsilat == 2 || m_input.IsOdeme == 2;
}

TReceiptStoreResult ReceiptStore::SaveFis()
{
    TReceiptStoreResult result;
    // An empty receipt with no movement stores nothing and returns the default result.
    if (m_fis.Rows().isEmpty() && m_input.IsKasaGiris == 0 && m_input.IsKasaCikis == 0 && m_input.IsTahsilat == 0
        && m_input.IsOdeme == 0)
        return result;
    try {
        result.FisID = StoreInTransaction();
    } catch (const StepError& e) {
        result.FisID = 0;
        result.Hata = e.hata;
        result.Mesaj = QString::fromStdString(e.what());
        return result;
    } catch (const EBelgeRefused&) {
        result.FisID = 0;
        return result;
    }
    // Parked files go only after a successful commit of a sale, never after a failure.
    if (!IsKasaHareketi())
        DeleteAskiFiles();
    return result;
}

int ReceiptStore::StoreInTransaction()
{
    db::TTransaction tx = Guarded(HataText, [] { return db::TTransaction(Conn()); });
    // The date is fixed once. It dates the header and gives the year of the e-document number.
    m_tarih = Guarded(HataText, [&] { return BelgeTarihi(); });
    // Must run before InsertHeader, which stores the drawn number and UUID.
    DrawEBelgeNo();
    const int fisID = InsertHeader();
    // A cash movement stores the header and its own steps, and commits without rows or an
    // e-document.
    if (IsKasaHareketi()) {
        StoreKasaHareketi(fisID);
        Guarded(HataText, [&] { tx.commit(); });
        return fisID;
    }
    InsertRows(fisID);
    InsertLog(fisID);
    InsertExtras(fisID);
    CloseAdisyon(fisID);
    MarkPlatformSiparis(fisID);
    ConvertToFatura(fisID);
    DeleteBekletme();
    // Written last, so the file exists only once every other step has succeeded. A failed commit
    // removes it below.
    WriteEBelge();
    try {
        tx.commit();
    } catch (const std::exception& e) {
        // The number stays used; its file must not outlive the receipt it describes.
        if (!m_eBelgeFile.isEmpty())
            QFile::remove(m_eBelgeFile);
        throw StepError(HataText, QString::fromStdString(e.what()));
    }
    return fisID;
}

bool ReceiptStore::WritesEBelge() const
{
    // Only receipts (0) and invoices (1) with a business tax number, a positive total and XML
    // saving qualify.
    const int tip = m_fis.BelgeTipi();
    if ((tip != 0 && tip != 1) || m_input.EBelge.VergiNo.trimmed().isEmpty() || m_fis.ToplamTutar() <= Currency()
        || !m_fis.IsSaveToXML())
        return false;
    // A receipt with a fiscal device, or with e-archive XML switched off, gets no e-document.
    if (tip == 0 && (m_input.YazarKasaVar || m_input.EBelge.EArsivXmlOlusmasin))
        return false;
    return !(tip == 1 && m_input.EBelge.EFaturaXmlOlusmasin);
}

// The device's date is read in the till's one fixed format; one that does not read takes the
// server's time rather than losing a receipt the device has registered. The e-document is dated
// and numbered by the same moment: the till's clock and the server's differ by seconds, which at
// New Year's midnight put one year's number on a document of the other.
QDateTime ReceiptStore::BelgeTarihi() const
{
    // An unreadable device date gives the invalid default, which switches to the server's time.
    const QDateTime okc = StrToDateTimeDefTrim(m_fis.OkcTarih(), QDateTime());
    return okc.isValid() ? okc : GetServerDate();
}

void ReceiptStore::DrawEBelgeNo()
{
    // Sets whether this store writes an e-document; WriteEBelge checks the same flag.
    m_eBelge = !IsKasaHareketi() && WritesEBelge();
    if (!m_eBelge)
        return;
    const EBelgeKind kind = EBelgeKindOf(m_fis);
    const QString seri = EBelgeSeri(kind, m_input.EBelge);
    // The year comes from the document date, not from the clock at this moment.
    const int year = m_tarih.date().year();
    // Read inside the store's transaction, which another till's store waits for: a number one
    // of them stores is never drawn by the other.
    const qint64 kayitli = Guarded(HataText, [&] { return SonKayitliEBelgeNo(seri, year); });
    const QString no = GetEBelgeNo(kind, seri, year, kayitli);
    // The number must be exactly 16 characters. Any other length stops the store before the
    // counter moves.
    if (no.size() != 16) {
        // A longer number would be cut by every program that reads it: the same number twice.
        throw StepError(QStringLiteral("E-BELGE NUMARASI HATALI : "),
                        QStringLiteral("%1 karakter (16 olmalı): seri \"%2\", sayaç %3")
                            .arg(no.size())
                            .arg(seri, EBelgeCounterKey(kind, year)));
    }
    // The number is used up before anything can carry it: a process killed from here on leaves
    // a gap in the numbers, never one number on two documents.
    if (!IncEBelgeNo(kind, year, kayitli))
        throw StepError(QStringLiteral("E-BELGE SAYACI YAZILAMADI : "),
                        QString::fromLatin1(ZentoriaIni) + " [EARCHIVE] " + EBelgeCounterKey(kind, year));
    // The number and a fresh upper-case UUID without braces go onto the receipt, for the header to
    // store.
    m_fis.SetEFaturaKodu(no);
    m_fis.SetUUID(QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
}

int ReceiptStore::InsertHeader()
{
    return Guarded(HataText, [&] {
        db::TDbCall call(Conn(), QStringLiteral("SP_POS_FIS_MAIN_INSERT;1"));
        call.setCommandTimeout(SalesFormCommandTimeout);
        call.set("@KASANO", KasaNo().toInt())
            .set("@BELGEKODU", m_fis.BelgeKodu())
            .set("@EFATURAKODU", m_fis.EFaturaKodu())
            .set("@UUID", m_fis.UUID())
            .set("@TARIH", m_tarih);
        // A cash movement's amount comes from the typed text, not from the receipt.
        const Currency tutar = KasaTutari(m_input.Barkod);
        const auto kasaHareketi = [&](int Tip, const QString& Aciklama) {
            call.set("@TIP", Tip)
                .set("@TUTAR", tutar)
                .set("@INDYUZDE", Currency(m_input.AKrediNo))
                .set("@ACIKLAMA", Aciklama);
        };
        // The first match wins: entry (4), exit (5), collection (6), payment (7), and otherwise
        // the document type with the receipt's own totals.
        if (m_input.IsKasaGiris == 2)
            kasaHareketi(4, m_input.KasaGirisCikisAciklama);
        else if (m_input.IsKasaCikis == 2)
            kasaHareketi(5, m_input.KasaGirisCikisAciklama);
        else if (m_input.IsTahsilat > 0)
            kasaHareketi(6, m_input.AKrediAdi);
        else if (m_input.IsOdeme > 0)
            kasaHareketi(7, m_input.AKrediAdi);
        else
            call.set("@TIP", m_fis.BelgeTipi())
                .set("@TUTAR", m_fis.ToplamTutar())
                .set("@INDYUZDE", Currency(m_fis.IndirimYuzde()))
                .set("@ACIKLAMA", m_fis.Aciklama())
                .set("@RUMUZ", m_fis.Rumuz())
                .set("@ASKIKIMLIGI", m_fis.AskiKimligi());
        // Marked unpaid only for a receipt or invoice on an open account.
        const bool odendi
            = IsKasaHareketi() || (m_fis.BelgeTipi() != 0 && m_fis.BelgeTipi() != 1) || !m_fis.IsAcikOdeme();
        call.set("@VERGINO", m_fis.VKN())
            .set("@CARIKODU", m_fis.MusteriKodu())
            .set("@CARIADI", m_fis.MusteriAdi())
            .set("@INDTUTAR", m_fis.IndirimTutar())
            .set("@ARTYUZDE", Currency(m_fis.ArttirimYuzde()))
            .set("@ARTTUTAR", m_fis.ArttirimTutar())
            .set("@KASIYERKODU", m_fis.KasiyerKodu())
            .set("@KASIYERADI", m_fis.KasiyerAdi())
            .set("@PARAUSTU", m_fis.ParaUstu())
            .set("@ISEFATURA", m_fis.IsEFatura())
            .set("@ALIAS", m_fis.EfaturaAlias())
            .set("@INDIRIMKASIYERKODU", m_fis.IndirimKasiyerKodu())
            .set("@INDIRIMKASIYERADI", m_fis.IndirimKasiyerAdi())
            .set("@ODENDI", odendi)
            .execute();
        const int id = call.returnValue().toInt();
        // A missing or non-positive id aborts the store, since every later row needs it.
        if (id <= 0)
            throw std::runtime_error("SP_POS_FIS_MAIN_INSERT gave no receipt id");
        return id;
    });
}

void ReceiptStore::StoreKasaHareketi(int FisID)
{
    // The database setting is read only for a collection or payment. The cash slip is written when
    // it is "1".
    if ((m_input.IsTahsilat == 2 || m_input.IsOdeme == 2)
        && Guarded(HataText, [] { return ReadDBSetting("ZENTORIAKASAFIS"); }) == QLatin1String("1"))
        Guarded(QStringLiteral("KASA FİŞ KAYDINDA HATA"), [&] {
            db::TDbCall(Conn(), QStringLiteral("SP_POS_FIS_TO_KASA_FIS_MAIN;1")).set("@FISID", FisID).execute();
        });
    // Selected receipts are marked paid only for a collection that has a selection.
    if (m_input.IsTahsilat == 2 && !m_input.SecilenFisIDs.isEmpty())
        Guarded(QStringLiteral("FİŞ ODENDI UPDATE KAYDINDA HATA"), [&] {
            db::TDbCall(Conn(), QStringLiteral("SP_POS_FIS_ODENDI_UPDATE;1"))
                .set("@FISIDS", m_input.SecilenFisIDs)
                .execute();
        });
}

void ReceiptStore::InsertRows(int FisID)
{
    auto calls = Guarded(HataText, [] {
        auto made = std::make_unique<RowCalls>();
        if (ReadIniValue("SETTINGS", "DETAYLOG").trimmed() == QLatin1String("1"))
            made->detayLog = std::make_unique<db::TDbCall>(Conn(), QStringLiteral("SP_POS_FIS_DETAY_LOG_INSERT;1"));
        return made;
    });
    // Every row takes a number, including rows stored by neither branch. Sale(void) then payment
    // numbers the sale 0, its void 1 and the payment 2, though the payment insert is not given the
    // number.
    int satirNo = 0;
    for (const TRow* row : m_fis.Rows()) {
        if (const auto* satis = dynamic_cast<const TSatisRow*>(row)) {
            InsertLineCopy(*calls, FisID, satirNo, {*satis, false}, m_input);
            if (satis->IsIptal())
                InsertLineCopy(*calls, FisID, ++satirNo, {*satis, true}, m_input);
        } else if (const auto* odeme = dynamic_cast<const TOdemeRow*>(row)) {
            InsertOdeme(calls->odeme, FisID, *odeme);
        }
        ++satirNo;
    }
}

void ReceiptStore::InsertLog(int FisID)
{
    // No screen lines means no log procedure is set up.
    if (m_input.Lines.empty())
        return;
    db::TDbCall call = Guarded(HataText, [] { return db::TDbCall(Conn(), QStringLiteral("SP_POS_FIS_LOG_INSERT;1")); });
    for (const TReceiptStoreLine& line : m_input.Lines)
        Guarded(HataText, [&] {
            call.reset();
            // Each screen line stores its caption and the class of the row it shows.
            call.set("@FISID", FisID).set("@ACIKLAMA", line.Caption).set("@TIP", LogTip(line.Row)).execute();
        });
}

void ReceiptStore::InsertExtras(int FisID)
{
    const TPromosyonList& promosyonlar = m_fis.PromosyonList();
    for (int i = 0; i < promosyonlar.Count(); ++i)
        Guarded(HataText, [&] {
            const TPromosyon& p = *promosyonlar[i];
            db::TDbCall(Conn(), QStringLiteral("SP_POS_FIS_PROMOSYON_INSERT;1"))
                .set("@FISID", FisID)
                .set("@PROMOSYONTIPI", p.PromosyonTipi())
                .set("@ACIKLAMA", p.Aciklama())
                .set("@INDYUZDE", p.IndYuzde())
                .set("@INDTUTAR", p.IndTutar())
                .execute();
        });
    for (const QString& data : m_fis.SlipData())
        Guarded(HataText, [&] {
            db::TDbCall(Conn(), QStringLiteral("SP_POS_FIS_SLIP_INSERT;1"))
                .set("@FISID", FisID)
                .set("@DATA", data)
                .execute();
        });
    if (!m_input.Dovizler)
        return;
    for (int i = 0; i < m_input.Dovizler->Count(); ++i) {
        const TDoviz& doviz = m_input.Dovizler->Items(i);
        // Rates of 1 or less are skipped, so only currencies with a real rate are stored.
        if (doviz.DovizKuru() <= Currency(1))
            continue;
        Guarded(HataText, [&] {
            db::TDbCall(Conn(), QStringLiteral("SP_POS_FIS_DOVIZ_INSERT;1"))
                .set("@FISID", FisID)
                .set("@DOVIZKODU", doviz.DovizKodu())
                .set("@DOVIZKURU", doviz.DovizKuru())
                .set("@DOVIZTARIHI", doviz.GuncelTarih())
                .execute();
        });
    }
}

void ReceiptStore::CloseAdisyon(int FisID)
{
    const TAdisyon* adisyon = m_input.Adisyon;
    if (!adisyon)
        return;
    const QString hata = QStringLiteral("ADISYON UPDATE HATA");
    Guarded(hata, [&] {
        db::TDbCall call(Conn(), QStringLiteral("SP_ADISYON_MAIN_INSERT_UPDATE;1"));
        call.setCommandTimeout(SalesFormCommandTimeout);
        // The bill id, receipt id and document type tell the procedure which bill this receipt
        // closes.
        call.set("@ID", adisyon->AdisyonID().toInt()).set("@FISID", FisID).set("@BELGETIPI", m_fis.BelgeTipi());
        if (!m_fis.AdresID().isEmpty())
            call.set("@ADRESID", m_fis.AdresID().toInt());
        call.set("@CARIKODU", m_fis.MusteriKodu())
            .set("@CARIADI", m_fis.MusteriAdi())
            .set("@ADISYONDURUMU", m_fis.BelgeTipi() == 3 ? 3 : 2)
            .set("@APPNAME", QStringLiteral("EXE"))
            .execute();
        // The procedure closes only an open bill, in the statement that closes it; no id back
        // means another till's receipt or a void came first, and this receipt must not pay it.
        if (call.returnValue().toInt() != adisyon->AdisyonID().toInt())
            throw std::runtime_error(AdisyonKapaliMesaji(adisyon->AdisyonID())
                                         .value_or(QStringLiteral("Adisyon kapatılamadı."))
                                         .toStdString());
    });
    const int masaID = adisyon->Masa().ID();
    // Only a table opened by hand, with a valid id, is considered for removal.
    if (!m_input.ManuelMasa || masaID <= 0)
        return;
    // The table opened by hand for this bill goes once no other bill is open on it.
    Guarded(hata, [&] {
        db::TDbCall acik(Conn(), QStringLiteral("SP_ADISYON_MAIN_LIST;1"));
        acik.set("@MASAID", masaID).set("@ISIPTAL", false).set("@BELGETIPI", 9);
        // Any open bill left on the table keeps it; only an empty result deletes it.
        if (!acik.firstValue().isValid())
            db::TDbCall(Conn(), QStringLiteral("SP_ADISYON_MASA_DELETE;1"))
                .set("@ID", masaID)
                .set("@BOLUMADI", QStringLiteral("BOLUM"))
                .execute();
    });
}

// The order is marked sold in the statement that finds it unsold: two tills that loaded the
// same order before either sold it cannot both store it.
void ReceiptStore::MarkPlatformSiparis(int FisID)
{
    if (m_input.PlatformSiparisID.isEmpty())
        return;
    const QString hata = QStringLiteral("PLATFORM SİPARİŞİNE FİŞ YAZILAMADI : ");
    const bool marked = Guarded(hata, [&] {
        db::TDbCall call(Conn(), QStringLiteral("SP_SIPARIS_PLATFORM_FIS_UPDATE;1"));
        // A first value above 0 means this call marked the order. Anything else means it was
        // already sold.
        return call.set("@ID", m_input.PlatformSiparisID.toInt()).set("@POSFISID", FisID).firstValue().toInt() > 0;
    });
    if (!marked)
        throw StepError(hata, QStringLiteral("SİPARİŞ DAHA ÖNCE SATILMIŞ : ") + m_input.PlatformSiparisID);
}

void ReceiptStore::ConvertToFatura(int FisID)
{
    if (Guarded(HataText, [] { return ReadDBSetting("ZENTORIAPOSFATURA"); }) != QLatin1String("1"))
        return;
    Guarded(QStringLiteral("FATURA KAYDINDA HATA"), [&] {
        db::TDbCall(Conn(), QStringLiteral("SP_POS_FIS_TO_FATURA_MAIN;1"))
            .set("@FISID", FisID)
            .set("@KASAKODU", PadLeftZero(KasaNo(), 3))
            .execute();
    });
}

// The parked rows go with the receipt they became. Rows already gone mean another till stored,
// parked again or took to a table the same parked receipt: storing it here would sell it twice.
void ReceiptStore::DeleteBekletme()
{
    if (m_input.AktifBekletmeKodu.isEmpty())
        return;
    // Calls the global function of the same name; without the scope this would call the member
    // itself.
    if (!Guarded(HataText, [&] { return ::DeleteBekletme(m_input.AktifBekletmeKodu); }))
        throw StepError(HataText, BekletmeKapaliMesaji());
}

void ReceiptStore::WriteEBelge()
{
    if (!m_eBelge)
        return;
    const EDocumentResult written = Guarded(HataText, [&] {
        // The till details are read on the store's connection before the writer runs.
        const EDocumentTill till = EDocumentTill::Read(Conn(), m_input.EBelge, m_input.KasiyerAdi);
        return m_writer(m_fis, m_tarih, till);
    });
    // The receipt shows the customer the document was written for, also after a refusal.
    if (written.Customer)
        written.Customer->ApplyTo(m_fis);
    if (!written.Ok) {
        // A refused document's file is removed so it cannot outlive the uncommitted receipt.
        if (!written.Path.isEmpty())
            QFile::remove(written.Path);
        // Thrown outside Guarded so that SaveFis sees the refusal rather than a StepError.
        throw EBelgeRefused();
    }
    // Remembered so that a failed commit can remove the file.
    m_eBelgeFile = written.Path;
}

void ReceiptStore::DeleteAskiFiles() const
{
    // A slot outside 1..AskiSlotCount falls back to 1, e.g. 0 deletes slot 1.
    const int slot = m_input.AskiIndex >= 1 && m_input.AskiIndex <= AskiSlotCount ? m_input.AskiIndex : 1;
    DeleteStoredAskiSlot(slot, ReadIniValue("SETTINGS", "PATHHAREKET").trimmed(), m_fis.AskiKimligi(),
                         [](const QString& folder) { return NetDirectoryExists(folder); });
}
