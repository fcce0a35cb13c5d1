#include "core/data/ReportVariables.h"

#include "core/data/untIniSettings.h"
#include "core/data/untTextHelpers.h"
#include "platform/AppDir.h"

namespace {

std::optional<ReportValue> amountInWords(const ReportDataSets& data)
{
    if (data.count() == 0)
        return std::nullopt;
    const db::TRecordSet& first = data.rows(0);
    const int column = first.indexOf(u"TUTAR");
    if (column < 0)
        return std::nullopt;
    if (first.isEmpty())
        return ReportValue::text(QString());
    const auto amount = ReportValue::fromField(first, column, 0).toNumber();
    return ReportValue::text(amount ? TutarYaziyla(amount->toString()) : QString());
}

}  // namespace

ReportEnvironment TillReportEnvironment(const ReportDataSets& data, const QString& reprintMarker)
{
    ReportEnvironment env;
    env.variables = [&data, reprintMarker](const QString& name) -> std::optional<ReportValue> {
        if (name == u"KASANO")
            return ReportValue::text(PadLeftZero(ReadIniValue("SETTINGS", "KASANO"), 3));
        if (name == u"YAZIILE")
            return amountInWords(data);
        if (name == u"BELGETEKRARI")
            return ReportValue::text(reprintMarker);
        return std::nullopt;
    };
    env.words = [](Currency amount) { return TutarYaziyla(amount.toString()); };
    env.imageFolder = AppFile(QStringLiteral("Print"));
    return env;
}
