#pragma once
// Small in-memory data sets and a fixed environment for the report layer's tests.

#include "fixtures/QtPrinters.h"
#include "fixtures/RecordSetRows.h"
#include "platform/report/ReportDataSets.h"
#include "platform/report/ReportEngine.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

struct TestColumn {
    const char* name;
    db::TFieldType type;
};

inline db::TRecordSet MakeRows(std::initializer_list<TestColumn> columns, std::vector<std::vector<QVariant>> rows)
{
    db::TRecordSet set;
    std::vector<db::TFieldType> types;
    for (const TestColumn& c : columns) {
        set.fieldNames << QString::fromUtf8(c.name);
        types.push_back(c.type);
    }
    set.setFieldTypes(std::move(types));
    AppendRows(set, rows);
    return set;
}

// Answers KASANO and nothing else; amounts in words are "<amount> TL YAZIYLA".
inline ReportEnvironment TestEnvironment()
{
    ReportEnvironment env;
    env.variables = [](const QString& name) -> std::optional<ReportValue> {
        if (name == u"KASANO")
            return ReportValue::text(QStringLiteral("001"));
        return std::nullopt;
    };
    env.words = [](Currency amount) { return amount.toString() + QStringLiteral(" TL YAZIYLA"); };
    return env;
}

// Parses and prepares; a failure of either fails the test.
inline PreparedReport PrepareOrFail(const QString& text, const ReportDataSets& data,
                                    const ReportEnvironment& env = TestEnvironment())
{
    const ReportResult<ReportTemplate> parsed = ReportTemplate::parse(text, QStringLiteral("TEST.FR3"));
    EXPECT_TRUE(parsed.ok()) << parsed.message().toStdString();
    if (!parsed.ok())
        return {};
    const ReportResult<PreparedReport> prepared = ReportEngine::prepare(parsed.value(), data, env);
    EXPECT_TRUE(prepared.ok()) << prepared.message().toStdString();
    return prepared.ok() ? prepared.value() : PreparedReport();
}

inline QString PrepareError(const QString& text, const ReportDataSets& data,
                            const ReportEnvironment& env = TestEnvironment())
{
    const ReportResult<ReportTemplate> parsed = ReportTemplate::parse(text, QStringLiteral("TEST.FR3"));
    if (!parsed.ok())
        return parsed.message();
    const ReportResult<PreparedReport> prepared = ReportEngine::prepare(parsed.value(), data, env);
    return prepared.ok() ? QString() : prepared.message();
}
