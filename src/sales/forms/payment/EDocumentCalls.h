#pragma once
// What the e-document writer reaches of the sale's screen during one call: its error dialog, its
// alert and the next document number from the series the settings panel shows.

#include "sales/model/edocs/EDocuments.h"

class TSaleSession;

class EDocumentCalls : public IEDocumentForm {
public:
    EDocumentCalls(TSaleSession& Session, const EDocumentSettings& Settings);

    void ShowErrorDialog(const QString& Text) override;
    void ShowErrorAlert(const QString& Text, const std::exception* Error) override;
    QString GetEBelgeNo(EBelgeKind Kind) override;

private:
    TSaleSession& m_session;
    const EDocumentSettings& m_settings;
};
