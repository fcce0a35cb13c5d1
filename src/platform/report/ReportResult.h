#pragma once
// What the report layer gives back: a value or a message that names the cause (the template
// file and line, the data set, the field, the printer). A failure never comes back as an empty
// document that looks printed.
//
// Inside the layer, parsing and evaluation raise ReportError; every public entry point turns it
// into a failed result before returning.

#include <QString>

#include <optional>
#include <stdexcept>
#include <utility>

struct ReportStatus {
    bool ok = true;
    QString message;

    static ReportStatus success() { return {}; }
    static ReportStatus failure(QString message) { return {false, std::move(message)}; }
};

template <typename T> class ReportResult {
public:
    static ReportResult success(T value)
    {
        ReportResult r;
        r.m_value.emplace(std::move(value));
        return r;
    }
    static ReportResult failure(QString message)
    {
        ReportResult r;
        r.m_message = std::move(message);
        return r;
    }

    bool ok() const { return m_value.has_value(); }
    const QString& message() const { return m_message; }
    ReportStatus status() const { return ok() ? ReportStatus::success() : ReportStatus::failure(m_message); }
    // Only on success.
    T& value() { return *m_value; }
    const T& value() const { return *m_value; }

private:
    ReportResult() = default;
    std::optional<T> m_value;
    QString m_message;
};

class ReportError : public std::runtime_error {
public:
    explicit ReportError(const QString& message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    const QString& message() const { return m_message; }

private:
    QString m_message;
};
