#pragma once
// What the master-data transfer shows its user, so that listing and import run without a form:
// the transfer log, the progress line, the pending window messages served in long runs, and the
// messages and questions of its buttons.

#include <QString>

namespace headoffice {

class ITransferView {
public:
    virtual ~ITransferView() = default;

    virtual void AddLog(const QString& Line) = 0;  // `mMoLog`
    virtual void ClearLog() = 0;
    virtual void SetProgress(const QString& Text) = 0;  // `lblInfo`
    // Lets pending window messages run (repaints, the progress line), never other till work.
    virtual void ServeEvents() = 0;
    virtual void ShowWarning(const QString& Text) = 0;  // `ShowMessageForm` with mtWarning
    virtual void ShowError(const QString& Text) = 0;  // `ShowMessageForm` with mtError
    virtual void ShowPlain(const QString& Text) = 0;  // a plain message box
    virtual bool Confirm(const QString& Question) = 0;  // Yes/No; true for Yes
    // The top panel and the page control: disabled while an import runs.
    virtual void SetControlsEnabled(bool Enabled) = 0;
};

}  // namespace headoffice
