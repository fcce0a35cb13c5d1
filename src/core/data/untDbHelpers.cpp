#include "core/data/untDbHelpers.h"

#include "core/data/untDataModule.h"
#include "platform/TimeService.h"
#include "platform/TurkishLocale.h"
#include "platform/db/ServerRounding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <cstdlib>

namespace {

// The value as the statement receives it: up to 15 significant digits, "." as decimal mark,
// never an exponent (the server would accept one, but exact digits are what rounding needs).
QString roundingText(double value)
{
    QString text = QString::number(value, 'g', 15);
    if (text.contains('e'))
        text = QString::number(value, 'f', 8);
    return text;
}

// Dots that group the whole part's digits by three ("1.234.567,5") are thousand separators and
// go. Any other dot ("12.5" from a tool that writes dot decimals, "1,234.56") is left for the
// conversion to judge: taken out, it would make 12.5 a hundred and twenty-five.
QString withoutThousands(const QString& text)
{
    static const QRegularExpression grouped(QStringLiteral(R"(^\s*[+-]?\d{1,3}(?:\.\d{3})+(?![\d.]))"));
    const QRegularExpressionMatch match = grouped.match(text);
    if (!match.hasMatch() || text.indexOf(ThousandSeparator, match.capturedEnd()) >= 0)
        return text;
    QString plain = text;
    plain.remove(ThousandSeparator);
    return plain;
}

// True when some process other than the caller's own read of it holds the file open.
bool openedByAnyProcess(const QString& canonicalPath)
{
    const QDir proc("/proc");
    for (const QString& pid : proc.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (pid.isEmpty() || !pid.front().isDigit())
            continue;
        const QDir fds(proc.filePath(pid + "/fd"));
        for (const QFileInfo& fd : fds.entryInfoList(QDir::Files | QDir::System | QDir::NoDotAndDotDot)) {
            if (fd.symLinkTarget() == canonicalPath)
                return true;
        }
    }
    return false;
}

}  // namespace

Currency RoundSQL(double Value, int8_t Digits)
{
    db::TQuery& qry = dmdPrj->qryRound;
    qry.close();
    qry.setSQL(QStringLiteral("SELECT  ROUND(CAST(%1 AS decimal(21,8)),%2) AS SAYI")
                   .arg(roundingText(Value))
                   .arg(std::abs(int(Digits))));
    qry.open();
    const Currency result = qry.fieldByName("SAYI").asCurrency();
    qry.close();
    return result;
}

Currency RoundMoney(Currency Value, int Decimals) { return db::ServerRound(dmdPrj->connDB, Value, Decimals); }

QString MoneyToDotStr(double Value, int8_t Digits) { return RoundSQL(Value, Digits).toDotString(); }

QDateTime GetServerDate()
{
    try {
        db::TQuery qry(dmdPrj->connDB);
        qry.setSQL("SELECT GETDATE() AS TARIH");
        qry.open();
        return qry.fieldByName("TARIH").asDateTime();
    } catch (...) {
        return Now();
    }
}

void CheckConnection()
{
    try {
        dmdPrj->connDB.execute("SELECT GETDATE() AS TARIH");
    } catch (const db::EDatabaseError&) {
        dmdPrj->connDB.close();
        dmdPrj->connDB.open();
    }
}

void ReopenQuery(db::TQuery& Query, const QString& Sql)
{
    Query.close();
    Query.setSQL(Sql);
    Query.open();
}

bool IsFileInUse(const QString& FileName)
{
    const QFileInfo info(FileName);
    if (!info.exists())
        return false;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadWrite))
        return true;
    file.close();
    return openedByAnyProcess(info.canonicalFilePath());
}

Currency StrToCurrNoGroup(const QString& Text, Currency Default)
{
    return Currency::fromString(withoutThousands(Text), Default);
}

double StrToFloatNoGroup(const QString& Text, double Default)
{
    double value = 0;
    return ParseFloatTr(withoutThousands(Text).trimmed(), value) ? value : Default;
}

QDateTime StrToDateTimeDefTrim(const QString& Text, const QDateTime& Default)
{
    QDateTime value;
    return ParseDateTimeTr(Text.trimmed(), value) ? value : Default;
}

QDate StrToDateTrim(const QString& Text) { return StrToDateTimeTrim(Text).date(); }

QDateTime StrToDateTimeTrim(const QString& Text)
{
    QDateTime value;
    if (!ParseDateTimeTr(Text.trimmed(), value))
        throw EConvertError(QStringLiteral("'%1' geçerli bir tarih değil").arg(Text.trimmed()).toStdString());
    return value;
}
