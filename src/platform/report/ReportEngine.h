#pragma once
// Fills a template with data and lays it out: checks every data set, field and variable the
// template names against the data first (a wrong name is an error naming it, even in a band
// that would not print), then lays the bands out on pages.

#include "platform/report/PreparedReport.h"
#include "platform/report/ReportDataSets.h"
#include "platform/report/ReportResult.h"
#include "platform/report/ReportTemplate.h"

#include <QString>

#include <functional>
#include <optional>

struct ReportEnvironment {
    // Answers the variables a template names besides PAGE, PAGES and LINE (the sales form answers
    // KASANO, YAZIILE, BELGETEKRARI); no value means the name is unknown.
    std::function<std::optional<ReportValue>(const QString& name)> variables;
    // An amount in Turkish words, for WORDS(); a template that uses WORDS fails without it.
    std::function<QString(Currency amount)> words;
    // Where IMAGE files are looked for (the template's folder).
    QString imageFolder;
};

class ReportEngine {
public:
    static ReportResult<PreparedReport> prepare(const ReportTemplate& report, const ReportDataSets& data,
                                                const ReportEnvironment& environment);
};
