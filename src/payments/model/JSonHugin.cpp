/*
 * Collects a sale's items, payments and footer notes as ready JSON member texts, assembles them
 * into one document, and writes it with its side files for the device's interface program. Some
 * payments skip the document and become lines of a separate payment file. SaveToFile writes only
 * what has been collected, so every Add call must come first. "Mesaj.Txt" goes last, and only when
 * every other file was written.
 */
#include "payments/model/JSonHugin.h"

#include "sales/model/payment/KrediTipi.h"

#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr int NameLength = 20;
constexpr int FooterLength = 36;
constexpr int MesajDelayMs = 500;

QByteArray Windows1254(const QString& Text)
{
    // The whole text is encoded at once. Only when that fails is each character encoded alone, and
    // one with no Windows-1254 form becomes "?".
    if (const std::optional<QByteArray> bytes = EncodeWindows1254(Text))
        return *bytes;
    QByteArray bytes;
    for (const QChar c : Text)
        bytes += EncodeWindows1254(QString(c)).value_or(QByteArray("?"));
    return bytes;
}

QString TicketFlag(const QString& Tip) { return ReadKrediTipi(Tip.toInt()).IsTicket ? "1" : "0"; }

QString Sibling(const QString& FileName, const QString& Name) { return QFileInfo(FileName).dir().filePath(Name); }

}  // namespace

bool WriteDeviceFile(const QString& FileName, const QStringList& Lines, bool Utf8)
{
    QByteArray bytes;
    for (const QString& line : Lines)
        bytes += (Utf8 ? line.toUtf8() : Windows1254(line)) + "\r\n";
    QSaveFile file(FileName);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed
    // write leaves the old file as it was.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

TJSonHugin::TJSonHugin(int KasaTip, const QString& KasiyerNo, const QString& KasiyerSifre)
    : fKasaTip(KasaTip)
    , fKasiyerNo(KasiyerNo)
    , fKasiyerSifre(KasiyerSifre)
{
}

void TJSonHugin::AddUrun(const QString& Barcode, const QString& Quantity, const QString& Price, const QString& Name,
                         const QString& DeptId, const QString& Status)
{
    OrderedJson item;
    item.addString("Id", "0")
        .addString("Quantity", Quantity)
        .addString("Price", Price)
        .addString("Name", Name.leftJustified(NameLength, u' '))
        .addString("DeptId", DeptId)
        .addString("Status", Status)
        .add("Adj", OrderedJson::Null())
        .addString("NoteLine1", "## " + Barcode)
        .add("NoteLine2", OrderedJson::Null());
    fFiscalItems << item.text();
}

void TJSonHugin::AddPayments(bool IsFatura, const QString& Tip, const QString& Index, const QString& PaidTotal,
                             const QString& SequenceNo)
{
    // A payment counts as EFTPOS only with a nonzero type, on a till of type 3, when its payment
    // type is flagged EftPos; Tip "0" never counts.
    const bool eftPos = Tip != "0" && fKasaTip == 3 && ReadKrediTipi(Tip.toInt()).EftPos;
    if (eftPos || IsFatura) {
        // The line reads type;amount;ticket flag, for example "4;25.50;0". Index and SequenceNo
        // are not kept for these payments.
        sOdemeList << Tip + u';' + PaidTotal + u';' + TicketFlag(Tip);
        return;
    }
    OrderedJson payment;
    payment.addString("Type", Tip)
        .addString("Index", Index)
        .addString("PaidTotal", PaidTotal)
        .addString("SequenceNo", SequenceNo);
    fPayments << payment.text();
}

// Notes are cut to 36 characters, and a note that reads exactly "false" or "null" is written as
// that JSON literal.
void TJSonHugin::AddFooterNotes(const QString& Note) { fFooterNotes << OrderedJson::String(Note.left(FooterLength)); }

QString TJSonHugin::DocumentText() const
{
    OrderedJson end;
    // Through OrderedJson::String, these values become the literals false and null, not strings.
    end.addString("CloseReceiptFlag", "false").addString("BarcodeFlag", "false").addString("Barcode", "null");
    OrderedJson document;
    document.add("FiscalItems", OrderedJson::Array(fFiscalItems))
        .add("Payments", OrderedJson::Array(fPayments))
        .add("FooterNotes", OrderedJson::Array(fFooterNotes))
        .add("EndOfReceiptInfo", end.text());
    return document.text();
}

QString TJSonHugin::SaveToFile(const QString& FileName, const QString& LogFileName, const QString& BelgeKodu,
                               const QString& Tutar)
{
    struct Item {
        QString Path;
        QStringList Lines;
    };
    QList<Item> files {
        {Sibling(FileName, "Kasiyer.Txt"), {QString::number(fKasiyerNo.trimmed().toInt()) + u'~' + fKasiyerSifre}},
        {Sibling(FileName, "CekmeceAc.Txt"), {"1"}},
        {Sibling(FileName, "Info.Txt"), {BelgeKodu + u';' + Tutar}},
    };
    if (!sOdemeList.isEmpty()) {
        files << Item {Sibling(FileName, "Odeme.Txt"), sOdemeList};
        const QFileInfo log(LogFileName);
        // The log copy stays in the log's folder, with "JSONSaleDoc" in its name swapped for
        // "Odeme".
        files << Item {log.dir().filePath(log.fileName().replace("JSONSaleDoc", "Odeme")), sOdemeList};
    }
    files << Item {FileName, {DocumentText()}} << Item {LogFileName, {DocumentText()}};
    for (const Item& file : files) {
        if (!WriteDeviceFile(file.Path, file.Lines))
            return QFileInfo(file.Path).fileName();
    }
    TimeService::Delay(MesajDelayMs);
    const QString mesaj = Sibling(FileName, "Mesaj.Txt");
    return WriteDeviceFile(mesaj, {"1"}) ? QString() : QFileInfo(mesaj).fileName();
}
